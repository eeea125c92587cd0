/*
 * Builds the report window over one or more class folders and carries out its actions, from
 * filtering and printing to adding and forgetting pupils. reload reads the folders into one
 * ClassReport for ReportModel; ReportProxy sorts and filters it for the table. Export and print
 * take the proxy's row order and the model's shown cells. The methods that take a row mean a row
 * of the source model, and classOfRow_ gives its class, so reload has to refill that list together
 * with the model.
 */
#include "reportwindow/ReportWindow.h"

#include "platform/Language.h"
#include "platform/RandomSource.h"
#include "platform/TextFile.h"
#include "platform/qt/GraphWidget.h"
#include "platform/qt/LazyView.h"
#include "platform/qt/QtPrompter.h"
#include "reportwindow/ClassSumsWindow.h"
#include "reportwindow/ReportGraph.h"
#include "reportwindow/ReportPrint.h"
#include "reportwindow/TrendLine.h"
#include "school/SchoolCommands.h"
#include "users/PupilRecords.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QShortcut>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace zefro::report {

namespace {

// Draws a trend cell as a line. The base class paints the background and the selection first; as
// the model gives no display text for this column, the line has the cell to itself.
class TrendDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        const auto trend = index.data(ReportModel::kTrendRole).value<QList<int>>();
        std::vector<qint16> values(trend.begin(), trend.end());
        // On a selected cell the line takes the colour of highlighted text, so that it stands out
        // from the selection's background.
        const bool selected = option.state & QStyle::State_Selected;
        drawTrend(*p, option.rect, values, option.palette.color(selected ? QPalette::HighlightedText : QPalette::Link));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Without text the base class would ask for very little width; 64 pixels leave room for a
        // line. The height stays the base class's.
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(64, 0));
    }
};

// Esc and Ctrl+W close the report's windows, as they close the help viewer.
void closeOnEscapeOrCtrlW(QWidget* window)
{
    // The shortcuts are children of WINDOW and go with it. They call close, so the window's own
    // WA_DeleteOnClose decides whether it is then deleted.
    for (const QKeySequence& key : {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)})
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, window, &QWidget::close);
}

// A line of the teacher's commands, which are written to follow "zefro1: ",
// as the first line of a box.
QString sentence(QString text)
{
    // "cannot open the file" becomes "Cannot open the file". An empty text has no first character
    // to change.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The most skipped lines one box lists.
constexpr int kLinesInABox = 20;

} // namespace

// A single class without a name: with one class there is no class column and no question about the
// class, so the name is not shown.
ReportWindow::ReportWindow(DataFolder data, QString titleText, QWidget* parent, QDate today)
    : ReportWindow(std::vector<Class>{Class{QString(), std::move(data)}}, std::move(titleText), parent, today)
{
}

// Defined here and not in the header, because destroying a unique_ptr member needs the complete
// type it points to.
ReportWindow::~ReportWindow() = default;

