/*
 * Builds a class's results from the data folder and writes them as CSV. ReadClassReport() reads
 * the user file and then each pupil's four histories; SummariseHistory() turns each text into the
 * sessions it keeps and their figures. Whether day or month comes first is decided over the whole
 * folder, so PlaceDates() runs last, once all the pupils are in. Within() cuts a level down to a
 * span of days and needs those days placed. The CSV functions only format a finished report.
 */
#include "report/ClassReport.h"

#include "platform/DataFolder.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace zefro::report {

namespace {

// Both must be 0: a session scored 0 % that took any time counts as real.
bool isPlaceholder(const HistoryRecord& r) { return r.percent == 0 && r.seconds == 0; }

// The figures of CELL from the sessions it keeps (oldest first).
void fillFigures(LevelCell& cell, const std::optional<HistoryRecord>& storedBest)
{
    const std::vector<HistoryRecord>& real = cell.kept;
    cell.sessions = static_cast<int>(real.size());
    // Everything is reset first, because Within() passes a copied cell whose old figures must not
    // outlive an empty list.
    cell.best.reset();
    cell.last.reset();
    cell.lastFiveAverage.reset();
    cell.trend.clear();
    if (real.empty())
        return;
    cell.last = real.back();
    // A lost best line, or one that is still the placeholder (a pupil who
    // has only scored 0 %): the best session stands in, as the program's own
    // pass takes it.
    cell.best = storedBest && !isPlaceholder(*storedBest) ? *storedBest : BestSession(real);
    // With fewer than five sessions the average is over those there are: 60, 80 and 100 give 80.
    // The list is not empty here, so the division has no zero.
    const std::size_t five = std::min<std::size_t>(5, real.size());
    double sum = 0;
    for (std::size_t i = real.size() - five; i < real.size(); ++i)
        sum += real[i].percent;
    cell.lastFiveAverage = sum / static_cast<double>(five);
    const std::size_t trend = std::min<std::size_t>(kTrendLength, real.size());
    for (std::size_t i = real.size() - trend; i < real.size(); ++i)
        cell.trend.push_back(real[i].percent);
}

} // namespace

LevelCell SummariseHistory(const QString& text)
{
    LevelCell cell;
    // Blank text is told apart before the test below, which takes a history without a best line
    // for damaged.
    if (text.trimmed().isEmpty()) {
        cell.state = HistoryState::Empty;
        return cell;
    }
    const HistoryContents c = ParseHistory(text);
    cell.damagedLines = c.damaged;
    // Damage only marks the cell; the sessions that could be read are still summarised.
    cell.state = (c.damaged > 0 || !c.best) ? HistoryState::Damaged : HistoryState::Kept;

    // The drill keeps the newest 200 session lines; the placeholder is one
    // of them until it is pushed out.
    const std::size_t drop = c.sessions.size() > std::size_t(kHistoryLimit) ? c.sessions.size() - kHistoryLimit : 0;
    // With 203 sessions the oldest 3 are skipped. The placeholder is looked for only when nothing
    // is dropped: it stands first, so it is the first to go.
    auto first = c.sessions.begin() + static_cast<std::ptrdiff_t>(drop);
    if (drop == 0 && first != c.sessions.end() && isPlaceholder(*first))
        ++first;
    cell.kept.assign(first, c.sessions.end());
    // One invalid day per session until PlaceDates() fills them in, so that kept and days match
    // index by index.
    cell.days.assign(cell.kept.size(), QDate());
    fillFigures(cell, c.best);
    return cell;
}

