#pragma once
#include "users/UserFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zefro {

class DataFolder;
class RandomSource;

// A teacher's work on the data folder as a whole, from the command line:
// a class list added in one step, a pupil forgotten, a pupil's record carried
// to another folder. Each runs under the data lock, every rewrite atomic.

// What an operation did: lines for the teacher and, on failure, why.
struct PupilOutcome {
    bool ok = false;
    QStringList report;   // what was done, one line each
    QStringList skipped;  // what was left out and why, one line each
    QString error;        // why nothing (or not all) was done
};

// A pupil's files beside the history files: the answer records of each
// level (AnswerFileName) and the pupil's own settings (of the level-1 stem).
QString SumsFileName(const QString& historyStem);
QString PupilSettingsFileName(const std::array<QString, 4>& stems);
// Every file of the folder that belongs to the pupil of these stems, by name.
QStringList PupilFileNames(const std::array<QString, 4>& stems);

// The names of a class list: one name a line, or the "name" column of a
// CSV file whose first line is a header naming it. Each line is decoded on
// its own (UTF-8, else Windows-1252). LINE numbers count from 1.
struct ListedName {
    int line = 0;
    QString name;
};
std::vector<ListedName> ParseClassList(const QByteArray& bytes);

// Adds every listed name to users.dat as New User adds one (the same name
// rules, stems and record forms; the last one added is the current user),
// in one rewrite. Names that are already there, empty lines and names the
// format cannot hold are reported one line each and skipped; ok is false
// when any was, or when nothing could be written.
PupilOutcome AddPupils(const DataFolder& data, RandomSource& random, const QByteArray& classList);

// Removes the pupil from users.dat, the pupil's files, the pupil's rows of the
// four top-three files (the rows below move up, a placeholder dated TODAY
// fills the last place) and the kept results of that pupil. Other files are
// not touched. The user list goes last, so that a run cut short can be run
// again.
PupilOutcome ForgetPupil(const DataFolder& data, const QString& name, const QString& today);

// The file that carries one pupil: the name and the bytes of each of the
// pupil's files there are.
struct PupilPart {
    QString part;     // history-1..4, sums-1..4, settings
    QByteArray bytes;
    friend bool operator==(const PupilPart&, const PupilPart&) = default;
};
struct PupilRecord {
    QString name;
    std::vector<PupilPart> parts;
    friend bool operator==(const PupilRecord&, const PupilRecord&) = default;
};
inline constexpr const char* kPupilRecordHeader = "ZEFRO #1 pupil record 1";
// The largest part the record carries; a larger one is none of the program's.
inline constexpr qint64 kLargestPart = 4 * 1024 * 1024;
QByteArray PupilRecordBytes(const PupilRecord& record);
// The record, or nothing (and *why) when BYTES are not one.
std::optional<PupilRecord> ParsePupilRecord(const QByteArray& bytes, QString* why = nullptr);

// Writes the pupil's record to PATH (replaced atomically).
PupilOutcome ExportPupil(const DataFolder& data, const QString& name, const QString& path);
// Adds the record as a new pupil (new stems) under AS, or its own name when
// AS is empty; a name already there is refused. The pupil's files are
// written first and the user list last: on a failure nothing stays behind.
PupilOutcome ImportPupil(const DataFolder& data, RandomSource& random, const QByteArray& recordBytes,
                         const QString& as = {});

} // namespace zefro
