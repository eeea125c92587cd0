/*
 * Shows the class report as a table that can be sorted and filtered, exports it as CSV, prints it
 * and opens progress graphs. One model holds the report, and the table, the export and the
 * printout all draw on it. Sorting and filtering happen in a proxy between model and table, so the
 * export and the printout keep the report's own order and all its pupils. A row of the table must
 * therefore be mapped back to the model before a pupil is looked up. A graph does not use the
 * model's figures but reads the history again under the data lock.
 */
#include "classreport/ReportWindow.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/qt/LazyView.h"
#include "shell/ProgramGraph.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace zefro::report {

namespace {

// A damaged history still carries a session count, so it sorts by that number among the intact
// ones.
bool wasRead(const LevelCell& c) { return c.state == HistoryState::Kept || c.state == HistoryState::Damaged; }

QString percentText(double p) { return QString::number(p, 'f', 0) + QStringLiteral(" %"); }

// Draws a cell's trend as a line over the percents 0 to 100, the newest
// point marked.
void drawTrend(QPainter& p, const QRectF& cell, const std::vector<qint16>& trend, const QColor& colour)
{
    // The code below indexes the first point and size() - 1, which would wrap round to a huge
    // index on an empty trend.
    if (trend.empty())
        return;
    const QRectF r = cell.adjusted(4, 3, -4, -3);
    const auto at = [&](std::size_t i) {
        // A single point sits in the middle, which also avoids a division by zero. With five
        // points over a width of 100, the third (i = 2) falls at left + 100 * 2 / 4 = left + 50.
        const double x = trend.size() == 1 ? r.center().x() : r.left() + r.width() * double(i) / double(trend.size() - 1);
        // Y grows downwards, so the height is taken off the bottom: 75 percent in a height of 20
        // lies 15 above it. Percents outside 0 to 100 are held at the edge and cannot run into the
        // neighbouring rows.
        return QPointF(x, r.bottom() - r.height() * std::clamp<double>(trend[i], 0, 100) / 100.0);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, std::max(1.0, r.height() / 12)));
    QPainterPath line(at(0));
    for (std::size_t i = 1; i < trend.size(); ++i)
        line.lineTo(at(i));
    p.drawPath(line);
    p.setBrush(colour);
    const double dot = std::max(1.5, r.height() / 8);
    p.drawEllipse(at(trend.size() - 1), dot, dot);
    p.restore();
}

class TrendDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class paints background and selection first; called after drawTrend it would
        // cover the line.
        QStyledItemDelegate::paint(p, option, index);
        const auto trend = index.data(ReportModel::kTrendRole).value<QList<int>>();
        std::vector<qint16> values(trend.begin(), trend.end());
        const bool selected = option.state & QStyle::State_Selected;
        drawTrend(*p, option.rect, values, option.palette.color(selected ? QPalette::HighlightedText : QPalette::Link));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The column has no display text to ask for room, so resizeColumnsToContents() relies on
        // this least width of 64.
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(64, 0));
    }
};

// Esc and Ctrl+W close the report's windows, as they close the help viewer.
void closeOnEscapeOrCtrlW(QWidget* window)
{
    for (const QKeySequence& key : {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)})
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, window, &QWidget::close);
}

//: The five columns of each level in the class report.
const char* const kColumnTitles[kLevelColumns] = {
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Sessions"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Best"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Last"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Last 5"),
    QT_TRANSLATE_NOOP("zefro::report::ReportWindow", "Trend")};

} // namespace