LevelCell Within(const LevelCell& cell, QDate from, QDate to)
{
    // The copy carries the state and the count of damaged lines over; only the sessions and what
    // follows from them are worked out again.
    LevelCell out = cell;
    out.kept.clear();
    out.days.clear();
    for (std::size_t i = 0; i < cell.kept.size(); ++i) {
        // A session without a day is left out even when both limits are open, as nobody can tell
        // where it falls. An invalid limit leaves its side open, and both limits are themselves
        // inside the span.
        const QDate d = i < cell.days.size() ? cell.days[i] : QDate();
        if (!d.isValid() || (from.isValid() && d < from) || (to.isValid() && d > to))
            continue;
        out.kept.push_back(cell.kept[i]);
        out.days.push_back(d);
    }
    // The stored best is not passed on, since it may lie outside the span; the best is chosen from
    // the sessions left.
    fillFigures(out, std::nullopt);
    // The best is a copy of a record, so its day is found again by comparing, and the first equal
    // session gives it.
    out.bestDay = QDate();
    if (out.best)
        for (std::size_t i = 0; i < out.kept.size(); ++i)
            if (out.kept[i] == *out.best) {
                out.bestDay = out.days[i];
                break;
            }
    return out;
}

int SessionsInLastWeek(const PupilRow& row, QDate today)
{
    // The week is today and the six days before it: on the 10th, the 4th still counts and the 3rd
    // does not. Undated and later sessions are left out.
    int n = 0;
    for (const LevelCell& c : row.levels)
        for (const QDate& d : c.days)
            n += d.isValid() && d <= today && d > today.addDays(-7);
    return n;
}

QDate LastDay(const PupilRow& row)
{
    // Stays invalid when no session has a day.
    QDate last;
    for (const LevelCell& c : row.levels)
        for (const QDate& d : c.days)
            if (d.isValid() && (!last.isValid() || d > last))
                last = d;
    return last;
}

// ---- dates ----

namespace {

// A stored date split into its three numbers, or nothing when it is no
// date of a short form.
struct DateFields {
    // The numbers in the order they are written; dateIn() decides which is the day, the month and
    // the year.
    int a = 0, b = 0, c = 0;
    bool yearFirst = false;
    bool shortYear = false;
    QChar separator;
};

std::optional<DateFields> splitDate(const QString& stored)
{
    const QString t = stored.trimmed();
    QStringList parts;
    QChar sep;
    QString cur;
    for (const QChar ch : t) {
        // QChar::isDigit() also accepts the digits of other scripts, hence the limit to ASCII.
        if (ch.isDigit() && ch.unicode() < 128) {
            cur += ch;
            continue;
        }
        // Refuses a missing number, a second kind of separator and any other character: 3//4 and
        // 3/4-24 both end here.
        if (cur.isEmpty() || (!sep.isNull() && ch != sep) || !(ch == u'/' || ch == u'.' || ch == u'-'))
            return std::nullopt;
        sep = ch;
        parts << cur;
        cur.clear();
    }
    if (cur.isEmpty())
        return std::nullopt;
    parts << cur;
    if (parts.size() != 3)
        return std::nullopt;
    DateFields f;
    f.separator = sep;
    // A number too long for an int reads as 0, but the length checks below refuse it anyway.
    f.a = parts[0].toInt();
    f.b = parts[1].toInt();
    f.c = parts[2].toInt();
    if (parts[0].size() == 4 && parts[1].size() <= 2 && parts[2].size() <= 2) {
        f.yearFirst = true;
        return f;
    }
    // Here the year comes last, with two or four digits: 5/3/24 and 05.03.2024 pass, 5/3/024 does
    // not.
    if (parts[0].size() > 2 || parts[1].size() > 2 || (parts[2].size() != 2 && parts[2].size() != 4))
        return std::nullopt;
    f.shortYear = parts[2].size() == 2;
    return f;
}

QDate dateIn(const DateFields& f, DateOrder order)
{
    if (f.yearFirst)
        return QDate(f.a, f.b, f.c);
    // The program's dates are all of this century.
    const int year = f.shortYear ? 2000 + f.c : f.c;
    // 5/3/24 is 5 March with the day first and 3 May with the month first. A number out of range,
    // such as month 13, gives an invalid date, which fits() relies on.
    return order == DateOrder::DayMonth ? QDate(year, f.b, f.a) : QDate(year, f.a, f.b);
}

bool fits(const DateFields& f, DateOrder order, QDate today)
{
    // Without a valid today, any real day fits.
    const QDate d = dateIn(f, order);
    return d.isValid() && (!today.isValid() || d <= today);
}

std::optional<DateOrder> orderOfLocale(const QLocale& locale)
{
    // The C locale stands for no region, so its format says nothing about how people here write
    // dates.
    if (locale.language() == QLocale::C)
        return std::nullopt;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(u'd'), m = format.indexOf(u'M'), y = format.indexOf(u'y');
    // A format with the year in front does not show which order goes with a year at the end.
    if (d < 0 || m < 0 || (y >= 0 && y < d && y < m))
        return std::nullopt;
    return d < m ? DateOrder::DayMonth : DateOrder::MonthDay;
}

} // namespace

