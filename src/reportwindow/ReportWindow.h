#pragma once
#include "platform/DataFolder.h"
#include "platform/Prompter.h"
#include "report/ClassReport.h"
#include "reportwindow/ReportModel.h"
#include "reportwindow/ReportPrint.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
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
// written but by "Add pupils…" and "Forget pupil…", which do what
// --add-pupils and --forget do.
//
// Over several folders (one class each), a class column names each pupil's.
class ReportWindow final : public QMainWindow {
    Q_OBJECT
public:
    struct Class {
        QString name; // the folder's own name, as the column shows it
        DataFolder data;
    };
    // Asks for the CSV file's name; empty: cancelled.
    using SaveAsDialog = std::function<QString(QWidget* parent)>;
    // Shows the print dialog for PRINTER; true when the user chose to print.
    // Unset, Qt's own dialog is shown.
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

    ReportWindow(DataFolder data, QString titleText, QWidget* parent = nullptr, QDate today = QDate::currentDate());
    ReportWindow(std::vector<Class> classes, QString titleText, QWidget* parent = nullptr,
                 QDate today = QDate::currentDate());
    ~ReportWindow() override;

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
    // Asks for a class list (and, over several classes, the class) and adds
    // its names; one box tells what was added and what was skipped. False
    // when cancelled or when anything was skipped or refused.
    bool addPupils();
    // Asks whether to forget the pupil in ROW (of the model; the current row
    // when -1) and does. False when cancelled or refused.
    bool forgetPupil(int row = -1);

    // Shows a message to the teacher; unset, a warning box.
    using Tell = std::function<void(const QString& text)>;

    void setSaveAsDialog(SaveAsDialog d) { saveAs_ = std::move(d); }
    void setTell(Tell t) { tell_ = std::move(t); }
    void setPrintDialog(PrintDialog d) { printDialog_ = std::move(d); }
    // Asks for the class list to open; empty: cancelled.
    using OpenDialog = std::function<QString(QWidget* parent)>;
    void setOpenDialog(OpenDialog d) { openDialog_ = std::move(d); }
    // The questions and boxes of Add pupils and Forget pupil; unset, Qt's.
    void setPrompter(Prompter& p) { prompter_ = &p; }

    const std::vector<Class>& classes() const { return classes_; }

    ReportModel* model() const { return model_; }
    ReportProxy* proxy() const { return proxy_; }
    QTableView* table() const { return table_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activated(const QModelIndex& proxyIndex);
    void tell(const QString& text);
    // PAINT through the print dialog for a document called NAME; a failure
    // is told, a cancelled dialog is not.
    bool printThrough(const QString& name, const std::function<int(QPagedPaintDevice&)>& paint);
    void rangeEdited();
    void showFolder();
    // What the sort, the filter and the range leave, in words; empty: all.
    QString selectionText() const;
    QString rangeText() const;
    PrintHeading heading() const;
    // The row of the model the teacher means: the current one, else the only
    // one shown; -1 when none.
    int chosenRow() const;
    // ROW when it is a row of the model, else the chosen one; -1, and the
    // teacher told to choose, when there is none.
    int pupilRow(int row);
    // The class of the pupil in ROW of the model.
    const Class& classOf(int row) const;
    void placeClassColumn();

    std::vector<Class> classes_;
    std::vector<int> classOfRow_;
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
    OpenDialog openDialog_;
    std::unique_ptr<Prompter> ownPrompter_;
    Prompter* prompter_;
    PrintDialog printDialog_;
    Tell tell_;
    QPointer<ClassSumsWindow> sums_;
    QString sumsFolder_; // the folder sums_ shows
};

} // namespace report
} // namespace zefro
