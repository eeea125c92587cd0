#include "platform/TextFile.h"

#include "platform/DataFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QSaveFile>
#include <QStringDecoder>

#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zefro::textfile {

std::optional<QByteArray> readBytes(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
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
        return QStringLiteral("a line of it is longer than %1 bytes").arg(limits.lineBytes);
    if (limits.lines > 0 && lines > limits.lines)
        return QStringLiteral("it has more than %1 lines").arg(limits.lines);
    return {};
}

FileRead readFile(const QString& path, const SizeLimits& limits)
{
    using Status = FileRead::Status;
    FileRead out;
    if (path.isEmpty()) {
        out.status = Status::Failed;
        out.reason = QStringLiteral("no data folder");
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const bool there = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
        out.status = there ? Status::Failed : Status::Missing;
        out.reason = file.errorString();
        return out;
    }
    auto tooLarge = [&](const QString& why) {
        out.status = Status::TooLarge;
        out.bytes.clear();
        out.reason = why + QStringLiteral(", more than any file of this program holds");
        return out;
    };
    const QString overLimit = QStringLiteral("it is larger than %1 MB").arg(limits.fileBytes / (1024 * 1024));
    // The size first, so that a huge file costs no read; then at most one
    // byte past the limit, in case the size said less than the file holds.
    if (file.size() > limits.fileBytes)
        return tooLarge(overLimit);
    out.bytes = file.read(limits.fileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        out.status = Status::Failed;
        out.bytes.clear();
        out.reason = file.errorString();
        return out;
    }
    if (out.bytes.size() > limits.fileBytes)
        return tooLarge(overLimit);
    if (const QString why = linesBeyond(out.bytes, limits); !why.isEmpty())
        return tooLarge(why);
    out.status = Status::Read;
    return out;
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

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) is seen here; a buffered
    // flush at commit takes it for success and renames half a file in place.
    bool ok = !path.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString why = path.isEmpty() ? QStringLiteral("no file name") : QString();
    if (ok && file.write(bytes) != bytes.size()) {
        ok = false;
        why = file.error() == QFileDevice::NoError ? QStringLiteral("the disk may be full") : file.errorString();
    }
    if (ok) {
        ok = file.commit();
        if (!ok)
            why = file.errorString();
    } else {
        if (why.isEmpty())
            why = file.errorString();
        file.cancelWriting();
    }
    if (!ok && error)
        *error = why;
    return ok;
}

} // namespace zefro::textfile

namespace zefro {

DataLock::DataLock(const DataFolder& folder)
{
    // An advisory lock on a file that stays in place: the kernel drops it when
    // its holder ends, even by a crash, so there is no stale lock to detect,
    // and taking it costs no write to the disk.
    const QByteArray path = QFile::encodeName(folder.dataFile(QStringLiteral(".zef1.lock")));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    QElapsedTimer waited;
    waited.start();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() > folder.lockWaitMs()) {
            ::close(fd);
            return;
        }
        QThread::msleep(2);
    }
    fd_ = fd;
}

DataLock::~DataLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing releases the lock
}

} // namespace zefro