FolderDates::FolderDates(const QStringList& stored, QDate today, const QLocale& locale)
    : preferred_(orderOfLocale(locale)), today_(today)
{
    // Per written form: does each order make every date a day not after today?
    std::map<char16_t, std::array<bool, 2>> fitsAll;
    for (const QString& s : stored) {
        const auto f = splitDate(s);
        if (!f || f->yearFirst)
            continue;
        // Each separator is judged on its own and starts with both orders open. One date that does
        // not fit closes an order for good: 25/3/24 rules out the month first for every date with
        // slashes.
        auto [it, added] = fitsAll.try_emplace(f->separator.unicode(), std::array<bool, 2>{true, true});
        it->second[0] = it->second[0] && fits(*f, DateOrder::DayMonth, today);
        it->second[1] = it->second[1] && fits(*f, DateOrder::MonthDay, today);
    }
    // A single order left open is taken. With both open, as when 3/4/24 is the only date, the
    // locale decides if it has a preference; otherwise the separator gets no entry.
    for (const auto& [sep, ok] : fitsAll) {
        if (ok[0] && !ok[1])
            orders_[sep] = DateOrder::DayMonth;
        else if (ok[1] && !ok[0])
            orders_[sep] = DateOrder::MonthDay;
        else if (ok[0] && ok[1] && preferred_)
            orders_[sep] = *preferred_;
        // Neither fits every date (a folder of mixed forms): each date is
        // placed on its own below.
    }
}

std::optional<DateOrder> FolderDates::orderFor(QChar separator) const
{
    const auto it = orders_.find(separator.unicode());
    return it == orders_.end() ? std::nullopt : std::optional(it->second);
}

QDate FolderDates::place(const QString& stored) const
{
    const auto f = splitDate(stored);
    if (!f)
        return {};
    // The order passed here has no effect, as dateIn() reads a year-first date in one way only.
    if (f->yearFirst)
        return dateIn(*f, DateOrder::DayMonth);
    if (const auto order = orderFor(f->separator)) {
        // The order fits the dates given to the constructor; another date may be no day under it
        // and then goes on to the tests below.
        const QDate d = dateIn(*f, *order);
        if (d.isValid())
            return d;
    }
    // Undecided: a date only one order makes a day, or one that reads the
    // same either way, still has its place.
    const bool dm = fits(*f, DateOrder::DayMonth, today_), md = fits(*f, DateOrder::MonthDay, today_);
    if (dm && md && dateIn(*f, DateOrder::DayMonth) == dateIn(*f, DateOrder::MonthDay))
        return dateIn(*f, DateOrder::DayMonth);
    // Among mixed forms, 25/3/24 can only have the day first and is placed, while 3/4/24 could be
    // either and stays without a day if both readings are past.
    if (dm != md)
        return dateIn(*f, dm ? DateOrder::DayMonth : DateOrder::MonthDay);
    return {};
}

void PlaceDates(ClassReport& report, const QLocale& locale)
{
    // All dates are collected before any is placed. The best session's date is evidence too, as
    // that session may no longer be among those kept.
    QStringList all;
    for (const PupilRow& row : report.pupils)
        for (const LevelCell& c : row.levels) {
            for (const HistoryRecord& r : c.kept)
                all << r.date;
            if (c.best)
                all << c.best->date;
        }
    const FolderDates dates(all, report.today, locale);
    for (PupilRow& row : report.pupils)
        for (LevelCell& c : row.levels) {
            // Built anew, so that there is again one entry per kept session, invalid where the
            // date could not be placed.
            c.days.clear();
            for (const HistoryRecord& r : c.kept)
                c.days.push_back(dates.place(r.date));
            c.bestDay = c.best ? dates.place(c.best->date) : QDate();
        }
}

