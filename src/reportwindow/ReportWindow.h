#pragma once
#include "platform/DataFolder.h"
#include "report/ClassReport.h"
#include "reportwindow/ReportModel.h"
#include "reportwindow/ReportPrint.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPrinter;
class QTableView;

namespace zefro {

class GraphWidget;

namespace report {

class ClassSumsWindow;

// The class report window: the folder it read, the table, a filter by name
// and one by a date range, "Export CSV…", "Print…" (the class, as shown),
// "Print pupil…" (a page of the current pupil) and "Sums…" (the class's
// sums). A double-click on a level's cell opens that pupil's progress graph
// of the level in a window of its own, which can print it; no data file is
// written.
class ReportWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Asks for the CSV file's name; empty: cancelled.
    using SaveAsDialog = std::function<QString(QWidget* parent)>;
    // Shows the print dialog for PRINTER; true when the user chose to print.
    // Unset, Qt's own dialog is shown.
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

    ReportWindow(DataFolder data, QString titleText, QWidget* parent = nullptr, QDate today = QDate::currentDate());

    // Reads the folder again.
    void reload();
    void setFilter(const QString& text);
    // Only the sessions from FROM to TO; two invalid days: every session.
    void setRange(QDate from, QDate to);
    bool exportCsv();
    bool print();
    // A page of the pupil in ROW (of the model); the current row when -1.
    bool printPupil(int row = -1);
    // The graph of the pupil in ROW (of the model) at LEVEL; null when the
    // history cannot be shown.
    QWidget* openGraph(int row, int level);
    // The class's table of sums, in a window of its own ("Sums…").
    ClassSumsWindow* openSums();

    // Shows a message to the teacher; unset, a warning box.
    using Tell = std::function<void(const QString& text)>;

    void setSaveAsDialog(SaveAsDialog d) { saveAs_ = std::move(d); }
    void setTell(Tell t) { tell_ = std::move(t); }
    void setPrintDialog(PrintDialog d) { printDialog_ = std::move(d); }

    ReportModel* model() const { return model_; }
    ReportProxy* proxy() const { return proxy_; }
    QTableView* table() const { return table_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activated(const QModelIndex& proxyIndex);
    void tell(const QString& text);
    void rangeEdited();
    void showFolder();
    // What the sort, the filter and the range leave, in words; empty: all.
    QString selectionText() const;
    QString rangeText() const;
    PrintHeading heading() const;

    DataFolder data_;
    QString titleText_;
    QDate today_;
    ReportModel* model_;
    ReportProxy* proxy_;
    QTableView* table_;
    QLineEdit* filter_;
    QLabel* folder_;
    QLabel* note_;
    QCheckBox* useRange_;
    QDateEdit* from_;
    QDateEdit* to_;
    SaveAsDialog saveAs_;
    PrintDialog printDialog_;
    Tell tell_;
    QPointer<ClassSumsWindow> sums_;
};

} // namespace report
} // namespace zefro
