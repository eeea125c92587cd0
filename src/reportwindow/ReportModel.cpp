/*
 * Turns a ClassReport into the texts, sort values, tips and tints that a table view asks for, and
 * sorts and filters its rows by name. setReport and setRange both end in rebuild, which derives
 * the shown copy from the whole report. data takes the level cells from the shown copy but the
 * pupil's last day and last week from the whole one. ReportProxy sits on top of the model, reads
 * names back through it, and gives its order as source row numbers, which fit both copies because
 * rebuild keeps the pupils in place.
 */
#include "reportwindow/ReportModel.h"

#include "platform/Language.h"
#include "platform/Numbers.h"

#include <QCollator>
#include <QColor>
#include <QCoreApplication>
#include <QList>

namespace zefro::report {

namespace {


// A damaged file counts as read, since its readable lines still give a session count. The other
// four states carry a reason instead of figures, which is what the Best text and the sort value of
// Sessions depend on.
bool wasRead(const LevelCell& c) { return c.state == HistoryState::Kept || c.state == HistoryState::Damaged; }

// Rounds to a whole percent before the locale's form is applied: 66.67 becomes "67" first.
QString percentText(double p) { return num::shownPercent(QString::number(p, 'f', 0)); }

//: The five columns of each level in the class report.
const char* const kColumnTitles[kLevelColumns] = {
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Sessions"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Best"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Last"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Last 5"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Trend")};

// LevelColumn indexes this table and kColumnTitles, so both must keep the order of the enum. The
// macro only marks the texts for the translation tools; the lookup happens at each call, under the
// same context name as here.
const char* const kColumnTips[kLevelColumns] = {
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Sessions played at this level (the drill keeps the newest 200)"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow",
                      "The best session: percent of right answers, then the average seconds per sum"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "The newest session: percent of right answers and its day"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Average percent of right answers over the last 5 sessions"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow",
                      "Percent of right answers in the newest 20 sessions, oldest on the left, from 0 % (bottom) to 100 % (top)")};

// Indexed by level - 1, so level 1 is entry 0.
const char* const kLevelTitles[4] = {
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Level 1: one-digit sums"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Level 2: two-digit sums"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Level 3: three-digit sums"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Level 4: sums between two numbers the pupil chooses")};

} // namespace

// COLUMN must be a real column: kLevelColumns is the count and would read past the end of the
// table. The same holds for ColumnTip.
QString ColumnTitle(LevelColumn column) { return QCoreApplication::translate("zefro::report::ReportWindow", kColumnTitles[column]); }
QString ColumnTip(LevelColumn column) { return QCoreApplication::translate("zefro::report::ReportWindow", kColumnTips[column]); }
// A level outside 1 to 4 gives a null string instead of reading outside the table.
QString LevelTitle(int level) { return level >= 1 && level <= 4 ? QCoreApplication::translate("zefro::report::ReportWindow", kLevelTitles[level - 1]) : QString(); }

QString DayText(QDate day, const QString& stored)
{
    // An invalid day means the stored date could not be placed, and then STORED is shown with a
    // question mark. A locale may write its own digits, so the day is brought to western digits
    // first and then to the shown ones.
    if (day.isValid())
        return num::shownDigits(num::westernDigits(QLocale().toString(day, QLocale::ShortFormat)));
    //: A stored date that could be day/month or month/day: shown as stored.
    return QCoreApplication::translate("zefro::report::ReportWindow", "%1 (?)").arg(num::shownDigits(stored));
}

