#include "reportwindow/ReportWindow.h"

#include "platform/TextFile.h"
#include "platform/qt/GraphWidget.h"
#include "platform/qt/LazyView.h"
#include "reportwindow/ReportGraph.h"
#include "reportwindow/ReportPrint.h"
#include "reportwindow/TrendLine.h"

#include <QApplication>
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
#include <QSortFilterProxyModel>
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

ReportWindow::ReportWindow(DataFolder data, QString titleText, QWidget* parent)
    : QMainWindow(parent), data_(std::move(data)), titleText_(std::move(titleText))
{
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(tr("%1 - Class report").arg(titleText_));
    setWindowIcon(QApplication::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* bar = new QHBoxLayout;
    auto* filterLabel = new QLabel(tr("&Filter by name:"), central);
    filter_ = new QLineEdit(central);
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filter_);
    auto* csv = new QPushButton(tr("&Export CSV…"), central);
    csv->setObjectName(QStringLiteral("exportCsv"));
    auto* printButton = new QPushButton(tr("&Print…"), central);
    printButton->setObjectName(QStringLiteral("print"));
    auto* reloadButton = new QPushButton(tr("&Reload"), central);
    reloadButton->setObjectName(QStringLiteral("reload"));
    bar->addWidget(filterLabel);
    bar->addWidget(filter_, 1);
    bar->addStretch(1);
    bar->addWidget(reloadButton);
    bar->addWidget(csv);
    bar->addWidget(printButton);
    layout->addLayout(bar);

    model_ = new ReportModel;
    model_->setParent(this);
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(ReportModel::kSortRole);
    proxy_->setFilterKeyColumn(0);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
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
    setCentralWidget(central);

    connect(filter_, &QLineEdit::textChanged, this, &ReportWindow::setFilter);
    connect(csv, &QPushButton::clicked, this, &ReportWindow::exportCsv);
    connect(printButton, &QPushButton::clicked, this, &ReportWindow::print);
    connect(reloadButton, &QPushButton::clicked, this, &ReportWindow::reload);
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

void ReportWindow::reload()
{
    ClassReport r = ReadClassReport(data_);
    const QString error = r.error;
    model_->setReport(std::move(r));
    if (!error.isEmpty())
        tell(tr("The class report could not be read: %1.").arg(error));
}

void ReportWindow::setFilter(const QString& text)
{
    if (filter_->text() != text)
        filter_->setText(text); // comes back here through textChanged
    else
        proxy_->setFilterFixedString(text);
}

bool ReportWindow::print()
{
    // The printers are the view module's; without it the print fails.
    const ViewEntries* view = View();
    const int pages = view ? view->printPages(this, windowTitle(), printDialog_, [this](QPagedPaintDevice& printer) {
        return PrintReport(*model_, printer, windowTitle());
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
    window->setWindowTitle(titleText_);
    window->setWindowIcon(windowIcon());
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    GraphWidget* graph = NewGraphWidget(window);
    graph->setObjectName(QStringLiteral("Graph1"));
    layout->addWidget(graph);
    DrawHistoryGraph(*graph, pupil.name, level, ParseHistory(textfile::decode(*bytes)));
    closeOnEscapeOrCtrlW(window);
    window->resize(633, 461); // the graph form's size
    window->show();
    return window;
}

void ReportWindow::tell(const QString& text)
{
    QMessageBox::warning(this, titleText_, text);
}

} // namespace zefro::report
