#pragma once
#include "report/ClassReport.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QSortFilterProxyModel>
#include <QString>

namespace zefro::report {

// Columns: the pupil's (name, last session, sessions of the last 7 days),
// then five per level.
enum PupilColumn { Name, LastSession, LastWeek, kPupilColumns };
enum LevelColumn { Sessions, Best, Last, LastFive, Trend, kLevelColumns };
inline constexpr int kColumns = kPupilColumns + 4 * kLevelColumns;
inline int columnOf(int level, LevelColumn c) { return kPupilColumns + (level - 1) * kLevelColumns + c; }
// The level (1..4) of COLUMN, 0 for the pupil's own columns.
inline int levelOf(int column) { return column < kPupilColumns ? 0 : (column - kPupilColumns) / kLevelColumns + 1; }
inline LevelColumn levelColumnOf(int column) { return LevelColumn((column - kPupilColumns) % kLevelColumns); }

// The rows of a class report. Qt::DisplayRole gives the text, kSortRole a
// value that sorts as a teacher expects (numbers as numbers, days as days,
// nothing read after every figure), kTrendRole the percents of the trend.
// With a date range set, the level cells count only the sessions of it.
class ReportModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kTrendRole = Qt::UserRole + 1;

    // With CLASSCOLUMN, one more column after the others names each pupil's
    // class (PupilRow::className): the report holds several.
    void setReport(ClassReport report, bool classColumn = false);
    // The class column, or -1.
    int classColumn() const { return classColumn_ ? kColumns : -1; }
    const ClassReport& report() const { return report_; }
    // The report as the window shows it: the cells of the date range.
    const ClassReport& shown() const { return shown_; }
    // Only the sessions from FROM to TO; two invalid days: every session.
    void setRange(QDate from, QDate to);
    QDate rangeFrom() const { return from_; }
    QDate rangeTo() const { return to_; }
    bool hasRange() const { return from_.isValid() || to_.isValid(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void rebuild();
    ClassReport report_;
    ClassReport shown_;
    QDate from_, to_;
    bool classColumn_ = false;
};

// Sorts the names by the language's collation and filters them by name
// with case and accents ignored.
class ReportProxy final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setNameFilter(const QString& text);
    QString nameFilter() const { return filter_; }
    // The rows of the source model in the order shown.
    std::vector<int> sourceRows() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString filter_; // folded
};

// TEXT without case and accents: "Lucía" and "LUCIA" fold alike.
QString FoldForSearch(const QString& text);

// The text of one cell, as the window and the printout show it.
QString CellText(const LevelCell& cell, LevelColumn column);
// A day as the window shows it; a stored date it could not place is shown
// as stored, marked.
QString DayText(QDate day, const QString& stored);

// The title of a level's column, and what it means, translated.
QString ColumnTitle(LevelColumn column);
QString ColumnTip(LevelColumn column);
// "Level 1: one-digit sums", translated.
QString LevelTitle(int level);

} // namespace zefro::report
