#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

struct statvfs;

namespace zefro {

class DataFolder;

// Whole-file reads and writes of the small data files.
namespace textfile {

// How large a data file of the program can be, and its longest line. A file
// beyond them is none of the program's (the program never writes one that
// large), and reading it could stall the windows for seconds.
struct SizeLimits {
    qint64 fileBytes;
    qint64 lineBytes = 4096;
    qint64 lines = 0; // 0: any number
};
// 20,000 lines: a list of a school's every pupil, shown in the start form's
// list at once, which millions of one-letter records would stall.
inline constexpr SizeLimits kUserFileLimits{4 * 1024 * 1024, 4096, 20000};
inline constexpr SizeLimits kRecordFileLimits{1024 * 1024}; // a top-three or a history file

// A data file as read: its bytes, or why there are none. The program never
// reads or writes through a symbolic link, nor anything but a regular file,
// at a name of its own in the data folder (Refused): a link there may point
// at another account's files.
struct FileRead {
    enum class Status { Read, Missing, Refused, Failed, TooLarge };
    Status status = Status::Missing;
    QByteArray bytes;
    QString reason; // why, in plain words, when it was there but not read
    bool ok() const { return status == Status::Read; }
    bool missing() const { return status == Status::Missing; }
};

// Reads a data file whole, unless it is beyond LIMITS: a file that large is
// not read past its limit and is TooLarge. Missing only when nothing of that
// name is there (a dangling link is something, and Refused).
FileRead readFile(const QString& path, const SizeLimits& limits);

// The file's bytes, or nothing when it cannot be read (missing, refused or
// failed alike); no limit of size.
std::optional<QByteArray> readBytes(const QString& path);

// Why the program leaves what stands at PATH alone ("\"users.dat\" is a
// symbolic link, ..."), or empty text when it is a regular file or nothing is
// there. Looked at without following a link.
QString refusal(const QString& path);

// The cause of a failed file operation in plain words, from its errno.
QString plainReason(int error, bool writing = true);
// The cause of a failure for want of room, from its errno and the disk's
// state (DISK, when known): a disk out of file entries is told apart from
// a full one.
QString noRoomReason(int error, const struct statvfs* disk);
// Whether a failure with this errno may pass by itself (a disk error, a full
// disk), so that trying again later is worth it; a read-only folder, a
// missing permission or a name too long stay until someone changes them.
bool mayPass(int error);

// Each line (record) decoded on its own: UTF-8 when it is valid UTF-8, else
// Windows-1252, so that records a single-byte editor or installation added to
// a file read right beside the UTF-8 ones. A byte-order mark at the start of
// the text is dropped.
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);

// Replaces the file through a temporary file and a rename, durably: the
// data is synced before the rename, and the folder after it, so that after a
// crash or a power cut the file is the old version or the new one. A link or
// other non-regular file at PATH is refused and left as it is. On failure the
// old file is untouched, *error (when given) says why and *lasting whether
// the cause stays until someone changes something (see mayPass).
// FolderSync::Later leaves the folder's sync to the caller's next save into
// the same folder (or to syncFolderOf): two files saved at the end of a
// session then cost one folder sync.
enum class FolderSync { Now, Later };
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                     bool* lasting = nullptr, FolderSync folderSync = FolderSync::Now);
// Syncs the folder that holds PATH, making the renames into it durable.
void syncFolderOf(const QString& path);

// Run with the bytes a pass is about to write, just before it writes them;
// false stops the pass there, the file untouched.
using BeforeWrite = std::function<bool(const QByteArray& bytes)>;

// The temporary files of writeAtomically: a leading dot and this prefix, so
// that no history file's name (which never starts with a dot) can match.
inline constexpr const char* kSavePrefix = ".zef1-save-";
bool isSaveTemporary(const QString& name);

// For tests: called before each system call of a save with the step and the
// path of the file being saved; a non-zero result fails that call with that
// errno (a failed folder sync is not one of the save).
enum class SaveStep { Create, Write, Sync, Rename, SyncFolder };
using SaveFault = int (*)(SaveStep step, const char* path);
void setSaveFault(SaveFault fault);

// For tests: called before a read opens the file and before it reads it; a
// non-zero result fails that call with that errno.
enum class ReadStep { Open, Read };
using ReadFault = int (*)(ReadStep step, const char* path);
void setReadFault(ReadFault fault);

// Calls lineFn(begin, end) for each line of a data file's text (or bytes), a
// line being ended by CR, CR LF, a lone LF or the end of the text;
// [begin, end) leaves the line end out.
template <class Text, class LineFn> void forEachLine(const Text& text, LineFn lineFn)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype end = i;
        while (end < n && text[end] != '\r' && text[end] != '\n')
            ++end;
        const qsizetype begin = i;
        i = end;
        if (i < n && text[i] == '\r')
            ++i;
        if (i < n && text[i] == '\n')
            ++i;
        lineFn(begin, end);
    }
}

// The first position from I that is not a blank, or END.
inline qsizetype skipBlanks(const QString& s, qsizetype i, qsizetype end)
{
    while (i < end && s[i] == ' ')
        ++i;
    return i;
}

} // namespace textfile

// Held across a read-modify-write of a data file, so that two copies of the
// program sharing a data folder never lose each other's records. Not
// recursive: take it once per operation.
//
// While it waits for another copy it runs the folder's lockWait (the program
// keeps its windows painted), up to the folder's lockWaitMs().
class DataLock {
public:
    explicit DataLock(const DataFolder& folder);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;
    bool isLocked() const { return fd_ >= 0; }
    // Why it is not held: another copy kept it past the wait (busy()), or the
    // lock file could not be opened (a read-only folder, a link in its place).
    const QString& reason() const { return reason_; }
    bool busy() const { return busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
    QString reason_;
};

inline constexpr const char* kLockFileName = ".zef1.lock";

} // namespace zefro
