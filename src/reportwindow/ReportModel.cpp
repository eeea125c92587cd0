#include "reportwindow/ReportModel.h"

#include "platform/Numbers.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>

namespace zefro::report {

namespace {

bool wasRead(const LevelCell& c) { return c.state == HistoryState::Kept || c.state == HistoryState::Damaged; }

QString percentText(double p) { return QString::number(p, 'f', 0) + QStringLiteral(" %"); }

//: The five columns of each level in the class report.
const char* const kColumnTitles[kLevelColumns] = {
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Sessions"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Best"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Last"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Last 5"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Trend")};

} // namespace

QString ColumnTitle(LevelColumn column)
{
    return QCoreApplication::translate("zefro::report::ReportWindow", kColumnTitles[column]);
}

QString CellText(const LevelCell& c, LevelColumn column)
{
    switch (column) {
    case Sessions:
        switch (c.state) {
        case HistoryState::Kept: return QString::number(c.sessions);
        case HistoryState::Damaged:
            return QCoreApplication::translate("zefro::report::ReportWindow", "%1 damaged").arg(c.sessions);
        //: No history file: the pupil has no sessions at this level.
        case HistoryState::Missing:
            return QCoreApplication::translate("zefro::report::ReportWindow", "none");
        case HistoryState::Unreadable:
            return QCoreApplication::translate("zefro::report::ReportWindow", "unreadable");
        case HistoryState::NoName:
            return QCoreApplication::translate("zefro::report::ReportWindow", "bad name");
        }
        return {};
    case Best:
        return c.best ? percentText(c.best->percent) + QStringLiteral(" ") + num::fixed2(c.best->seconds) + QStringLiteral(" s")
                      : QString();
    case Last:
        return c.last ? percentText(c.last->percent) + QStringLiteral(" ") + c.last->date : QString();
    case LastFive:
        return c.lastFiveAverage ? percentText(*c.lastFiveAverage) : QString();
    case Trend: {
        QStringList p;
        for (qint16 v : c.trend)
            p << QString::number(v);
        return p.join(QStringLiteral(" "));
    }
    case kLevelColumns: break;
    }
    return {};
}

void ReportModel::setReport(ClassReport report)
{
    beginResetModel();
    report_ = std::move(report);
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(report_.pupils.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PupilRow& row = report_.pupils[static_cast<std::size_t>(index.row())];
    const int level = levelOf(index.column());
    if (level == 0) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return row.name;
        if (role == kSortRole)
            return row.name.toCaseFolded();
        return {};
    }
    const LevelCell& c = row.levels[static_cast<std::size_t>(level - 1)];
    const auto column = static_cast<LevelColumn>((index.column() - 1) % kLevelColumns);
    switch (role) {
    case Qt::DisplayRole:
        return column == Trend ? QVariant() : QVariant(CellText(c, column));
    case Qt::AccessibleTextRole:
        return CellText(c, column);
    case Qt::ToolTipRole:
        if (c.state == HistoryState::Damaged)
            return QCoreApplication::translate("zefro::report::ReportWindow",
                                               "%1 line(s) of this history file could not be read")
                .arg(c.damagedLines);
        return column == Trend && !c.trend.empty() ? QVariant(CellText(c, Trend)) : QVariant();
    case kTrendRole:
        if (column == Trend)
            return QVariant::fromValue(QList<int>(c.trend.begin(), c.trend.end()));
        return {};
    case kSortRole: {
        // Cells with nothing read sort below every figure.
        const double none = -1e9;
        switch (column) {
        case Sessions: return wasRead(c) ? c.sessions : none + static_cast<int>(c.state);
        case Best: return c.best ? c.best->percent - c.best->seconds / 1e6 : none;
        case Last: return c.last ? double(c.last->percent) : none;
        case LastFive: return c.lastFiveAverage ? *c.lastFiveAverage : none;
        case Trend: return c.trend.size() > 1 ? double(c.trend.back() - c.trend.front()) : none;
        case kLevelColumns: break;
        }
        return {};
    }
    case Qt::BackgroundRole:
        // Levels 2 and 4 shaded, so that a row reads level by level.
        if (level % 2 == 0)
            return QColor(0x00, 0x00, 0x80, 0x12);
        return {};
    case Qt::TextAlignmentRole:
        return column == Sessions && wasRead(c) && c.state == HistoryState::Kept ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                                                  : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    const int level = levelOf(section);
    if (level == 0)
        return QCoreApplication::translate("zefro::report::ReportWindow", "Pupil");
    return QCoreApplication::translate("zefro::report::ReportWindow", "Level %1\n%2")
        .arg(QString::number(level), ColumnTitle(LevelColumn((section - 1) % kLevelColumns)));
}

} // namespace zefro::report