// prompter_ points at the object ownPrompter_ holds, and members are initialised in the order of
// their declaration, so ownPrompter_ must be declared before prompter_.
ReportWindow::ReportWindow(std::vector<Class> classes, QString titleText, QWidget* parent, QDate today)
    : QMainWindow(parent), classes_(std::move(classes)), titleText_(std::move(titleText)), today_(today),
      ownPrompter_(std::make_unique<QtPrompter>()), prompter_(ownPrompter_.get())
{
    // With no class given, the folder of the environment is used. From here on classes_ has at
    // least one entry, which classOf, reload and addPupils count on when they take the first.
    if (classes_.empty())
        classes_.push_back(Class{QString(), DataFolder::fromEnvironment()});
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(tr("%1 - Class report").arg(titleText_));
    setWindowIcon(QApplication::windowIcon());
    // Closing only hides this window; whoever made it still owns it. The graph and sums windows
    // opened from it do delete themselves.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    folder_ = new QLabel(central);
    folder_->setObjectName(QStringLiteral("folder"));
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The two buttons that change the folder sit apart, beside its name.
    auto* folderBar = new QHBoxLayout;
    folderBar->addWidget(folder_, 1);
    auto* addButton = new QPushButton(tr("&Add pupils…"), central);
    addButton->setObjectName(QStringLiteral("addPupils"));
    addButton->setToolTip(tr("Adds every name of a class list to the pupils: a text file with one name a line, "
                             "or a CSV file with a name column"));
    auto* forgetButton = new QPushButton(tr("For&get pupil…"), central);
    forgetButton->setObjectName(QStringLiteral("forgetPupil"));
    forgetButton->setToolTip(tr("Removes the chosen pupil and all of the pupil's files from the folder, after asking"));
    folderBar->addWidget(addButton);
    folderBar->addWidget(forgetButton);
    layout->addLayout(folderBar);

    auto* bar = new QHBoxLayout;
    auto* filterLabel = new QLabel(tr("&Filter by name:"), central);
    filter_ = new QLineEdit(central);
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filter_);
    useRange_ = new QCheckBox(tr("&Only sessions from"), central);
    useRange_->setObjectName(QStringLiteral("useRange"));
    // Today and the 27 days before it make 28 days, four full weeks.
    from_ = new QDateEdit(today_.addDays(-27), central);
    from_->setObjectName(QStringLiteral("from"));
    to_ = new QDateEdit(today_, central);
    to_->setObjectName(QStringLiteral("to"));
    // Both fields start disabled to match the unticked box; rangeEdited and setRange keep the
    // three in step.
    for (QDateEdit* e : {from_, to_}) {
        e->setCalendarPopup(true);
        e->setEnabled(false);
    }
    auto* toLabel = new QLabel(tr("to"), central);
    auto* csv = new QPushButton(tr("&Export CSV…"), central);
    csv->setObjectName(QStringLiteral("exportCsv"));
    auto* printButton = new QPushButton(tr("&Print…"), central);
    printButton->setObjectName(QStringLiteral("print"));
    auto* printPupilButton = new QPushButton(tr("Print p&upil…"), central);
    printPupilButton->setObjectName(QStringLiteral("printPupil"));
    auto* sumsButton = new QPushButton(tr("&Sums…"), central);
    sumsButton->setObjectName(QStringLiteral("sums"));
    auto* reloadButton = new QPushButton(tr("&Reload"), central);
    reloadButton->setObjectName(QStringLiteral("reload"));
    bar->addWidget(filterLabel);
    bar->addWidget(filter_, 1);
    bar->addSpacing(12);
    bar->addWidget(useRange_);
    bar->addWidget(from_);
    bar->addWidget(toLabel);
    bar->addWidget(to_);
    bar->addStretch(1);
    bar->addWidget(sumsButton);
    bar->addWidget(reloadButton);
    bar->addWidget(csv);
    bar->addWidget(printButton);
    bar->addWidget(printPupilButton);
    layout->addLayout(bar);

    model_ = new ReportModel;
    model_->setParent(this);
    proxy_ = new ReportProxy(this);
    proxy_->setSourceModel(model_);
    // Figures sort by value, so 9 comes before 10. The names are compared by their display text in
    // ReportProxy::lessThan.
    proxy_->setSortRole(ReportModel::kSortRole);
    table_ = new QTableView(central);
    table_->setObjectName(QStringLiteral("table"));
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    // By name to begin with. The proxy keeps this order for the rows that reload brings in later.
    table_->sortByColumn(0, Qt::AscendingOrder);
    // Single cells and not whole rows, because the column of the chosen cell decides which level's
    // graph opens.
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->setAccessibleName(tr("Class report"));
    // Trend is the fifth column of each level, so these are the model's columns 7, 12, 17 and 22.
    for (int level = 1; level <= 4; ++level)
        table_->setItemDelegateForColumn(columnOf(level, Trend), new TrendDelegate(table_));
    layout->addWidget(table_, 1);
    note_ = new QLabel(central);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    QStringList legend;
    for (int level = 1; level <= 4; ++level)
        legend << LevelTitle(level);
    auto* key = new QLabel(legend.join(QStringLiteral(" · ")) + QLatin1Char('\n') +
                               tr("Best: percent of right answers and average seconds per sum. "
                                  "Last 5: the average of the last 5 sessions. Trend: the newest 20 sessions, 0 to 100 %."),
                           central);
    key->setObjectName(QStringLiteral("legend"));
    key->setWordWrap(true);
    layout->addWidget(key);
    setCentralWidget(central);

    connect(filter_, &QLineEdit::textChanged, this, &ReportWindow::setFilter);
    connect(useRange_, &QCheckBox::toggled, this, &ReportWindow::rangeEdited);
    connect(from_, &QDateEdit::dateChanged, this, &ReportWindow::rangeEdited);
    connect(to_, &QDateEdit::dateChanged, this, &ReportWindow::rangeEdited);
    connect(csv, &QPushButton::clicked, this, &ReportWindow::exportCsv);
    connect(printButton, &QPushButton::clicked, this, &ReportWindow::print);
    // Through a lambda, because clicked carries a bool that would convert to the row number: false
    // would mean row 0 and not the chosen pupil. The same goes for forgetPupil below.
    connect(printPupilButton, &QPushButton::clicked, this, [this] { printPupil(); });
    connect(reloadButton, &QPushButton::clicked, this, &ReportWindow::reload);
    connect(sumsButton, &QPushButton::clicked, this, &ReportWindow::openSums);
    connect(addButton, &QPushButton::clicked, this, &ReportWindow::addPupils);
    connect(forgetButton, &QPushButton::clicked, this, [this] { forgetPupil(); });
    // Connected before the first reload, so that the class column is already in its place when the
    // window first shows.
    connect(model_, &QAbstractItemModel::modelReset, this, &ReportWindow::placeClassColumn);
    // A double-click, or Enter on the current cell; not the view's activated(),
    // which also comes with a double-click and, on some desktops, with one click.
    connect(table_, &QTableView::doubleClicked, this, &ReportWindow::activated);
    table_->installEventFilter(this);
    closeOnEscapeOrCtrlW(this);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &ReportWindow::print);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, filter_, [this] { filter_->setFocus(); });

    // Held as a function, and exportCsv calls this one; an empty path means that no file was
    // chosen. openDialog_ follows the same rule for the class list.
    saveAs_ = [this](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, windowTitle(), QStringLiteral("class-report.csv"),
                                            QStringLiteral("CSV (*.csv)"));
    };
    openDialog_ = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, tr("Add pupils from a class list"), QString(),
                                            tr("Class lists (*.txt *.csv);;All files (*)"));
    };

    // Comes last, since it fills the model, writes the note and may call tell, all of which need
    // the widgets and connections made above.
    reload();
    // After the loading, so that the widths are measured on real cells.
    table_->resizeColumnsToContents();
    resize(1100, 600);
}

