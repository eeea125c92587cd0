#pragma once
#include "platform/DataFolder.h"
#include "report/ClassReport.h"
#include "reportwindow/ReportModel.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QLineEdit;
class QPrinter;
class QSortFilterProxyModel;
class QTableView;

namespace zefro {

class GraphWidget;

namespace report {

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

} // namespace report
} // namespace zefro
