#include "platform/TextFile.h"

#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace zefro::textfile {

namespace {

SaveFault saveFault = nullptr;
ReadFault readFault = nullptr;

// readBytes' limits: none.
constexpr qint64 kUnlimited = std::numeric_limits<qint64>::max();

int injected(SaveStep step, const QByteArray& path)
{
    return saveFault ? saveFault(step, path.constData()) : 0;
}

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }

QString refusalOf(mode_t mode, const QString& path)
{
    const QString name = fileNameOf(path);
    if (S_ISREG(mode))
        return {};
    if (S_ISLNK(mode))
        return QCoreApplication::translate(
                   "Files", "\"%1\" in the data folder is a symbolic link, which the program does not follow")
            .arg(name);
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Files", "\"%1\" in the data folder is a folder, not a file").arg(name);
    return QCoreApplication::translate("Files", "\"%1\" in the data folder is not an ordinary file").arg(name);
}

// Closes the descriptor when it goes.
struct Fd {
    int fd = -1;
    ~Fd() { reset(); }
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

} // namespace

void setSaveFault(SaveFault fault) { saveFault = fault; }
void setReadFault(ReadFault fault) { readFault = fault; }

QString plainReason(int error, bool writing)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("Files", "the disk is full");
    case EDQUOT:
        return QCoreApplication::translate("Files", "this account has used all the room it may have on the disk");
    case EROFS:
        return QCoreApplication::translate("Files", "the data folder is on a read-only disk");
    case EACCES:
    case EPERM:
        return writing ? QCoreApplication::translate("Files", "this account may not write in the data folder")
                       : QCoreApplication::translate("Files", "this account may not read it");
    case EIO:
        return writing ? QCoreApplication::translate("Files", "the disk failed while writing")
                       : QCoreApplication::translate("Files", "the disk failed while reading");
    case ENAMETOOLONG:
        return QCoreApplication::translate("Files", "the file name is too long for the disk");
    case ENOENT:
        return QCoreApplication::translate("Files", "the data folder is missing");
    case ENOTDIR:
        return QCoreApplication::translate("Files", "a file stands where the data folder should be");
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return QCoreApplication::translate("Files", "the system is short of resources");
    default:
        break;
    }
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    if (text.isEmpty() || text.startsWith(QLatin1String("Unknown error")))
        return QCoreApplication::translate("Files", "the system reported error number %1").arg(error);
    return text.left(1).toLower() + text.mid(1);
}

QString noRoomReason(int error, const struct statvfs* disk)
{
    // A disk out of file entries (inodes) still has bytes free: "full"
    // would send the teacher looking for large files.
    if (error == ENOSPC && disk && disk->f_files > 0 && disk->f_favail == 0)
        return QCoreApplication::translate("Files", "the disk has no room for another file");
    return plainReason(error, true);
}

bool mayPass(int error)
{
    switch (error) {
    case EROFS:
    case EACCES:
    case EPERM:
    case ENAMETOOLONG:
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return false;
    default:
        return true;
    }
}

QString refusal(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return refusalOf(st.st_mode, path);
}

// Why BYTES are beyond LIMITS in their lines, or empty text.
static QString linesBeyond(QByteArrayView bytes, const SizeLimits& limits)
{
    qsizetype longest = 0;
    qint64 lines = 0;
    forEachLine(bytes, [&](qsizetype begin, qsizetype end) {
        longest = std::max(longest, end - begin);
        ++lines;
    });
    if (longest > limits.lineBytes)
        return QCoreApplication::translate("Files", "a line of it is longer than %1 bytes").arg(limits.lineBytes);
    if (limits.lines > 0 && lines > limits.lines)
        return QCoreApplication::translate("Files", "it has more than %1 lines").arg(limits.lines);
    return {};
}