namespace {

// Builds the text with plain digits; CellText converts the digits of the finished text in one go,
// so a new case here need not do it.
QString cellText(const LevelCell& c, LevelColumn column)
{
    switch (column) {
    case Sessions:
        // Without a default label a compiler can warn when a HistoryState is added and not
        // handled; the return after the switch covers a value outside the enum.
        switch (c.state) {
        case HistoryState::Kept: return QString::number(c.sessions);
        case HistoryState::Damaged: return EnglishPlural(QCoreApplication::translate("zefro::report::ReportWindow", "%n session(s), file damaged", nullptr, c.sessions), c.sessions);
        //: A history file with nothing in it.
        case HistoryState::Empty: return QCoreApplication::translate("zefro::report::ReportWindow", "empty");
        //: No history file: the pupil has no sessions at this level.
        case HistoryState::Missing: return QCoreApplication::translate("zefro::report::ReportWindow", "none");
        case HistoryState::Unreadable: return QCoreApplication::translate("zefro::report::ReportWindow", "unreadable");
        case HistoryState::NoName: return QCoreApplication::translate("zefro::report::ReportWindow", "bad name");
        }
        return {};
    case Best:
        if (c.best)
            //: The best session: its percent, then its average seconds per sum.
            return QCoreApplication::translate("zefro::report::ReportWindow", "%1, %2 s").arg(percentText(c.best->percent), num::shown(num::fixed2(c.best->seconds)));
        // A history that was read but has no best session says so. One that was not read stays
        // blank here, because the Sessions column already gives the reason.
        return wasRead(c) ? QCoreApplication::translate("zefro::report::ReportWindow", "no session yet") : QString();
    case Last:
        // The last entry of days belongs to the last session. With no days at all an invalid one
        // is passed, so that DayText falls back on the stored date.
        return c.last ? percentText(c.last->percent) + QStringLiteral(" ") +
                            DayText(c.days.empty() ? QDate() : c.days.back(), c.last->date)
                      : QString();
    case LastFive: return c.lastFiveAverage ? percentText(*c.lastFiveAverage) : QString();
    case Trend: {
        QStringList p;
        // The percents in order, such as "70 85 90". The table draws a line in this column, so
        // this text is what a screen reader gets.
        for (qint16 v : c.trend)
            p << QString::number(v);
        return p.join(QStringLiteral(" "));
    }
    // The count of the columns, not a column; listed so that the switch names every enumerator.
    case kLevelColumns: break;
    }
    return {};
}

} // namespace

QString CellText(const LevelCell& c, LevelColumn column) { return num::shownDigits(cellText(c, column)); }