HistoryBytes ReadHistoryBytes(const DataFolder& data, const QString& stem)
{
    HistoryBytes out;
    // The stem is checked before it becomes part of a path.
    if (!IsSafeStem(stem)) {
        out.state = HistoryState::NoName;
        return out;
    }
    const QString path = data.dataFile(stem);
    const QFileInfo info(path);
    // exists() follows links, so a link to nothing would pass for a missing file; the second test
    // lets it end as unreadable instead.
    if (!info.exists() && !info.isSymLink()) {
        out.state = HistoryState::Missing;
        return out;
    }
    // A file larger than any the program writes is none of its histories.
    if (info.isFile() && !info.isSymLink()) {
        textfile::FileRead read = textfile::readFile(path, textfile::kRecordFileLimits);
        if (read.ok())
            out.bytes = std::move(read.bytes);
    }
    // Only a successful read sets the bytes, so a link, a folder or a file over the limits is
    // unreadable. Kept means no more than that the bytes are there; SummariseHistory() judges what
    // they say.
    out.state = out.bytes ? HistoryState::Kept : HistoryState::Unreadable;
    return out;
}

namespace {

LevelCell readLevel(const DataFolder& data, const QString& stem)
{
    const HistoryBytes read = ReadHistoryBytes(data, stem);
    if (!read.bytes) {
        LevelCell cell;
        cell.state = read.state;
        return cell;
    }
    return SummariseHistory(textfile::decode(*read.bytes));
}

} // namespace

ClassReport ReadClassReport(const DataFolder& data, QDate today, const QLocale& locale)
{
    ClassReport report;
    report.folder = data.dataRoot();
    report.today = today;
    const QFileInfo folder(data.dataRoot());
    // Reaching the files inside a folder takes the execute right as well as the read right.
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable()) {
        report.error =
            QCoreApplication::translate("ClassReport", "the data folder %1 cannot be read").arg(data.dataRoot());
        return report;
    }
    // Taken so that no copy is halfway through a session's files while they
    // are read; a folder this account cannot write is read without it.
    const DataLock lock(data);
    const QString userFile = data.dataFile(QLatin1String(kUserFileName));
    if (!QFileInfo::exists(userFile))
        return report; // no pupil has played here yet
    const textfile::FileRead read = textfile::readFile(userFile, textfile::kUserFileLimits);
    if (!read.ok()) {
        report.error = QCoreApplication::translate("ClassReport", "%1 cannot be read (%2)").arg(userFile, read.reason);
        return report;
    }
    for (const UserRecord& user : ParseUserFile(textfile::decode(read.bytes))) {
        PupilRow row;
        row.name = user.name;
        row.stems = user.stems;
        // A history that cannot be read only marks its own cell; the pupil and the other levels
        // stay in the report.
        for (int level = 0; level < 4; ++level)
            row.levels[level] = readLevel(data, user.stems[level]);
        report.pupils.push_back(std::move(row));
    }
    // Needs every pupil's dates: a 25/3/24 of one pupil settles how the 3/4/24 of another is read.
    PlaceDates(report, locale);
    return report;
}

QString CsvDate(const QString& stored, QDate placed)
{
    // A date that could not be placed is written as stored with a question mark, 3/4/24?, so that
    // it does not pass for a certain one.
    return placed.isValid() ? placed.toString(Qt::ISODate) : stored + QLatin1Char('?');
}

QString SpreadsheetSafe(const QString& field)
{
    // Spreadsheet programs may take a field that starts with one of these for a formula; the
    // apostrophe in front makes it text, so =A1 is written '=A1.
    if (!field.isEmpty() && QStringView(u"=+-@\t\r").contains(field.front()))
        return QLatin1Char('\'') + field;
    return field;
}

QString StateWord(HistoryState state)
{
    // The words go into the CSV's status column and are not translated, so the file reads the same
    // in any language.
    switch (state) {
    case HistoryState::Kept: return QStringLiteral("ok");
    case HistoryState::Damaged: return QStringLiteral("damaged");
    case HistoryState::Empty: return QStringLiteral("empty");
    case HistoryState::Missing: return QStringLiteral("missing");
    case HistoryState::Unreadable: return QStringLiteral("unreadable");
    case HistoryState::NoName: return QStringLiteral("no file name");
    }
    return {};
}