ClassSumsWindow* ReportWindow::openSums()
{
    // Over several classes, the sums of the chosen pupil's class.
    const Class& shown = classOf(chosenRow());
    // An open sums window belongs to one folder, so a pupil of another class needs a new one.
    // sums_ turns null when its window is deleted, here or by being closed, and the next test then
    // makes a fresh window.
    if (sums_ && sumsFolder_ != shown.data.dataRoot())
        delete sums_.data();
    if (!sums_) {
        sums_ = new ClassSumsWindow(shown.data, titleText_, this);
        sums_->setAttribute(Qt::WA_DeleteOnClose);
        sumsFolder_ = shown.data.dataRoot();
    } else {
        // The same folder: the open window is kept and its figures are read again.
        sums_->reload();
    }
    sums_->show();
    sums_->raise();
    sums_->activateWindow();
    return sums_;
}

void ReportWindow::reload()
{
    ClassReport r;
    // Emptied and refilled in the same order as the pupils, so that entry i is the class of row i.
    classOfRow_.clear();
    if (classes_.size() == 1) {
        r = ReadClassReport(classes_.front().data, today_);
        classOfRow_.assign(r.pupils.size(), 0);
    } else {
        // The classes are read one after the other into one report. A folder that fails adds its
        // name and reason to the errors, and the pupils of the others are still shown.
        QStringList folders, errors;
        r.today = today_;
        for (std::size_t c = 0; c < classes_.size(); ++c) {
            ClassReport one = ReadClassReport(classes_[c].data, today_);
            folders << one.folder;
            if (!one.error.isEmpty())
                //: A class's name and why its folder could not be read.
                errors << tr("%1: %2").arg(classes_[c].name, one.error);
            // Each row is labelled with its class and noted in classOfRow_ in the same step:
            // classes of two and three pupils give 0, 0, 1, 1, 1.
            for (PupilRow& row : one.pupils) {
                row.className = classes_[c].name;
                r.pupils.push_back(std::move(row));
                classOfRow_.push_back(static_cast<int>(c));
            }
        }
        r.folder = folders.join(QStringLiteral(", "));
        r.error = errors.join(QStringLiteral("; "));
    }
    // Copied first, because the next line moves the report into the model.
    const QString error = r.error;
    model_->setReport(std::move(r), classes_.size() > 1);
    showFolder();
    if (!error.isEmpty())
        tell(tr("The class report could not be read: %1.").arg(error));
}

