#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace zefro {

class DataFolder;
class RandomSource;

// One pupil of users.dat: the name and the stems of the history files of
// levels 1..4.
struct UserRecord {
    QString name;
    std::array<QString, 4> stems;
    friend bool operator==(const UserRecord&, const UserRecord&) = default;
};

inline constexpr const char* kUserFileName = "users.dat";

// "No name,M-notreg,H-notreg,B-notreg,T-notreg" CR LF: 45 bytes.
QByteArray DefaultUserFileBytes();

// Records of the text in file order. A record is one line (ended by CR,
// CR LF, LF or the end); blanks at its start and after each comma are not
// part of a field. A line of blanks only is no record; missing stems read as
// empty, fields beyond the fifth are ignored.
std::vector<UserRecord> ParseUserFile(const QString& text);

struct UserFileRead {
    std::vector<UserRecord> records;
    QString error; // not empty when the list could not be read or created
    // The file is too large to be the program's: the pupil is told once per
    // run, not at every load.
    bool leftAlone = false;
};

// The records of users.dat. A missing file is first created as the default
// file, under the data lock unless the caller already holds it. A file that
// exists but cannot be read, or is too large to be the program's, is left
// alone and reported.
UserFileRead ReadUserFile(const DataFolder& data, bool callerHoldsLock = false);

// Replaces users.dat by exactly TEXT (UTF-8), atomically.
bool WriteUserFileText(const DataFolder& data, const QString& text, QString* error = nullptr);

// The three record layouts of users.dat.
QString LoaderForm(const UserRecord& r);
QString NewUserForm(const QString& name, const QString& n);
QString SelectionForm(const UserRecord& r, bool last);

// N of a new user's stems: a fresh draw times 9999999 in general form.
QString DrawNumberText(RandomSource& random);
std::array<QString, 4> StemsForNumber(const QString& n);

// N drawn until none of its four stems is already used by a record, nor
// names a file already in the data folder, a history or an answer record (a
// deleted user's files of the other levels stay behind).
QString DrawFreeNumberText(RandomSource& random, const std::vector<UserRecord>& records,
                           const DataFolder& data);

// Name-bar colours: background index b (never 13, the start form's own
// colour) and text index t != b, both 0..14, the text readable on the
// background (contrast at least kNameBarContrast).
inline constexpr double kNameBarContrast = 3.0;
struct NameBarColours {
    int background = 0;
    int text = 0;
};
NameBarColours DrawNameBarColours(RandomSource& random);

// A stem that may be used as the name of a history file: a plain file name
// in the data folder that is none of the program's own files.
// A stem ending in kAnswerSuffix (any case) is none: no history file may be
// taken for the answer record of another.
bool IsSafeStem(const QString& stem);
bool HasSafeStems(const std::array<QString, 4>& stems);

// The answer record of a pupil and level lies beside its history file, named
// from the history's stem: "M-notreg" has "M-notreg.sums". Found, and removed,
// with it.
inline constexpr const char* kAnswerSuffix = ".sums";
QString AnswerFileName(const QString& stem);

// The longest name a new user may have: its record stays well inside the
// longest line the program reads from its files.
inline constexpr int kLongestName = 200;

// Why NAME cannot be stored as a new user, or empty text when it can.
// EXISTING are the records already in the list (duplicates are refused).
QString NameProblem(const QString& name, const std::vector<UserRecord>& existing);

// The name as it reads back from the file (leading blanks dropped).
QString StoredName(const QString& name);

} // namespace zefro
