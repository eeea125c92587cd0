#pragma once
#include "users/History.h"
#include "users/UserFile.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zefro {

class DataFolder;

// The teacher's view of a whole data folder: every pupil of the user list
// and, per level, what the history file holds. Read only: no data file is
// ever created or rewritten for it.
namespace report {

// What could be read of one history file.
enum class HistoryState {
    Kept,       // read whole
    Damaged,    // read, but some lines (or the best line) could not be
    Missing,    // no file: the pupil has not played the level
    Unreadable, // there, but could not be opened or is no file of the program
    NoName,     // the stem cannot be used as a file name
};

// How many of the newest sessions the trend shows.
inline constexpr int kTrendLength = 20;

struct LevelCell {
    HistoryState state = HistoryState::Missing;
    // Sessions recorded; the placeholder that opens every new history file
    // (0 % in 0 seconds, before any session) is not one.
    int sessions = 0;
    std::optional<HistoryRecord> best; // only when there are sessions
    std::optional<HistoryRecord> last;
    std::optional<double> lastFiveAverage; // percent
    std::vector<qint16> trend;             // percents of the newest sessions, oldest first
    int damagedLines = 0;
};

struct PupilRow {
    QString name;
    std::array<QString, 4> stems;
    std::array<LevelCell, 4> levels;
};

struct ClassReport {
    std::vector<PupilRow> pupils;
    QString error; // not empty when the user list could not be read
};

// One row per record of users.dat, in file order, each history file read
// under the data lock (when the folder lets it be taken).
ClassReport ReadClassReport(const DataFolder& data);

// The bytes of the history file STEM, with what could be read of it when
// nothing could: only a regular file of the folder is read.
struct HistoryBytes {
    std::optional<QByteArray> bytes;
    HistoryState state = HistoryState::Kept; // when there are no bytes
};
HistoryBytes ReadHistoryBytes(const DataFolder& data, const QString& stem);

// The cell of one history file's text.
LevelCell SummariseHistory(const QString& text);

// A stored date in ISO 8601 (yyyy-MM-dd) where it reads as a date in
// LOCALE's short form (the form the program writes) or already is ISO;
// else the text as stored. Two-digit years are of this century.
QString IsoDate(const QString& stored, const QLocale& locale = QLocale::system());

// The report as CSV (RFC 4180, UTF-8, CR LF): a header row, then one row per
// pupil and level.
QByteArray ClassReportCsv(const ClassReport& report, const QLocale& locale = QLocale::system());
// Several classes (a name and its report each) in one CSV: with more than
// one, a "class" column comes first; with one, the bytes of ClassReportCsv.
QByteArray ClassReportsCsv(const std::vector<std::pair<QString, ClassReport>>& classes,
                           const QLocale& locale = QLocale::system());

// The word for a state, as the CSV's status column has it.
QString StateWord(HistoryState state);

} // namespace report
} // namespace zefro