namespace {

QString csvField(const QString& field)
{
    // Only a field that would break the row is quoted, with quotes inside it doubled: a "b"
    // becomes "a ""b""".
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r')) &&
        !field.contains(QLatin1Char('\n')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

namespace {

// The rows of one class: ROWS of REPORT (all when empty), each level a row,
// behind the class's name when there are several classes (CLASSNAME, else
// each pupil's own when PERPUPIL).
void appendCsvRows(QString& out, const QString* className, const ClassReport& report, const std::vector<int>& rows,
                   bool perPupil = false)
{
    // The rows come out in the order asked for, and an index outside the report is skipped.
    std::vector<int> order = rows;
    if (order.empty())
        for (int i = 0; i < static_cast<int>(report.pupils.size()); ++i)
            order.push_back(i);
    for (const int index : order) {
        if (index < 0 || index >= static_cast<int>(report.pupils.size()))
            continue;
        const PupilRow& row = report.pupils[static_cast<std::size_t>(index)];
        for (int level = 0; level < 4; ++level) {
            const LevelCell& c = row.levels[level];
            // The apostrophe goes in before the quoting: a quoted field starts with a quote mark,
            // which would hide a leading = from SpreadsheetSafe().
            QStringList f{csvField(SpreadsheetSafe(row.name)), QString::number(level + 1), StateWord(c.state)};
            if (className || perPupil)
                f.prepend(csvField(SpreadsheetSafe(className ? *className : row.className)));
            // Counts stay blank for a level without a readable history, because 0 would claim that
            // it was read and held no session.
            const bool read = c.state == HistoryState::Kept || c.state == HistoryState::Damaged;
            f << (read ? QString::number(c.sessions) : QString());
            f << (c.best ? QString::number(c.best->percent) : QString());
            f << (c.best ? num::general(c.best->seconds) : QString());
            f << (c.best ? csvField(SpreadsheetSafe(CsvDate(c.best->date, c.bestDay))) : QString());
            f << (c.last ? QString::number(c.last->percent) : QString());
            // The last day belongs to the last session, as both lists run in step; without days
            // the stored date gets its question mark.
            f << (c.last ? csvField(SpreadsheetSafe(CsvDate(c.last->date, c.days.empty() ? QDate() : c.days.back())))
                         : QString());
            // QString::number() writes a decimal point in any locale, so the average adds no comma
            // to the row.
            f << (c.lastFiveAverage ? QString::number(*c.lastFiveAverage, 'f', 1) : QString());
            f << (read ? QString::number(c.damagedLines) : QString());
            out += f.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
    }
}

// The columns must keep the order in which appendCsvRows() adds its fields; the class column is
// put in front where it is needed.
const QLatin1String kCsvHeader("name,level,status,sessions,best_percent,best_seconds,best_date,"
                               "last_percent,last_date,average_last_five,damaged_lines\r\n");

} // namespace

QByteArray ClassReportCsv(const ClassReport& report, const std::vector<int>& rows)
{
    QString out = kCsvHeader;
    appendCsvRows(out, nullptr, report, rows);
    return out.toUtf8();
}

QByteArray ClassReportCsvWithClasses(const ClassReport& report, const std::vector<int>& rows)
{
    QString out = QStringLiteral("class,") + kCsvHeader;
    // No common class name is passed, so each row takes the one stored with its pupil.
    appendCsvRows(out, nullptr, report, rows, true);
    return out.toUtf8();
}

QByteArray ClassReportsCsv(const std::vector<std::pair<QString, ClassReport>>& classes)
{
    // One class keeps the columns it always had.
    if (classes.size() == 1)
        return ClassReportCsv(classes.front().second);
    // With no classes at all, the header is the whole file.
    QString out = QStringLiteral("class,") + kCsvHeader;
    for (const auto& [className, report] : classes)
        appendCsvRows(out, &className, report, {});
    return out.toUtf8();
}

} // namespace zefro::report
