#pragma once
#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

namespace zefro {

class DataFolder;
class DataLock;
struct Platform;
struct PendingResult;

// One row of a level's top-three file.
struct TopThreeRow {
    QString name;
    qint16 percent = 0;
    float seconds = 0;
    QString date;
    friend bool operator==(const TopThreeRow&, const TopThreeRow&) = default;
};

using TopThreeRows = std::array<TopThreeRow, 3>;

// X ranks above Y on a higher percentage, or the same percentage in fewer
// seconds. Name and date play no part; equal rows do not rank above each other.
bool RanksAbove(const TopThreeRow& x, const TopThreeRow& y);

// "TTuse<level>.dat"
QString TopThreeFileName(int level);

// The row a fresh file holds three times: name 0, 0 %, 0 seconds, the date.
TopThreeRow PlaceholderRow(const QString& date);

// The placeholder file: three lines " 0", twelve blanks, " 0", twelve blanks,
// " 0", twelve blanks, the date, CR LF (each value in a 14-character column).
QByteArray PlaceholderBytes(const QString& date);

// The file as the update writes it: "name,percent,seconds,date" CR for each
// row, then CR LF; seconds in general form from their single value.
QByteArray FormatTopThree(const TopThreeRows& rows);

// Reads the first three rows of a file in either layout. A row that cannot be
// read is left out; the rows that read keep their order and placeholder rows
// dated `placeholderDate` fill the places left. `damaged` counts the rows
// that had to be filled.
struct TopThreeRead {
    TopThreeRows rows;
    int damaged = 0;
};
TopThreeRead ParseTopThree(const QByteArray& bytes, const QString& placeholderDate);

// Slots `candidate` into the sorted rows: the first stored row it ranks above
// is pushed down, and the row that leaves is returned (the candidate itself
// when it did not fit). A tie goes below the stored row.
TopThreeRow InsertIntoTopThree(TopThreeRows& rows, const TopThreeRow& candidate);

// What a pass over a top-three file did. `saved` is false when the file had
// to be written and could not be; the old file is then left whole and
// `error` says why.
struct TopThreeOutcome {
    TopThreeRows rows;   // the list as it now stands (as written, or as read)
    bool wrote = false;
    bool saved = true;
    bool leftAlone = false; // the file is none of the program's (too large, a link) or unreadable: left alone
    bool lasting = false;   // the failure stays until someone changes something
    QString error;
};

// Writes the level's placeholder file over any earlier content.
bool WriteTopThreePlaceholders(const DataFolder& data, int level, const QString& date,
                               QString* error = nullptr);

// The read-modify-write behind the operations below, under a DataLock.
// With a candidate it rewrites the file with the candidate slotted in and
// leaves the row that fell off in *carried. Without one it only makes sure the
// file exists and reads whole: a missing file is created with placeholder rows
// and a damaged one is mended; a sound file is left untouched. `today` dates
// the placeholder rows. HELD, when given, is the data lock the caller
// already holds (or tried to); else the pass takes its own.
TopThreeOutcome TopThreePass(const DataFolder& data, int level, const QString& today,
                             const TopThreeRow* candidate, TopThreeRow* carried = nullptr,
                             const DataLock* held = nullptr);
// The same with CANDIDATES offered one after another in one rewrite, the
// file ending exactly as after one pass each; *carried is the last one's.
// BEFOREWRITE, when given, sees the file's new bytes before they are written.
TopThreeOutcome TopThreePass(const DataFolder& data, int level, const QString& today,
                             const std::vector<TopThreeRow>& candidates, TopThreeRow* carried = nullptr,
                             const DataLock* held = nullptr, const textfile::BeforeWrite& beforeWrite = {});

// The message that tells the pupil the file could not be saved.
QString TopThreeSaveFailedText(const QString& reason);

// Tells the pupil that the level's file could not be saved, or that it was
// left alone (too large to be the program's, or a link or the like at its
// name); the latter once per run.
void TellTopThreeFailure(const Platform& platform, const QString& titleText, int level, const QString& error,
                         bool leftAlone);

// The update at the end of a session: offers the pending result, under the
// current user's name, to the level's list. On return resultPercent and
// resultSeconds hold the row that fell off (the session's own when it did not
// fit); resultDate is unchanged. When the file cannot be written the old file
// stays whole, the pending result is left as it was, a message box titled
// `titleText` tells the pupil, and the result is false.
bool UpdateTopThree(const Platform& platform, const QString& titleText, int level,
                    const QString& currentUserName, PendingResult& pending);

// The pass the start form and the graph form run: makes sure the level's file
// exists and reads whole, never adds a row. A failed write is told as above.
bool EnsureTopThree(const Platform& platform, const QString& titleText, int level);

// What the start form's top-three labels show.
struct TopThreeDisplay {
    QString heading;               // Label2: "TOP THREE USERS LEVEL #1"
    std::array<QString, 3> lines;  // Label3..Label5
    bool saved = true;             // false when a needed write failed
    bool leftAlone = false;        // or the file was left alone (too large, a link)
    QString error;
};

// "name, percent%, seconds second(s), DATE: date" with seconds in "####.00".
QString TopThreeLine(const TopThreeRow& row);
// Label2: "TOP THREE USERS LEVEL #1".
QString TopThreeHeading(int level);

// Reads the level's file afresh and builds the heading and the three lines.
// A missing file is created with placeholder rows and a damaged one is
// mended, as in EnsureTopThree; one that cannot be read is left as it is
// and shown as placeholder rows. It shows no message: a failed write is
// only returned, since the start form's own EnsureTopThree has told it already.
TopThreeDisplay ShowTopThree(const Platform& platform, int level);

} // namespace zefro