void ReportWindow::showFolder()
{
    const ClassReport& r = model_->report();
    // The path's separators are changed for display alone; the report keeps them as they were
    // read.
    folder_->setText(classes_.size() > 1 ? tr("Folders: %1").arg(QDir::toNativeSeparators(r.folder))
                                         : tr("Folder: %1").arg(QDir::toNativeSeparators(r.folder)));
    // The order of the tests matters: a failed reading may leave no pupils either, and an empty
    // report also has no rows after the filter, so the more basic reason is tested first.
    if (!r.error.isEmpty())
        note_->setText(tr("The class report could not be read: %1.").arg(r.error));
    else if (r.pupils.empty() && classes_.size() > 1)
        note_->setText(tr("None of these folders holds a pupil yet: no one has played there, or they are not the folders the drill uses."));
    else if (r.pupils.empty())
        note_->setText(tr("This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses."));
    else if (proxy_->rowCount() == 0)
        note_->setText(tr("No pupil's name matches the filter."));
    else
        note_->clear();
    // Hidden when empty, so that it takes no space below the table.
    note_->setVisible(!note_->text().isEmpty());
}

void ReportWindow::setFilter(const QString& text)
{
    // Works from code and from the field alike. A text the field does not have yet is put there
    // first, and the signal calls this method again with equal texts, so the proxy is set once.
    if (filter_->text() != text) {
        filter_->setText(text); // comes back here through textChanged
        return;
    }
    proxy_->setNameFilter(text);
    // The filter may have hidden the last row or brought rows back, and the note tells of that.
    showFolder();
}

void ReportWindow::setRange(QDate from, QDate to)
{
    // Without the blockers each control changed below would call rangeEdited and set the model
    // from a half-changed range; the one call at the end does it instead.
    const QSignalBlocker a(useRange_), b(from_), c(to_);
    const bool on = from.isValid() || to.isValid();
    useRange_->setChecked(on);
    if (from.isValid())
        from_->setDate(from);
    if (to.isValid())
        to_->setDate(to);
    from_->setEnabled(on);
    to_->setEnabled(on);
    model_->setRange(from, to);
}

void ReportWindow::rangeEdited()
{
    const bool on = useRange_->isChecked();
    from_->setEnabled(on);
    to_->setEnabled(on);
    // Two invalid days stand for every session. The fields keep their dates, so ticking the box
    // again brings the same range back.
    model_->setRange(on ? from_->date() : QDate(), on ? to_->date() : QDate());
}

QString ReportWindow::rangeText() const
{
    // Taken from the model and not from the fields, so the text names the range that the cells
    // were made with.
    if (!model_->hasRange())
        return {};
    const QLocale l;
    const auto day = [&l](QDate d) { return d.isValid() ? l.toString(d, QLocale::ShortFormat) : QString(); };
    return tr("Sessions from %1 to %2").arg(day(model_->rangeFrom()), day(model_->rangeTo()));
}

QString ReportWindow::selectionText() const
{
    QStringList parts;
    // The proxy's folded filter decides whether there is one; the heading shows it as it was
    // typed.
    if (!proxy_->nameFilter().isEmpty())
        parts << tr("Names with \"%1\"").arg(filter_->text().trimmed());
    if (model_->hasRange())
        parts << rangeText();
    const int column = table_->horizontalHeader()->sortIndicatorSection();
    // Order by name, column 0, is the usual one and is not mentioned. The section is the model's
    // number and not the place on screen, so the class column is found even though it was moved to
    // the front.
    if (column > 0 && column < model_->columnCount()) {
        // A level's title has two lines; "Level 2" above "Best" becomes "Level 2 Best" here.
        const QString title =
            model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
        parts << (table_->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder
                      ? tr("Sorted by %1, lowest first").arg(title)
                      : tr("Sorted by %1, highest first").arg(title));
    }
    return parts.join(QStringLiteral(" · "));
}