FileRead readFile(const QString& path, const SizeLimits& limits)
{
    FileRead r;
    if (path.isEmpty()) {
        r.status = FileRead::Status::Failed;
        r.reason = QCoreApplication::translate("Files", "no data folder");
        return r;
    }
    // No link followed, and no wait on a FIFO for a writer that never comes.
    Fd fd;
    const QByteArray encoded = QFile::encodeName(path);
    const int openFault = readFault ? readFault(ReadStep::Open, encoded.constData()) : 0;
    fd.fd = openFault ? -1 : ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd.fd < 0) {
        const int e = openFault ? openFault : errno;
        // A name too long for the disk cannot be there; its save says why.
        if (e == ENAMETOOLONG)
            return r;
        if (e == ENOENT || e == ENOTDIR) {
            // A dangling link reads as missing to open(); it is refused all the same.
            if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
                r.status = FileRead::Status::Refused;
                r.reason = refusalOf(st.st_mode, path);
            }
            return r;
        }
        if (e == ELOOP && ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            r.status = FileRead::Status::Refused;
            r.reason = refusalOf(st.st_mode, path);
            return r;
        }
        r.status = FileRead::Status::Failed;
        r.reason = plainReason(e, false);
        return r;
    }
    if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.status = FileRead::Status::Refused;
        r.reason = refusalOf(st.st_mode, path);
        return r;
    }
    QFile file;
    if (!file.open(fd.fd, QIODevice::ReadOnly)) {
        r.status = FileRead::Status::Failed;
        r.reason = file.errorString();
        return r;
    }
    auto tooLarge = [&](const QString& why) {
        r.status = FileRead::Status::TooLarge;
        r.bytes.clear();
        //: %1: why the file is too large, e.g. "it is larger than 4 MB".
        r.reason = QCoreApplication::translate("Files", "%1, more than any file of this program holds").arg(why);
        return r;
    };
    const QString overLimit =
        QCoreApplication::translate("Files", "it is larger than %1 MB").arg(limits.fileBytes / (1024 * 1024));
    // The size first, so that a huge file costs no read; then at most one
    // byte past the limit, in case the size said less than the file holds.
    if (st.st_size > limits.fileBytes)
        return tooLarge(overLimit);
    const int readError = readFault ? readFault(ReadStep::Read, encoded.constData()) : 0;
    if (!readError)
        r.bytes = limits.fileBytes == kUnlimited ? file.readAll() : file.read(limits.fileBytes + 1);
    if (readError || file.error() != QFileDevice::NoError) {
        r.status = FileRead::Status::Failed;
        r.reason = plainReason(readError ? readError : EIO, false);
        r.bytes.clear();
        return r;
    }
    if (r.bytes.size() > limits.fileBytes)
        return tooLarge(overLimit);
    if (const QString why = linesBeyond(r.bytes, limits); !why.isEmpty())
        return tooLarge(why);
    r.status = FileRead::Status::Read;
    return r;
}

std::optional<QByteArray> readBytes(const QString& path)
{
    FileRead r = readFile(path, SizeLimits{kUnlimited, kUnlimited});
    if (!r.ok())
        return std::nullopt;
    return std::move(r.bytes);
}

bool isSaveTemporary(const QString& name)
{
    const QLatin1String prefix(kSavePrefix);
    if (!name.startsWith(prefix) || name.size() != prefix.size() + 6)
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i)
        if (!name[i].isLetterOrNumber() || name[i].unicode() > 127)
            return false;
    return true;
}

static void appendWindows1252(QString& text, QByteArrayView bytes)
{
    // 0x80..0x9F differ from Latin-1; 0 marks the five unassigned bytes,
    // which are kept as their C1 code points.
    static const char16_t high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
        0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F && high[b - 0x80] != 0)
            text.append(QChar(high[b - 0x80]));
        else
            text.append(QChar(b));
    }
}

QString decode(const QByteArray& bytes)
{
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    // A mark at the start of a later line is a character of that line.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    if (rest.isValidUtf8())
        return utf8.decode(rest);
    QString text;
    text.reserve(rest.size());
    forEachLine(rest, [&](qsizetype begin, qsizetype end) {
        const QByteArrayView line = rest.sliced(begin, end - begin);
        if (line.isValidUtf8())
            text += utf8.decode(line);
        else
            appendWindows1252(text, line);
        // The line end as forEachLine took it: CR, LF or both.
        if (end < rest.size() && rest[end] == '\r')
            text += QLatin1Char(rest[end++]);
        if (end < rest.size() && rest[end] == '\n')
            text += QLatin1Char('\n');
    });
    return text;
}

