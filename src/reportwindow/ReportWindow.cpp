#include "reportwindow/ReportWindow.h"

#include "reportwindow/ClassSumsWindow.h"
#include "platform/TextFile.h"
#include "platform/qt/GraphWidget.h"
#include "platform/qt/LazyView.h"
#include "reportwindow/ReportGraph.h"
#include "reportwindow/ReportPrint.h"
#include "reportwindow/TrendLine.h"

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

class TrendDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        const auto trend = index.data(ReportModel::kTrendRole).value<QList<int>>();
        std::vector<qint16> values(trend.begin(), trend.end());
        const bool selected = option.state & QStyle::State_Selected;
        drawTrend(*p, option.rect, values, option.palette.color(selected ? QPalette::HighlightedText : QPalette::Link));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(64, 0));
    }
};

// Esc and Ctrl+W close the report's windows, as they close the help viewer.
void closeOnEscapeOrCtrlW(QWidget* window)
{
    for (const QKeySequence& key : {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)})
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, window, &QWidget::close);
}

} // namespace

ReportWindow::ReportWindow(DataFolder data, QString titleText, QWidget* parent, QDate today)
    : QMainWindow(parent), data_(std::move(data)), titleText_(std::move(titleText)), today_(today)
{
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(tr("%1 - Class report").arg(titleText_));
    setWindowIcon(QApplication::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    folder_ = new QLabel(central);
    folder_->setObjectName(QStringLiteral("folder"));
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(folder_);

    auto* bar = new QHBoxLayout;
    auto* filterLabel = new QLabel(tr("&Filter by name:"), central);
    filter_ = new QLineEdit(central);
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filter_);
    useRange_ = new QCheckBox(tr("&Only sessions from"), central);
    useRange_->setObjectName(QStringLiteral("useRange"));
    from_ = new QDateEdit(today_.addDays(-27), central);
    from_->setObjectName(QStringLiteral("from"));
    to_ = new QDateEdit(today_, central);
    to_->setObjectName(QStringLiteral("to"));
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
    proxy_->setSortRole(ReportModel::kSortRole);
    table_ = new QTableView(central);
    table_->setObjectName(QStringLiteral("table"));
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->setAccessibleName(tr("Class report"));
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
    connect(printPupilButton, &QPushButton::clicked, this, [this] { printPupil(); });
    connect(reloadButton, &QPushButton::clicked, this, &ReportWindow::reload);
    connect(sumsButton, &QPushButton::clicked, this, &ReportWindow::openSums);
    // A double-click, or Enter on the current cell; not the view's activated(),
    // which also comes with a double-click and, on some desktops, with one click.
    connect(table_, &QTableView::doubleClicked, this, &ReportWindow::activated);
    table_->installEventFilter(this);
    closeOnEscapeOrCtrlW(this);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &ReportWindow::print);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, filter_, [this] { filter_->setFocus(); });

    saveAs_ = [this](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, windowTitle(), QStringLiteral("class-report.csv"),
                                            QStringLiteral("CSV (*.csv)"));
    };

    reload();
    table_->resizeColumnsToContents();
    resize(1100, 600);
}

ClassSumsWindow* ReportWindow::openSums()
{
    if (!sums_) {
        sums_ = new ClassSumsWindow(data_, titleText_, this);
        sums_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        sums_->reload();
    }
    sums_->show();
    sums_->raise();
    sums_->activateWindow();
    return sums_;
}

void ReportWindow::reload()
{
    ClassReport r = ReadClassReport(data_, today_);
    const QString error = r.error;
    model_->setReport(std::move(r));
    showFolder();
    if (!error.isEmpty())
        tell(tr("The class report could not be read: %1.").arg(error));
}

void ReportWindow::showFolder()
{
    const ClassReport& r = model_->report();
    folder_->setText(tr("Folder: %1").arg(QDir::toNativeSeparators(r.folder)));
    if (!r.error.isEmpty())
        note_->setText(tr("The class report could not be read: %1.").arg(r.error));
    else if (r.pupils.empty())
        note_->setText(tr("This folder holds no pupil yet: no one has played here, or it is not the folder the drill uses."));
    else if (proxy_->rowCount() == 0)
        note_->setText(tr("No pupil's name matches the filter."));
    else
        note_->clear();
    note_->setVisible(!note_->text().isEmpty());
}

void ReportWindow::setFilter(const QString& text)
{
    if (filter_->text() != text) {
        filter_->setText(text); // comes back here through textChanged
        return;
    }
    proxy_->setNameFilter(text);
    showFolder();
}

