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

// UTF-8 when the bytes are valid UTF-8, else Windows-1252, so files written by
// a single-byte installation read right.
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);

// Replaces the file through a temporary file and a rename: a crash or a full
// disk never leaves half a file. On failure the old file is untouched and
// *error (when given) says why.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Calls lineFn(begin, end) for each line of a data file's text, a line being
// ended by CR, CR LF, a lone LF or the end of the text; [begin, end) leaves
// the line end out.
template <class LineFn> void forEachLine(const QString& text, LineFn lineFn)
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
