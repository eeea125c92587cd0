#pragma once
#include "users/History.h"
#include "users/UserFile.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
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
    Empty,      // there, but holds nothing at all
    Missing,    // no file: the pupil has not played the level
    Unreadable, // there, but could not be opened or is no file of the program
    NoName,     // the stem cannot be used as a file name
};

// How many of the newest sessions the trend shows.
inline constexpr int kTrendLength = 20;

// Where a stored date puts the day and the month; the year is last unless
// it has four digits and comes first.
enum class DateOrder { DayMonth, MonthDay };

// The order of the dates of one folder, decided from the dates themselves:
// dates are held in the short form of whichever desktop wrote them, so the
// desktop that reads them cannot say which field is the day.
class FolderDates {
public:
    // Learns the order of each written form (dates with "/" apart from those
    // with "." or "-") from STORED: the order under which every date is a
    // real day not after TODAY. Where both orders fit, LOCALE's short form
    // decides; a locale without one (C, POSIX) leaves those dates unplaced.
    FolderDates(const QStringList& stored, QDate today, const QLocale& locale);
    FolderDates() = default;

    // The day STORED means; invalid when it cannot be placed.
    QDate place(const QString& stored) const;
    // The order decided for dates written with SEPARATOR, if any.
    std::optional<DateOrder> orderFor(QChar separator) const;

private:
    std::map<char16_t, DateOrder> orders_;
    std::optional<DateOrder> preferred_;
    QDate today_;
};

struct LevelCell {
    HistoryState state = HistoryState::Missing;
    // Sessions counted: at most the 200 the drill keeps, without the
    // placeholder that opens every new history file (0 % in 0 seconds).
    int sessions = 0;
    std::optional<HistoryRecord> best; // only when there are sessions
    std::optional<HistoryRecord> last;
    std::optional<double> lastFiveAverage; // percent
    std::vector<qint16> trend;             // percents of the newest sessions, oldest first
    int damagedLines = 0;
    // The sessions counted, oldest first, and the day each was played on
    // (invalid where the date could not be placed); the day of the best.
    std::vector<HistoryRecord> kept;
    std::vector<QDate> days;
    QDate bestDay;
};

struct PupilRow {
    QString name;
    QString className; // the pupil's class where a report holds several
    std::array<QString, 4> stems;
    std::array<LevelCell, 4> levels;
};

struct ClassReport {
    std::vector<PupilRow> pupils;
    QString error;  // not empty when the user list could not be read
    QString folder; // the data folder read
    QDate today;    // the day it was read on
};

// One row per record of users.dat, in file order, each history file read
// under the data lock (when the folder lets it be taken), the dates placed
// by the folder's own order.
ClassReport ReadClassReport(const DataFolder& data, QDate today = QDate::currentDate(),
                            const QLocale& locale = QLocale::system());

// The bytes of the history file STEM, with what could be read of it when
// nothing could: only a regular file of the folder is read.
struct HistoryBytes {
    std::optional<QByteArray> bytes;
    HistoryState state = HistoryState::Kept; // when there are no bytes
};
HistoryBytes ReadHistoryBytes(const DataFolder& data, const QString& stem);

// The cell of one history file's text; its days are not placed yet.
LevelCell SummariseHistory(const QString& text);

// Places the days of every cell of REPORT by the folder's date order.
void PlaceDates(ClassReport& report, const QLocale& locale = QLocale::system());

// CELL as it would be with only the sessions played from FROM to TO (both
// included; an invalid bound is open); a session whose day is not placed is
// left out. The state and the damaged lines stay.
LevelCell Within(const LevelCell& cell, QDate from, QDate to);

// The sessions of ROW played in the 7 days up to TODAY, every level.
int SessionsInLastWeek(const PupilRow& row, QDate today);
// The newest placed day of any session of ROW; invalid when none.
QDate LastDay(const PupilRow& row);

// A stored date as the CSV has it: ISO 8601 (yyyy-MM-dd) where placed, else
// the text as stored followed by "?".
QString CsvDate(const QString& stored, QDate placed);

// A field that a spreadsheet would run as a formula (it begins with =, +,
// -, @, a tab or CR) behind a "'", which makes it text.
QString SpreadsheetSafe(const QString& field);

// The report as CSV (RFC 4180, UTF-8, CR LF): a header row, then one row per
// pupil of ROWS (indices into REPORT's pupils, in that order; all of them
// when empty) and level.
QByteArray ClassReportCsv(const ClassReport& report, const std::vector<int>& rows = {});
// The same with a "class" column first, from each pupil's className: the
// rows of several classes in an order of their own.
QByteArray ClassReportCsvWithClasses(const ClassReport& report, const std::vector<int>& rows = {});
// Several classes (a name and its report each) in one CSV: with more than
// one, a "class" column comes first; with one, the bytes of ClassReportCsv.
QByteArray ClassReportsCsv(const std::vector<std::pair<QString, ClassReport>>& classes);

// The word for a state, as the CSV's status column has it.
QString StateWord(HistoryState state);

} // namespace report
} // namespace zefro