QByteArray encode(const QString& text)
{
    // decode() drops a byte-order mark at the start, so a text that itself
    // begins with U+FEFF (a name after a blank line) needs one of its own in
    // front, or its first character is lost on the next read.
    if (text.startsWith(QChar(0xFEFF)))
        return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    return text.toUtf8();
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error, bool* lasting,
                     FolderSync folderSync)
{
    QString why;
    bool stays = false;
    auto fail = [&](int e) {
        why = plainReason(e, true);
        stays = !mayPass(e);
        return false;
    };
    auto failed = [&] {
        if (error)
            *error = why;
        if (lasting)
            *lasting = stays;
        return false;
    };
    const qsizetype slash = path.lastIndexOf('/');
    if (path.isEmpty() || slash < 0 || slash == path.size() - 1) {
        why = QCoreApplication::translate("Files", "no file name");
        stays = true;
        return failed();
    }
    // The folder itself may be a link (a school's share mounted elsewhere);
    // only the names inside it are never followed.
    const QByteArray dir = QFile::encodeName(slash == 0 ? QStringLiteral("/") : path.left(slash));
    const QByteArray name = QFile::encodeName(path.mid(slash + 1));
    Fd folder;
    folder.fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd < 0) {
        fail(errno);
        return failed();
    }
    struct stat st {};
    bool exists = ::fstatat(folder.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        why = refusalOf(st.st_mode, path);
        stays = true;
        return failed();
    }
    if (!exists && errno != ENOENT) {
        fail(errno);
        return failed();
    }
    if (name.size() > NAME_MAX) {
        fail(ENAMETOOLONG);
        return failed();
    }

    // The temporary file: random, created only if nothing is there, never
    // through a link.
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temp;
    Fd out;
    for (int attempt = 0; attempt < 100 && out.fd < 0; ++attempt) {
        temp = kSavePrefix;
        for (int k = 0; k < 6; ++k)
            temp += kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))];
        if (const int e = injected(SaveStep::Create, QFile::encodeName(path))) {
            fail(e);
            return failed();
        }
        out.fd = ::openat(folder.fd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (out.fd < 0 && errno != EEXIST) {
            const int e = errno;
            fail(e);
            struct statvfs disk {};
            if (e == ENOSPC && ::fstatvfs(folder.fd, &disk) == 0)
                why = noRoomReason(e, &disk);
            return failed();
        }
    }
    if (out.fd < 0) {
        fail(EEXIST);
        return failed();
    }
    auto discard = [&] {
        out.reset();
        ::unlinkat(folder.fd, temp.constData(), 0);
        return failed();
    };
    // The file keeps the permissions it had.
    if (exists)
        ::fchmod(out.fd, st.st_mode & 07777);

    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        if (const int e = injected(SaveStep::Write, QFile::encodeName(path))) {
            fail(e);
            return discard();
        }
        const ssize_t n = ::write(out.fd, p, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
            return discard();
        }
        p += n;
        left -= n;
    }
    if (const int e = injected(SaveStep::Sync, QFile::encodeName(path))) {
        fail(e);
        return discard();
    }
    if (::fsync(out.fd) != 0) {
        fail(errno);
        return discard();
    }
    const int fd = std::exchange(out.fd, -1);
    if (::close(fd) != 0 && errno != EINTR) {
        fail(errno);
        return discard();
    }
    // Looked at again just before the rename. The rename itself replaces
    // whatever stands at the name, a link included, and never writes
    // through one.
    exists = ::fstatat(folder.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        why = refusalOf(st.st_mode, path);
        stays = true;
        return discard();
    }
    if (const int e = injected(SaveStep::Rename, QFile::encodeName(path))) {
        fail(e);
        return discard();
    }
    if (::renameat(folder.fd, temp.constData(), folder.fd, name.constData()) != 0) {
        fail(errno);
        return discard();
    }
    // The rename is durable only once the folder is synced. The new file is
    // in place by now and every reader sees it: a failed sync is no failed
    // save (saving it again would count a session twice).
    if (folderSync == FolderSync::Now && injected(SaveStep::SyncFolder, QFile::encodeName(path)) == 0)
        ::fsync(folder.fd);
    return true;
}

void syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (injected(SaveStep::SyncFolder, QFile::encodeName(path)) == 0)
        ::fsync(fd);
    ::close(fd);
}

} // namespace zefro::textfile

namespace zefro {

DataLock::DataLock(const DataFolder& folder)
{
    // An advisory lock on a file that stays in place: the kernel drops it when
    // its holder ends, even by a crash, so there is no stale lock to detect,
    // and taking it costs no write to the disk.
    const QString lockPath = folder.dataFile(QString::fromLatin1(kLockFileName));
    const QByteArray path = QFile::encodeName(lockPath);
    if (path.isEmpty()) {
        reason_ = QCoreApplication::translate("Files", "no data folder");
        return;
    }
    // Never created or opened through a link; a lock file that may only be
    // read (a read-only folder) still locks, so that the write itself says
    // what stops it.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    int e = errno;
    if (fd < 0 && (e == EROFS || e == EACCES || e == EPERM))
        fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const QString refused = textfile::refusal(lockPath);
        reason_ = refused.isEmpty() ? textfile::plainReason(e, true) : refused;
        if (!refused.isEmpty() || e == ENOTDIR || e == ENOENT)
            folder.noteFolderCause(reason_);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason_ = textfile::refusal(lockPath);
        folder.noteFolderCause(reason_);
        ::close(fd);
        return;
    }
    QElapsedTimer waited;
    waited.start();
    bool waiting = false;
    // Another copy holds it for milliseconds; give up after the folder's
    // timeout (ten seconds).
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() > folder.lockWaitMs()) {
            const int failed = errno;
            ::close(fd);
            busy_ = failed == EWOULDBLOCK || failed == EINTR;
            reason_ = busy_ ? QCoreApplication::translate("Files", "another copy of the program kept the data folder busy")
                            : textfile::plainReason(failed, true);
            if (waiting)
                folder.lockWait()(true);
            return;
        }
        if (folder.lockWait()) {
            waiting = true;
            folder.lockWait()(false);
        } else {
            QThread::msleep(2);
        }
    }
    if (waiting)
        folder.lockWait()(true);
    fd_ = fd;
}

DataLock::~DataLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing releases the lock
}

} // namespace zefro