namespace {

// The tip of a trend: each session's day and percent, newest last.
QString trendTip(const LevelCell& c)
{
    // The trend covers the tail of the kept sessions: with 50 kept and 20 in the trend, the loop
    // runs from 30 to 49. Taking the smaller size keeps the unsigned subtraction from wrapping.
    // The days are checked on their own, and a session without one shows its stored date.
    QStringList lines;
    const std::size_t n = std::min<std::size_t>(c.trend.size(), c.kept.size());
    for (std::size_t i = c.kept.size() - n; i < c.kept.size(); ++i)
        lines << DayText(i < c.days.size() ? c.days[i] : QDate(), c.kept[i].date) + QStringLiteral(": ") +
                     percentText(c.kept[i].percent);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void ReportModel::setReport(ClassReport report, bool classColumn)
{
    // A reset, because the number of rows and of columns may both change. The range set earlier
    // stays and is applied to the new report. rebuild must be done before endResetModel, whose
    // signal makes the views read the model again.
    beginResetModel();
    report_ = std::move(report);
    classColumn_ = classColumn;
    rebuild();
    endResetModel();
}

void ReportModel::setRange(QDate from, QDate to)
{
    // report_ is left whole, so a wider range set later brings back the sessions that a narrow one
    // hid.
    beginResetModel();
    from_ = from;
    to_ = to;
    rebuild();
    endResetModel();
}

void ReportModel::rebuild()
{
    // Starts from the whole report each time, not from the last range's cells. Only the cells are
    // replaced: pupils keep their number and order, so a row number is good for report_ and shown_
    // alike.
    shown_ = report_;
    if (!hasRange())
        return;
    for (PupilRow& row : shown_.pupils)
        for (LevelCell& c : row.levels)
            c = Within(c, from_, to_);
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows, and likewise no columns.
    return parent.isValid() ? 0 : static_cast<int>(shown_.pupils.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const
{
    // Three pupil columns and four times five level columns make 23; the class column, when there
    // is one, is number 23, the 24th.
    return parent.isValid() ? 0 : kColumns + (classColumn_ ? 1 : 0);
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PupilRow& row = shown_.pupils[static_cast<std::size_t>(index.row())];
    // Tested before levelOf, which would make level 5 of column 23 and so index past the four
    // levels. Without a class column the number is -1, which no valid index has.
    if (index.column() == classColumn()) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == kSortRole)
            return row.className;
        return {};
    }
    const int level = levelOf(index.column());
    // Cells with nothing read sort below every figure.
    const double none = -1e9;
    if (level == 0) {
        // The last session and the last 7 days come from the whole report, so a date range does
        // not change them.
        const PupilRow& whole = report_.pupils[static_cast<std::size_t>(index.row())];
        switch (index.column()) {
        case Name:
            if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == kSortRole)
                return row.name;
            return {};
        case LastSession: {
            const QDate last = LastDay(whole);
            if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
                return last.isValid() ? DayText(last, {}) : QString();
            // The Julian day number sorts by time, which the day's text would not.
            if (role == kSortRole)
                return last.isValid() ? double(last.toJulianDay()) : none;
            return {};
        }
        case LastWeek:
            if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
                return num::shownDigits(QString::number(SessionsInLastWeek(whole, report_.today)));
            if (role == kSortRole)
                return double(SessionsInLastWeek(whole, report_.today));
            if (role == Qt::TextAlignmentRole)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default: return {};
        }
    }
    const LevelCell& c = row.levels[static_cast<std::size_t>(level - 1)];
    const LevelColumn column = levelColumnOf(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // The trend has no display text, as it would be painted beneath the line drawn in the
        // cell.
        return column == Trend ? QVariant() : QVariant(CellText(c, column));
    case Qt::AccessibleTextRole:
        return CellText(c, column);
    case Qt::ToolTipRole:
        if (c.state == HistoryState::Damaged && column == Sessions)
            return EnglishPlural(QCoreApplication::translate("zefro::report::ReportWindow",
                                                             "%n line(s) of this history file could not be read",
                                                             nullptr, c.damagedLines),
                                 c.damagedLines);
        if (column == Trend && !c.trend.empty())
            return trendTip(c);
        // The same condition that makes DayText add its question mark, so the tip explains the
        // mark wherever it appears.
        if (column == Last && c.last && (c.days.empty() || !c.days.back().isValid()))
            return QCoreApplication::translate("zefro::report::ReportWindow", "This date could be read as day/month or as month/day; it is shown as stored.");
        return {};
    case kTrendRole:
        // The delegate asks for this value as QList<int>; the type here and the type there must
        // stay the same.
        if (column == Trend)
            return QVariant::fromValue(QList<int>(c.trend.begin(), c.trend.end()));
        return {};
    case kSortRole:
        switch (column) {
        // Adding the state's number keeps the unread cells far below 0 sessions and puts those
        // with the same reason together.
        case Sessions: return wasRead(c) ? c.sessions : none + static_cast<int>(c.state);
        // The time only breaks ties: 90 % at 4 s gives 89.999996 and 90 % at 6 s gives 89.999994,
        // so the faster session ranks higher.
        case Best: return c.best ? c.best->percent - c.best->seconds / 1e6 : none;
        case Last: return c.last ? double(c.last->percent) : none;
        case LastFive: return c.lastFiveAverage ? *c.lastFiveAverage : none;
        // Sorts by the change from the oldest to the newest percent shown: 60 to 85 gives 25. A
        // single session shows no change and sorts with the empty cells.
        case Trend: return c.trend.size() > 1 ? double(c.trend.back() - c.trend.front()) : none;
        case kLevelColumns: break;
        }
        return {};
    // The alpha of 0x12 is 18 of 255, about 7 %, so this is a tint and not a solid fill.
    case Qt::BackgroundRole:
        // Levels 2 and 4 shaded, so that a row reads level by level.
        if (level % 2 == 0)
            return QColor(0x00, 0x00, 0x80, 0x12);
        return {};
    case Qt::TextAlignmentRole:
        // Only a plain count is lined up as a number; with any other state the column holds words.
        return column == Sessions && c.state == HistoryState::Kept ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                                   : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    // Before levelOf for the same reason as in data.
    if (section == classColumn())
        return role == Qt::ToolTipRole
                   ? QCoreApplication::translate("zefro::report::ReportWindow", "The pupil's class: the name of its data folder")
                   : QCoreApplication::translate("zefro::report::ReportWindow", "Class");
    const int level = levelOf(section);
    if (level == 0) {
        switch (section) {
        case Name: return QCoreApplication::translate("zefro::report::ReportWindow", "Pupil");
        case LastSession:
            return role == Qt::ToolTipRole ? QCoreApplication::translate("zefro::report::ReportWindow", "The day of the pupil's newest session, any level") : QCoreApplication::translate("zefro::report::ReportWindow", "Last session");
        case LastWeek:
            return role == Qt::ToolTipRole ? QCoreApplication::translate("zefro::report::ReportWindow", "Sessions played in the last 7 days, all levels together")
                                           : QCoreApplication::translate("zefro::report::ReportWindow", "Last 7 days");
        default: return {};
        }
    }
    const LevelColumn column = levelColumnOf(section);
    if (role == Qt::ToolTipRole)
        return LevelTitle(level) + QLatin1Char('\n') + ColumnTip(column);
    // Two lines, such as "Level 2" above "Best"; whoever needs the title on one line has to
    // replace the break.
    return QCoreApplication::translate("zefro::report::ReportWindow", "Level %1\n%2").arg(num::shownDigits(QString::number(level)), ColumnTitle(column));
}

// ---- sorting and filtering ----

QString FoldForSearch(const QString& text)
{
    // Decomposition splits an accented letter into its base and a combining mark, and the loop
    // drops the mark: "Zoë" becomes "Zoe", then "zoe". Letters that have no decomposition, such as
    // "ø", stay as they are.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed)
        if (ch.category() != QChar::Mark_NonSpacing)
            out += ch;
    return out.toCaseFolded();
}

void ReportProxy::setNameFilter(const QString& text)
{
    // Folded once here, so that filterAcceptsRow has just the names to fold. Spaces around the
    // text do not count, and a text of spaces alone filters nothing.
    filter_ = FoldForSearch(text.trimmed());
    invalidateFilter();
}

std::vector<int> ReportProxy::sourceRows() const
{
    std::vector<int> rows;
    // rowCount is the number of rows left by the filter; mapping each one back gives its index in
    // the report's pupils.
    for (int r = 0; r < rowCount(); ++r)
        rows.push_back(mapToSource(index(r, 0)).row());
    return rows;
}

bool ReportProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (filter_.isEmpty())
        return true;
    const QString name = sourceModel()->index(sourceRow, Name, sourceParent).data().toString();
    return FoldForSearch(name).contains(filter_);
}

bool ReportProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // With another kind of source model the cast gives null, and there is then no class column to
    // treat apart.
    const auto* model = qobject_cast<const ReportModel*>(sourceModel());
    const bool byClass = model && left.column() == model->classColumn();
    // Figures and days go to the base class, which compares the values of the sort role; names and
    // classes need the collator.
    if (left.column() != Name && !byClass)
        return QSortFilterProxyModel::lessThan(left, right);
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(byClass); // 9b before 10a
    int c = collator.compare(left.data().toString(), right.data().toString());
    if (c == 0 && byClass) { // a class's pupils by name
        collator.setNumericMode(false);
        c = collator.compare(left.siblingAtColumn(Name).data().toString(), right.siblingAtColumn(Name).data().toString());
    }
    // Equal names fall back on the source order, so two pupils of the same name keep a definite
    // order.
    return c != 0 ? c < 0 : left.row() < right.row();
}

} // namespace zefro::report