QString CellText(const LevelCell& c, LevelColumn column)
{
    switch (column) {
    case Sessions:
        switch (c.state) {
        case HistoryState::Kept: return QString::number(c.sessions);
        // The number is the count of sessions, not of damaged lines; those are given in the
        // tooltip.
        case HistoryState::Damaged: return ReportWindow::tr("%1 damaged").arg(c.sessions);
        //: No history file: the pupil has no sessions at this level.
        case HistoryState::Missing: return ReportWindow::tr("none");
        case HistoryState::Unreadable: return ReportWindow::tr("unreadable");
        case HistoryState::NoName: return ReportWindow::tr("bad name");
        }
        return {};
    case Best:
        return c.best ? percentText(c.best->percent) + QStringLiteral(" ") + num::fixed2(c.best->seconds) + QStringLiteral(" s")
                      : QString();
    case Last:
        return c.last ? percentText(c.last->percent) + QStringLiteral(" ") + c.last->date : QString();
    case LastFive:
        return c.lastFiveAverage ? percentText(*c.lastFiveAverage) : QString();
    // The trend in words, such as "60 75 90", for the accessible text and the tooltip, since the
    // cell itself shows a drawn line.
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
    // The reset makes the proxy and the table drop their row mapping and indexes, which would
    // otherwise still refer to the old pupils.
    beginResetModel();
    report_ = std::move(report);
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a flat table have no children.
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
        // Folded because the proxy compares strings with case by default, which would put every
        // capital letter before the small ones.
        if (role == kSortRole)
            return row.name.toCaseFolded();
        return {};
    }
    const LevelCell& c = row.levels[static_cast<std::size_t>(level - 1)];
    // Column 8, for example: levelOf gives 7 / 5 + 1 = 2 and 7 % 5 = 2 is Last, so the cell is the
    // last session of level 2.
    const auto column = static_cast<LevelColumn>((index.column() - 1) % kLevelColumns);
    switch (role) {
    case Qt::DisplayRole:
        // No display text for the trend: the delegate draws its line in the same rectangle, and a
        // text would lie beneath it.
        return column == Trend ? QVariant() : QVariant(CellText(c, column));
    case Qt::AccessibleTextRole:
        return CellText(c, column);
    case Qt::ToolTipRole:
        if (c.state == HistoryState::Damaged)
            return ReportWindow::tr("%1 line(s) of this history file could not be read").arg(c.damagedLines);
        return column == Trend && !c.trend.empty() ? QVariant(CellText(c, Trend)) : QVariant();
    case kTrendRole:
        // The delegate and PrintReport both ask for a QList<int>, so the type stored here must
        // stay the same as theirs.
        if (column == Trend)
            return QVariant::fromValue(QList<int>(c.trend.begin(), c.trend.end()));
        return {};
    case kSortRole: {
        // Cells with nothing read sort below every figure.
        const double none = -1e9;
        switch (column) {
        // Adding the state to the low value keeps unread cells grouped by their reason, still far
        // below a count of 0.
        case Sessions: return wasRead(c) ? c.sessions : none + static_cast<int>(c.state);
        // The seconds only break ties: 90 percent in 40 s gives 89.99996 and in 60 s 89.99994, so
        // the faster of two equal results ranks higher.
        case Best: return c.best ? c.best->percent - c.best->seconds / 1e6 : none;
        case Last: return c.last ? double(c.last->percent) : none;
        case LastFive: return c.lastFiveAverage ? *c.lastFiveAverage : none;
        // Sorts by the change from the oldest point to the newest: 60, 80, 75 gives 15, and a fall
        // gives a negative number. A single point shows no change and sorts with the empty cells.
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
        return ReportWindow::tr("Pupil");
    // Section 8 reads "Level 2" above "Last". kColumnTitles only marks its texts for translation;
    // the lookup happens here, at run time, in the language then in use.
    return ReportWindow::tr("Level %1\n%2")
        .arg(QString::number(level), ReportWindow::tr(kColumnTitles[(section - 1) % kLevelColumns]));
}

ReportWindow::ReportWindow(DataFolder data, QString titleText, QWidget* parent)
    : QMainWindow(parent), data_(std::move(data)), titleText_(std::move(titleText))
{
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(tr("%1 - Class report").arg(titleText_));
    setWindowIcon(QApplication::windowIcon());
    // The window belongs to its creator; RunReportWindow keeps it on the stack, where a delete on
    // closing would be fatal.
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
    // Without this role the proxy would compare the display texts, and "100 %" would come before
    // "9 %".
    proxy_->setSortRole(ReportModel::kSortRole);
    proxy_->setFilterKeyColumn(0);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    table_ = new QTableView(central);
    table_->setObjectName(QStringLiteral("table"));
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(0, Qt::AscendingOrder);
    // Single cells rather than whole rows, because the column of the current cell decides which
    // level's graph opens.
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->setAccessibleName(tr("Class report"));
    // The view does not take ownership of a column's delegate, so each gets the table as its
    // parent and is deleted with it.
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

    // exportCsv calls saveAs_ without testing it, so it needs a working function from the start;
    // setSaveAsDialog may replace it later.
    saveAs_ = [this](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, windowTitle(), QStringLiteral("class-report.csv"),
                                            QStringLiteral("CSV (*.csv)"));
    };

    // Comes after model, proxy and table are joined, because it fills the model and may put up a
    // message box. The columns are sized afterwards, when there are texts to measure.
    reload();
    table_->resizeColumnsToContents();
    resize(1100, 600);
}

void ReportWindow::reload()
{
    ClassReport r = ReadClassReport(data_);
    // Copied out first, as the report is moved into the model on the next line. The model takes
    // the new report even when there is an error, so the table no longer shows the old rows behind
    // the message.
    const QString error = r.error;
    model_->setReport(std::move(r));
    if (!error.isEmpty())
        tell(tr("The class report could not be read: %1.").arg(error));
}

// Serves both the line edit's signal and direct callers. A text that differs from the line edit's
// is put there first; the nested call then finds the two equal and sets the filter, so the
// recursion ends after one turn. The filter is a fixed string, so a dot or bracket in a name
// matches only itself.
void ReportWindow::setFilter(const QString& text)
{
    if (filter_->text() != text)
        filter_->setText(text); // comes back here through textChanged
    else
        proxy_->setFilterFixedString(text);
}

bool ReportWindow::exportCsv()
{
    const QString path = saveAs_(this);
    if (path.isEmpty())
        return false;
    QString why;
    QSaveFile file(path);
    const QByteArray bytes = ClassReportCsv(model_->report());
    // QSaveFile writes to a temporary file, and only commit() puts it in place of the old one.
    // Since commit() is reached only after a complete write, a failure on the way leaves an
    // existing file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    tell(tr("The report could not be saved as %1: %2.").arg(path, file.errorString()));
    return false;
}

bool ReportWindow::print()
{
    // The printers are the view module's; without it the print fails.
    const ViewEntries* view = View();
    const int pages = view ? view->printPages(this, windowTitle(), printDialog_, [this](QPagedPaintDevice& printer) {
        return PrintReport(*model_, printer, windowTitle());
    })
                           : 0;
    // A negative result ends without a message and a positive one is success. Zero is reported to
    // the user, and it is also what a missing view module gives.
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
        // Key_Return is the main key and Key_Enter the one on the keypad. Without a current cell,
        // the key goes on to the table like any other.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table_->currentIndex().isValid()) {
            activated(table_->currentIndex());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ReportWindow::activated(const QModelIndex& proxyIndex)
{
    // The view hands out proxy indexes, while openGraph counts the model's rows: with a filter
    // set, row 0 of the table may be row 40 of the model.
    const QModelIndex index = proxy_->mapToSource(proxyIndex);
    // An invalid index has column -1, for which levelOf gives 0, as it does for the name column;
    // neither opens a graph.
    const int level = levelOf(index.column());
    if (index.isValid() && level > 0)
        openGraph(index.row(), level);
}

QWidget* ReportWindow::openGraph(int row, int level)
{
    // Checked before the casts to std::size_t below, which would turn -1 into a huge index.
    if (row < 0 || row >= model_->rowCount() || level < 1 || level > 4)
        return nullptr;
    const PupilRow& pupil = model_->report().pupils[static_cast<std::size_t>(row)];
    // Read again: a session may have been recorded since the report was.
    std::optional<QByteArray> bytes;
    {
        // The lock is held for this block alone. It must be gone before tell() opens a message
        // box, or it would last until the user closed the box.
        const DataLock lock(data_);
        bytes = ReadHistoryBytes(data_, pupil.stems[static_cast<std::size_t>(level - 1)]).bytes;
    }
    if (!bytes) {
        tell(tr("There is no history of %1 at level %2 to show.").arg(pupil.name, QString::number(level)));
        return nullptr;
    }
    // Qt::Window makes this a window of its own although it has a parent, which deletes it at the
    // latest. It also deletes itself on closing, so a caller may use the returned pointer only
    // while the window is open.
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

void DrawHistoryGraph(GraphWidget& graph, const QString& name, int level, const HistoryContents& c)
{
    BeginProgressGraph(graph);
    // Plots only the last kHistoryLimit sessions. If the limit were 50, a list of 53 would drop 3,
    // and its fourth session would become point 1. The comparison comes first because the unsigned
    // subtraction would wrap round for a shorter list.
    const std::size_t drop = c.sessions.size() > std::size_t(kHistoryLimit) ? c.sessions.size() - kHistoryLimit : 0;
    const std::vector<HistoryRecord> kept(c.sessions.begin() + static_cast<std::ptrdiff_t>(drop), c.sessions.end());
    for (std::size_t i = 0; i < kept.size(); ++i)
        PlotSession(graph, static_cast<int>(i + 1), kept[i].percent, kept[i].seconds);
    // A best given by the contents wins, even if it is not among the plotted sessions; otherwise
    // it is sought among them. BestSession is not called with an empty list, and the blank record
    // used instead is not shown, since the bottom title is then empty.
    const HistoryRecord best = c.best ? *c.best : kept.empty() ? HistoryRecord{} : BestSession(kept);
    if (kept.empty())
        graph.setGraphTitle(name + QCoreApplication::translate("zefro::Program", kNoHistoryGraphTitle));
    else
        graph.setGraphTitle(ProgressGraphTitle(name, kept.front().date, kept.back().date));
    graph.setFontSize(100);
    graph.setBottomTitle(kept.empty() ? QString() : ProgressGraphBottomTitle(best, level));
    graph.setNumPoints(static_cast<int>(kept.size()));
    graph.setDrawMode(Graph::Draw);
}

int PrintReport(const ReportModel& model, QPagedPaintDevice& printer, const QString& title)
{
    QPainter p;
    if (!p.begin(&printer))
        return 0;
    const int dpi = printer.logicalDpiX(); // a printer's resolution
    // The painter's origin is already the corner of the printable area, so the rectangle is moved
    // to 0, 0; with the margins left in, they would count twice.
    const QRectF page = printer.pageLayout().paintRectPixels(dpi).translated(
        -printer.pageLayout().paintRectPixels(dpi).topLeft());
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    p.setFont(font);
    // Measured for the printer: metrics at screen resolution would give widths far too small for
    // the page's pixels.
    const QFontMetricsF fm(font, &printer);
    const double pad = fm.averageCharWidth();
    const double rowH = fm.height() * 1.5;

    // Widths: the names, and one level group as wide as its widest cell.
    double nameW = fm.horizontalAdvance(ReportWindow::tr("Pupil")) + 2 * pad;
    for (int r = 0; r < model.rowCount(); ++r)
        nameW = std::max(nameW, fm.horizontalAdvance(model.index(r, 0).data().toString()) + 2 * pad);
    // Names get at most 30 percent of the page width, so one long name cannot push out the levels;
    // it is shortened with an ellipsis when drawn.
    nameW = std::min(nameW, page.width() * 0.3);
    double colW[kLevelColumns] = {};
    for (int c = 0; c < kLevelColumns; ++c) {
        colW[c] = fm.horizontalAdvance(ReportWindow::tr(kColumnTitles[c])) + 2 * pad;
        for (int r = 0; r < model.rowCount(); ++r)
            for (int level = 1; level <= 4; ++level)
                if (c != Trend)
                    colW[c] = std::max(colW[c], fm.horizontalAdvance(model.index(r, columnOf(level, LevelColumn(c))).data().toString()) + 2 * pad);
        // The trend has no text to measure, so it gets room for at least twelve average
        // characters.
        if (c == Trend)
            colW[c] = std::max(colW[c], 12 * pad);
    }
    const double groupW = std::accumulate(std::begin(colW), std::end(colW), 0.0);
    // On a page 1000 wide with 200 for names and groups of 350, 800 / 350 gives 2 groups. The
    // lower bound of 1 matters when a group is wider than the page: with 0 the level loop would
    // never advance.
    const int groupsAcross = std::clamp(int((page.width() - nameW) / groupW), 1, 4);
    const double top = rowH * 3.5; // the title and two header rows
    // With a height of 1000 and rows of 40, top is 140 and 860 / 40 gives 21 rows. At least one,
    // so that the row loop moves on.
    const int rowsDown = std::max(1, int((page.height() - top) / rowH));

    int pages = 0;
    const int rows = model.rowCount();
    // Each band of levels runs through all rows before the next begins. With 2 groups across, 40
    // rows down and 60 pupils, pages 1 and 2 hold levels 1 and 2, pages 3 and 4 the other two.
    for (int firstLevel = 1; firstLevel <= 4; firstLevel += groupsAcross) {
        const int lastLevel = std::min(4, firstLevel + groupsAcross - 1);
        // An empty report still gets a page with its headers, as a result of 0 pages stands for
        // failure.
        for (int firstRow = 0; firstRow < std::max(rows, 1); firstRow += rowsDown) {
            // begin() has already opened the first page, so newPage() is called from the second
            // on. The count rises either way and gives the page number printed below.
            if (pages++ > 0 && !printer.newPage())
                return 0;
            p.setPen(Qt::black);
            QFont bold = font;
            bold.setBold(true);
            p.setFont(bold);
            p.drawText(QRectF(0, 0, page.width(), rowH), Qt::AlignLeft | Qt::AlignVCenter, title);
            p.drawText(QRectF(0, 0, page.width(), rowH), Qt::AlignRight | Qt::AlignVCenter,
                       ReportWindow::tr("Page %1").arg(pages));
            double y = rowH * 1.5;
            p.drawText(QRectF(pad, y, nameW, 2 * rowH), Qt::AlignLeft | Qt::AlignBottom, ReportWindow::tr("Pupil"));
            double x = nameW;
            for (int level = firstLevel; level <= lastLevel; ++level) {
                p.drawText(QRectF(x + pad, y, groupW, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                           ReportWindow::tr("Level %1").arg(level));
                double cx = x;
                for (int c = 0; c < kLevelColumns; ++c) {
                    p.drawText(QRectF(cx + pad, y + rowH, colW[c], rowH), Qt::AlignLeft | Qt::AlignVCenter,
                               ReportWindow::tr(kColumnTitles[c]));
                    cx += colW[c];
                }
                p.drawLine(QPointF(x, y), QPointF(x, y + 2 * rowH));
                x += groupW;
            }
            p.setFont(font);
            y += 2 * rowH;
            p.drawLine(QPointF(0, y), QPointF(x, y));
            for (int r = firstRow; r < std::min(rows, firstRow + rowsDown); ++r) {
                // The stripe is filled before the row's texts, which it would otherwise cover.
                // Counting from firstRow starts each page with a white row.
                if ((r - firstRow) % 2 == 1)
                    p.fillRect(QRectF(0, y, x, rowH), QColor(0xf0, 0xf0, 0xf0));
                p.drawText(QRectF(pad, y, nameW - pad, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                           fm.elidedText(model.index(r, 0).data().toString(), Qt::ElideRight, nameW - 2 * pad));
                double cx = nameW;
                for (int level = firstLevel; level <= lastLevel; ++level) {
                    for (int c = 0; c < kLevelColumns; ++c) {
                        const QModelIndex index = model.index(r, columnOf(level, LevelColumn(c)));
                        const QRectF cell(cx, y, colW[c], rowH);
                        if (c == Trend) {
                            const auto trend = index.data(ReportModel::kTrendRole).value<QList<int>>();
                            drawTrend(p, cell, std::vector<qint16>(trend.begin(), trend.end()), QColor(0x1f, 0x5f, 0xbf));
                        } else {
                            p.drawText(cell.adjusted(pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
                        }
                        cx += colW[c];
                    }
                }
                y += rowH;
            }
        }
    }
    return p.end() ? pages : 0;
}

} // namespace zefro::report