PrintHeading ReportWindow::heading() const
{
    // The print day is the day the window was opened with, the same one that the last 7 days are
    // counted from.
    return PrintHeading{windowTitle(), QDir::toNativeSeparators(model_->report().folder),
                        QLocale().toString(today_, QLocale::ShortFormat), selectionText()};
}

bool ReportWindow::exportCsv()
{
    const QString path = saveAs_(this);
    if (path.isEmpty())
        return false;
    // QSaveFile writes to a temporary file, and commit puts it in place of the old one, so a
    // failed export leaves an existing file as it was.
    QSaveFile file(path);
    // What the window shows: its rows in its order, the cells of its range.
    const QByteArray bytes = classes_.size() > 1 ? ClassReportCsvWithClasses(model_->shown(), proxy_->sourceRows())
                                                 : ClassReportCsv(model_->shown(), proxy_->sourceRows());
    // Each step runs only if the one before it succeeded, and a short write counts as a failure.
    // errorString below then gives the reason.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    tell(tr("The report could not be saved as %1: %2.").arg(path, file.errorString()));
    return false;
}

bool ReportWindow::print()
{
    const PrintHeading h = heading();
    const std::vector<int> rows = proxy_->sourceRows();
    // A copy, because the class is added to the names for the paper alone, as in "Ana (4b)". The
    // row numbers fit the copy as well.
    ClassReport shown = model_->shown();
    if (classes_.size() > 1)
        for (PupilRow& row : shown.pupils)
            //: A pupil's name and class on the printed report of several classes.
            row.name = tr("%1 (%2)").arg(row.name, row.className);
    // The lambda refers to local variables of this method, so the painting has to be over when
    // printThrough returns.
    return printThrough(windowTitle(), [&](QPagedPaintDevice& printer) { return PrintReport(shown, rows, printer, h); });
}

bool ReportWindow::printThrough(const QString& name, const std::function<int(QPagedPaintDevice&)>& paint)
{
    // The printers are the view module's; without it the print fails.
    const ViewEntries* view = View();
    const int pages = view ? view->printPages(this, name, printDialog_, paint) : 0;
    // A negative count ends without a message, 0 is reported as a failure, and a positive count is
    // the pages printed.
    if (pages < 0)
        return false;
    if (pages > 0)
        return true;
    tell(tr("The report could not be printed."));
    return false;
}

int ReportWindow::chosenRow() const
{
    // The current cell counts in the order shown and is mapped back to the model's row. With no
    // current cell, the one pupil left by a filter is taken as chosen; otherwise the result is -1.
    const QModelIndex current = proxy_->mapToSource(table_->currentIndex());
    return current.isValid() ? current.row() : (proxy_->rowCount() == 1 ? proxy_->sourceRows().front() : -1);
}

int ReportWindow::pupilRow(int row)
{
    // A negative ROW stands for the chosen pupil. Whoever gets -1 back can simply stop, as the
    // user has been told already.
    if (row < 0)
        row = chosenRow();
    if (row >= 0 && row < model_->rowCount())
        return row;
    tell(tr("Choose a pupil in the table first."));
    return -1;
}

const ReportWindow::Class& ReportWindow::classOf(int row) const
{
    // A row that is -1 or out of range falls back on the first class, so openSums works with no
    // pupil chosen.
    const std::size_t c = row >= 0 && std::size_t(row) < classOfRow_.size() ? std::size_t(classOfRow_[std::size_t(row)]) : 0;
    return classes_[c];
}

