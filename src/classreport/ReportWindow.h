#pragma once
#include "platform/DataFolder.h"
#include "report/ClassReport.h"

#include <QAbstractTableModel>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QLineEdit;
class QPagedPaintDevice;
class QPrinter;
class QSortFilterProxyModel;
class QTableView;
class QPainter;

namespace zefro {

class GraphWidget;

namespace report {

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

// The class report window: the table, a filter by name, "Export CSV…" and
// "Print…". A double-click on a level's cell opens that pupil's progress
// graph of the level in a window of its own; no data file is written.
class ReportWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Asks for the CSV file's name; empty: cancelled.
    using SaveAsDialog = std::function<QString(QWidget* parent)>;
    // Shows the print dialog for PRINTER; true when the user chose to print.
    // Unset, Qt's own dialog is shown.
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

    ReportWindow(DataFolder data, QString titleText, QWidget* parent = nullptr);

    // Reads the folder again.
    void reload();
    void setFilter(const QString& text);
    bool exportCsv();
    bool print();
    // The graph of the pupil in ROW (of the model) at LEVEL; null when the
    // history cannot be shown.
    QWidget* openGraph(int row, int level);

    void setSaveAsDialog(SaveAsDialog d) { saveAs_ = std::move(d); }
    void setPrintDialog(PrintDialog d) { printDialog_ = std::move(d); }

    ReportModel* model() const { return model_; }
    QSortFilterProxyModel* proxy() const { return proxy_; }
    QTableView* table() const { return table_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activated(const QModelIndex& proxyIndex);
    void tell(const QString& text);

    DataFolder data_;
    QString titleText_;
    ReportModel* model_;
    QSortFilterProxyModel* proxy_;
    QTableView* table_;
    QLineEdit* filter_;
    SaveAsDialog saveAs_;
    PrintDialog printDialog_;
};

// Draws the report on PRINTER's pages: as many level groups across as fit
// the page, as many rows down, the header and the names on every page.
// Returns the number of pages.
int PrintReport(const ReportModel& model, QPagedPaintDevice& printer, const QString& title);

// Fills GRAPH as the graph form does from the pupil's history of LEVEL,
// read from CONTENTS (no file is touched).
void DrawHistoryGraph(GraphWidget& graph, const QString& name, int level, const HistoryContents& contents);

} // namespace report
} // namespace zefro