void ReportWindow::setRange(QDate from, QDate to)
{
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
    model_->setRange(on ? from_->date() : QDate(), on ? to_->date() : QDate());
}

QString ReportWindow::rangeText() const
{
    if (!model_->hasRange())
        return {};
    const QLocale l;
    const auto day = [&l](QDate d) { return d.isValid() ? l.toString(d, QLocale::ShortFormat) : QString(); };
    return tr("Sessions from %1 to %2").arg(day(model_->rangeFrom()), day(model_->rangeTo()));
}

QString ReportWindow::selectionText() const
{
    QStringList parts;
    if (!proxy_->nameFilter().isEmpty())
        parts << tr("Names with \"%1\"").arg(filter_->text().trimmed());
    if (model_->hasRange())
        parts << rangeText();
    const int column = table_->horizontalHeader()->sortIndicatorSection();
    if (column > 0 && column < kColumns) {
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
    return PrintHeading{windowTitle(), QDir::toNativeSeparators(model_->report().folder),
                        QLocale().toString(today_, QLocale::ShortFormat), selectionText()};
}

bool ReportWindow::exportCsv()
{
    const QString path = saveAs_(this);
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    // What the window shows: its rows in its order, the cells of its range.
    const QByteArray bytes = ClassReportCsv(model_->shown(), proxy_->sourceRows());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    tell(tr("The report could not be saved as %1: %2.").arg(path, file.errorString()));
    return false;
}

bool ReportWindow::print()
{
    // The printers are the view module's; without it the print fails.
    const ViewEntries* view = View();
    const PrintHeading h = heading();
    const std::vector<int> rows = proxy_->sourceRows();
    const int pages = view ? view->printPages(this, windowTitle(), printDialog_, [&](QPagedPaintDevice& printer) {
        return PrintReport(model_->shown(), rows, printer, h);
    })
                           : 0;
    if (pages < 0)
        return false;
    if (pages > 0)
        return true;
    tell(tr("The report could not be printed."));
    return false;
}

bool ReportWindow::printPupil(int row)
{
    if (row < 0) {
        const QModelIndex current = proxy_->mapToSource(table_->currentIndex());
        row = current.isValid() ? current.row() : (proxy_->rowCount() == 1 ? proxy_->sourceRows().front() : -1);
    }
    if (row < 0 || row >= model_->rowCount()) {
        tell(tr("Choose a pupil in the table first."));
        return false;
    }
    const PupilRow& pupil = model_->shown().pupils[static_cast<std::size_t>(row)];
    const ViewEntries* view = View();
    PrintHeading h = heading();
    h.selection = rangeText(); // a pupil's page has no sort or filter
    const int pages = view ? view->printPages(this, pupil.name, printDialog_, [&](QPagedPaintDevice& printer) {
        return PrintPupil(pupil, today_, printer, h);
    })
                           : 0;
    if (pages < 0)
        return false;
    if (pages > 0)
        return true;
    tell(tr("The report could not be printed."));
    return false;
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table_->currentIndex().isValid()) {
            activated(table_->currentIndex());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ReportWindow::activated(const QModelIndex& proxyIndex)
{
    const QModelIndex index = proxy_->mapToSource(proxyIndex);
    const int level = levelOf(index.column());
    if (index.isValid() && level > 0)
        openGraph(index.row(), level);
}

QWidget* ReportWindow::openGraph(int row, int level)
{
    if (row < 0 || row >= model_->rowCount() || level < 1 || level > 4)
        return nullptr;
    const PupilRow& pupil = model_->report().pupils[static_cast<std::size_t>(row)];
    // Read again: a session may have been recorded since the report was.
    std::optional<QByteArray> bytes;
    {
        const DataLock lock(data_);
        bytes = ReadHistoryBytes(data_, pupil.stems[static_cast<std::size_t>(level - 1)]).bytes;
    }
    if (!bytes) {
        tell(tr("There is no history of %1 at level %2 to show.").arg(pupil.name, QString::number(level)));
        return nullptr;
    }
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
    connect(printGraph, &QPushButton::clicked, window, [this, graph] {
        if (graph->choosePrinter() && !graph->setDrawMode(Graph::Print))
            tell(tr("The graph could not be printed."));
    });
    closeOnEscapeOrCtrlW(window);
    window->resize(633, 461); // the graph form's size
    window->show();
    return window;
}

void ReportWindow::tell(const QString& text)
{
    if (tell_)
        tell_(text);
    else
        QMessageBox::warning(this, titleText_, text);
}

} // namespace zefro::report