bool ReportWindow::printPupil(int row)
{
    row = pupilRow(row);
    if (row < 0)
        return false;
    // The shown row, so the page has the figures of the date range.
    const PupilRow& pupil = model_->shown().pupils[static_cast<std::size_t>(row)];
    PrintHeading h = heading();
    h.selection = rangeText(); // a pupil's page has no sort or filter
    // heading gives all the folders joined together; a pupil's page names the one the pupil is in.
    h.folder = QDir::toNativeSeparators(classOf(row).data.dataRoot());
    return printThrough(pupil.name, [&](QPagedPaintDevice& printer) { return PrintPupil(pupil, today_, printer, h); });
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter are two keys. The true result keeps the table from
        // handling the key as well; without a current cell the key goes on as usual.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table_->currentIndex().isValid()) {
            activated(table_->currentIndex());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ReportWindow::activated(const QModelIndex& proxyIndex)
{
    // Sorting and filtering change the row numbers, so the index is mapped back before its row is
    // used.
    const QModelIndex index = proxy_->mapToSource(proxyIndex);
    const int level = levelOf(index.column());
    // The pupil's own columns have level 0 and open nothing. The class column comes out as level
    // 5, which openGraph turns down.
    if (index.isValid() && level > 0)
        openGraph(index.row(), level);
}

QWidget* ReportWindow::openGraph(int row, int level)
{
    if (row < 0 || row >= model_->rowCount() || level < 1 || level > 4)
        return nullptr;
    // From the whole report: the graph draws the full history, whatever date range the table has.
    const PupilRow& pupil = model_->report().pupils[static_cast<std::size_t>(row)];
    // Read again: a session may have been recorded since the report was.
    std::optional<QByteArray> bytes;
    {
        const DataFolder& data = classOf(row).data;
        // Held for the reading alone: the block ends before a message or the window appears, so
        // the folder is not kept locked meanwhile. The lock needs its name, as an unnamed one
        // would be released at once.
        const DataLock lock(data);
        bytes = ReadHistoryBytes(data, pupil.stems[static_cast<std::size_t>(level - 1)]).bytes;
    }
    if (!bytes) {
        tell(tr("There is no history of %1 at level %2 to show.").arg(pupil.name, QString::number(level)));
        return nullptr;
    }
    // A window of its own, yet a child of this one: it is deleted when closed, or together with
    // the report window at the latest.
    auto* window = new QWidget(this, Qt::Window);
    window->setObjectName(QStringLiteral("ReportGraph"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    //: The title of a pupil's graph window: the program, the pupil, the level.
    window->setWindowTitle(tr("%1 - %2, %3").arg(titleText_, pupil.name, LevelTitle(level)));
    window->setWindowIcon(windowIcon());
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    GraphWidget* graph = NewGraphWidget(window);
    graph->setObjectName(QStringLiteral("Graph1"));
    layout->addWidget(graph);
    DrawHistoryGraph(*graph, pupil.name, level, ParseHistory(textfile::decode(*bytes)));
    if (printDialog_)
        graph->setPrintDialog(printDialog_);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 6);
    buttons->addStretch(1);
    auto* printGraph = new QPushButton(tr("&Print…"), window);
    printGraph->setObjectName(QStringLiteral("print"));
    buttons->addWidget(printGraph);
    layout->addLayout(buttons);
    // With the graph's window as its context, the connection ends when that window is deleted, so
    // the lambda does not run with a graph that is gone. No message follows when choosePrinter
    // gives false; a failed drawing is reported.
    connect(printGraph, &QPushButton::clicked, window, [this, graph] {
        if (graph->choosePrinter() && !graph->setDrawMode(Graph::Print))
            tell(tr("The graph could not be printed."));
    });
    closeOnEscapeOrCtrlW(window);
    window->resize(633, 461); // the graph form's size
    window->show();
    return window;
}

// Moves the column on screen only. Its number in the model stays 23, so levelOf, classColumn and
// the delegates are not affected. moveSection wants places on screen, hence visualIndex.
void ReportWindow::placeClassColumn()
{
    // Where the CSV has it: first. A reset of the model forgets the move.
    if (const int column = model_->classColumn(); column >= 0)
        table_->horizontalHeader()->moveSection(table_->horizontalHeader()->visualIndex(column), 0);
}

bool ReportWindow::addPupils()
{
    // With a single class the first entry is the answer, and no question is asked.
    std::size_t c = 0;
    if (classes_.size() > 1) {
        QStringList names;
        for (const Class& k : classes_)
            names << k.name;
        const int row = chosenRow();
        // Suggests the chosen pupil's class, or the first one when no pupil is chosen.
        const QString answer =
            prompter_->input(tr("Add the pupils to which class? (%1)").arg(names.join(ListSeparator())), titleText_,
                             row >= 0 ? classOf(row).name : classes_.front().name)
                .trimmed();
        if (answer.isEmpty())
            return false;
        // The name must match one of the list exactly, upper and lower case included. Its place in
        // the list is also its place in classes_.
        const qsizetype i = names.indexOf(answer);
        if (i < 0) {
            prompter_->message(tr("There is no class called \"%1\" in this report.").arg(answer), titleText_, Buttons::Ok,
                               Icon::Exclamation);
            return false;
        }
        c = std::size_t(i);
    }
    const QString path = openDialog_(this);
    if (path.isEmpty())
        return false;
    QString why;
    // Read in full before the folder is touched, so a list that cannot be read changes nothing;
    // WHY then holds the reason.
    const std::optional<QByteArray> list = school::ReadNamedFile(path, &why);
    if (!list) {
        prompter_->message(sentence(why) + QLatin1Char('.'), titleText_, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    MtRandomSource random;
    const PupilOutcome out = AddPupils(classes_[c].data, random, *list);
    // Some pupils may have been added even when an error is reported too, so this looks at the
    // list of those added and not at out.ok.
    if (!out.report.isEmpty())
        reload();
    QStringList lines;
    // An error takes the place of the count as the first line; the skipped lines follow in both
    // cases.
    if (!out.error.isEmpty())
        lines << sentence(out.error) + QLatin1Char('.');
    else
        lines << EnglishPlural(tr("%n pupil(s) added.", nullptr, int(out.report.size())), int(out.report.size()));
    if (!out.skipped.isEmpty()) {
        lines << QString() << tr("Not added:");
        // Keeps the box to a readable height: of 25 skipped lines it lists 20 and adds that there
        // are 5 more.
        lines << out.skipped.mid(0, kLinesInABox);
        const int more = int(out.skipped.size()) - kLinesInABox;
        if (more > 0)
            lines << EnglishPlural(tr("… and %n more line(s).", nullptr, more), more);
    }
    prompter_->message(lines.join(QLatin1Char('\n')), titleText_, Buttons::Ok, out.ok ? Icon::Information : Icon::Exclamation);
    return out.ok;
}

bool ReportWindow::forgetPupil(int row)
{
    row = pupilRow(row);
    if (row < 0)
        return false;
    const PupilRow& pupil = model_->report().pupils[static_cast<std::size_t>(row)];
    // A copy of its own: the reload further down replaces the rows, and PUPIL must not be used
    // after it.
    const QString name = pupil.name;
    const QString question =
        (classes_.size() > 1 ? tr("Forget %1 of class %2 for good?").arg(name, pupil.className)
                             : tr("Forget %1 for good?").arg(name)) +
        QStringLiteral("\n\n") +
        tr("This removes %1 from the list of pupils and deletes the pupil's histories and answer records of every "
           "level, the pupil's rows in the top three lists and any result kept for later. It cannot be undone.")
            .arg(name);
    // Anything but a clear Yes leaves the folder as it is.
    if (prompter_->message(question, titleText_, Buttons::NoYes, Icon::Exclamation) != Answer::Yes)
        return false;
    const DataFolder& data = classOf(row).data;
    // The top three's placeholder row carries the day as the drill writes it.
    const PupilOutcome out = ForgetPupil(data, name, QLocale::system().toString(today_, QLocale::ShortFormat));
    // Also after a failure, so that the table shows what is in the folder now.
    reload();
    if (!out.ok)
        prompter_->message(sentence(out.error) + QLatin1Char('.'), titleText_, Buttons::Ok, Icon::Exclamation);
    return out.ok;
}

void ReportWindow::tell(const QString& text)
{
    // When tell_ is set it gets the text in place of the message box, and nothing waits for the
    // user.
    if (tell_)
        tell_(text);
    else
        QMessageBox::warning(this, titleText_, text);
}

} // namespace zefro::report
