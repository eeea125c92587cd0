#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace zefro {

class DataFolder;

// Whole-file reads and writes of the small data files.
namespace textfile {

// The file's bytes, or nothing when it cannot be opened for reading.
std::optional<QByteArray> readBytes(const QString& path);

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

// A data file as read: its bytes, or why there are none.
struct FileRead {
    enum class Status { Read, Missing, Failed, TooLarge };
    Status status = Status::Missing;
    QByteArray bytes;
    QString reason; // why, when it was there but not read
    bool ok() const { return status == Status::Read; }
    bool missing() const { return status == Status::Missing; }
};

// Reads a data file whole, unless it is beyond LIMITS: a file that large is
// not read past its limit and is TooLarge. Missing only when nothing of that
// name is there.
FileRead readFile(const QString& path, const SizeLimits& limits);

// Each line (record) decoded on its own: UTF-8 when it is valid UTF-8, else
// Windows-1252, so that records a single-byte editor or installation added to
// a file read right beside the UTF-8 ones. A byte-order mark at the start of
// the text is dropped.
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);

// Replaces the file through a temporary file and a rename: a crash or a full
// disk never leaves half a file. On failure the old file is untouched and
// *error (when given) says why.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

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
class DataLock {
public:
    explicit DataLock(const DataFolder& folder);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;
    bool isLocked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace zefro
