#pragma once
#include "report/ClassReport.h"

#include <QAbstractTableModel>
#include <QString>

namespace zefro::report {

// Columns: the name, then five per level.
enum LevelColumn { Sessions, Best, Last, LastFive, Trend, kLevelColumns };
inline constexpr int kColumns = 1 + 4 * kLevelColumns;
inline int columnOf(int level, LevelColumn c) { return 1 + (level - 1) * kLevelColumns + c; }
// The level (1..4) of COLUMN, 0 for the name.
inline int levelOf(int column) { return column < 1 ? 0 : (column - 1) / kLevelColumns + 1; }

// The rows of a class report. Qt::DisplayRole gives the text, kSortRole a
// value that sorts as a teacher expects (numbers as numbers, nothing read
// after every figure), kTrendRole the percents of the trend.
class ReportModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kTrendRole = Qt::UserRole + 1;

    void setReport(ClassReport report);
    const ClassReport& report() const { return report_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ClassReport report_;
};

// The text of one cell, as the window and the printout show it.
QString CellText(const LevelCell& cell, LevelColumn column);

// The title of a level's column, translated.
QString ColumnTitle(LevelColumn column);

} // namespace zefro::report
