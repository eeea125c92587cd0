/*
 * Draws numbered sets of values as a line chart with Qt Charts, and gives the same drawing out as
 * an image or a printed page. The constructor builds the chart, axes, view and bottom label once;
 * draw() then replaces the series and sets ranges, labels and titles from the values and settings
 * the base class holds. perform() chooses between drawing, copying and printing. Copying and
 * printing both go through picture(), which renders the widget as last drawn, so a setting changed
 * since then is not in them.
 */
#include "platform/view/QtGraph.h"

#include "platform/view/QtFormPrinter.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace zefro {

namespace {

// Points at 96 dots per inch as pixels, the way the windows size their text.
int pixelsOf(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

QFont textFont(double points, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelsOf(points));
    f.setBold(bold);
    return f;
}

// The step between numbered points: at most ten numbers along the axis.
double pointStep(int points)
{
    // The first step with room wins: 60 points pass over 1, 2 and 5 (good for 50) and take 10,
    // which numbers 10, 20 and so on to 60.
    static constexpr int steps[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000};
    for (int s : steps)
        if (points <= 10 * s)
            return s;
    return 1000;
}

// Decimals that show a step of STEP exactly enough (0.25 needs 2).
int decimalsFor(double step)
{
    // Stops at the first d where the scaled step is whole: 2.5 fails at 0 and gives 25 at 1. The
    // tolerance absorbs binary rounding, and the cap of 4 ends the loop for a step such as 1/3.
    int d = 0;
    while (d < 4 && std::fabs(step * std::pow(10.0, d) - std::round(step * std::pow(10.0, d))) > 1e-6)
        ++d;
    return d;
}

// The chart writes localized figures only in a "%.Nx" form: a plain "%d"
// gives every label empty. "%.0d" cuts to a whole number as "%d" does.
QString labelFormat(int decimals)
{
    return decimals == 0 ? QStringLiteral("%.0d") : QStringLiteral("%.%1f").arg(decimals);
}

bool showPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

double NiceAxisTop(double top)
{
    // Written as a negated test so that NaN lands here too; the logarithm below needs a positive,
    // finite number.
    if (!(top > 0) || !std::isfinite(top))
        return 5;
    const double raw = top / 5;
    // The power of ten at or below a fifth of the top. For 105, raw is 21 and power 10: steps 10
    // and 20 reach only 50 and 100, so 25 is taken and the top is 125.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0}) {
        const double step = m * power;
        if (5 * step >= top * (1 - 1e-9))
            return 5 * step;
    }
    return 50 * power;
}

QString ChartTitleMarkup(const QString& title)
{
    // The chart reads its title as rich text, which would fold the title's
    // double blanks into one and take a name's "<" for markup.
    QString html = title.toHtmlEscaped();
    // Comes after the escaping, which would otherwise turn the entity's own ampersand into text.
    html.replace(QStringLiteral("  "), QStringLiteral(" &nbsp;"));
    return html;
}

QtGraph::QtGraph(QWidget* parent, GraphLook look) : GraphWidget(parent), look_(std::move(look))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    setPalette(pal);

    chart_ = new QChart();
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(6, 4, 6, 2));
    chart_->legend()->setAlignment(Qt::AlignTop);
    chart_->legend()->setFont(textFont(9, false));

    xAxis_ = new QValueAxis(chart_);
    xAxis_->setTitleText(look_.pointAxisTitle);
    xAxis_->setLabelFormat(labelFormat(0));
    // Ticks stand at multiples of an interval counted from 0. Spread evenly over a range that
    // starts at 0.5, they would miss the whole point numbers; draw() sets the interval.
    xAxis_->setTickType(QValueAxis::TicksDynamic);
    xAxis_->setTickAnchor(0);
    leftAxis_ = new QValueAxis(chart_);
    leftAxis_->setTitleText(look_.leftAxisTitle);
    // Six ticks make five steps, the number NiceAxisTop() and the divisions by 5 in draw() count
    // on, so these change together.
    leftAxis_->setTickCount(6);
    leftAxis_->setMinorTickCount(1);
    rightAxis_ = new QValueAxis(chart_);
    rightAxis_->setTitleText(look_.rightAxisTitle);
    rightAxis_->setTickCount(6);
    // Both vertical axes have six ticks at the same heights, so the left axis's grid lines serve
    // for both.
    rightAxis_->setGridLineVisible(false);
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(leftAxis_, Qt::AlignLeft);
    chart_->addAxis(rightAxis_, Qt::AlignRight);
    const QFont axisTitle = textFont(9, true);
    const QFont axisLabels = textFont(8.5, false);
    for (QValueAxis* a : {xAxis_, leftAxis_, rightAxis_}) {
        a->setTitleFont(axisTitle);
        a->setLabelsFont(axisLabels);
    }
    // An axis takes the colour of its set, so that a line can be matched to its scale; a look with
    // fewer colours leaves the axis as it is.
    auto colourAxis = [](QValueAxis* axis, const QColor& c) {
        axis->setTitleBrush(c);
        axis->setLabelsColor(c);
        axis->setLinePenColor(c);
    };
    if (!look_.setColours.empty())
        colourAxis(leftAxis_, look_.setColours[0]);
    if (look_.setColours.size() > 1)
        colourAxis(rightAxis_, look_.setColours[1]);

    chart_->setLocalizeNumbers(true);
    useLocaleForFigures();

    // The view takes ownership of the chart, and this widget owns the view as its parent.
    view_ = new QChartView(chart_, this);
    view_->setObjectName(QStringLiteral("chartView"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFrameShape(QFrame::NoFrame);
    // Nothing in the chart answers a key: Tab goes between the form's buttons.
    view_->setFocusPolicy(Qt::NoFocus);

    bottom_ = new QLabel(this);
    bottom_->setObjectName(QStringLiteral("bottomTitle"));
    bottom_->setAlignment(Qt::AlignCenter);
    bottom_->setTextFormat(Qt::PlainText);
    bottom_->setWordWrap(true);
    bottom_->setContentsMargins(6, 2, 6, 6);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(bottom_);
    draw();
}

// Defined here, where QPrinter is a complete type: the header only declares it, and the unique_ptr
// member must be able to delete it.
QtGraph::~QtGraph() = default;

bool QtGraph::perform(int mode)
{
    switch (mode) {
    case Draw:
        draw();
        return true;
    case CopyToClipboard:
        QGuiApplication::clipboard()->setImage(picture());
        return true;
    case Print:
        return print();
    default:
        return false;
    }
}

void QtGraph::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange && chart_)
        useLocaleForFigures();
    GraphWidget::changeEvent(event);
}

void QtGraph::useLocaleForFigures()
{
    QLocale figures = locale();
    figures.setNumberOptions(QLocale::OmitGroupSeparator);
    chart_->setLocale(figures);
}

void QtGraph::draw()
{
    // This deletes the old series too; the axes stay in the chart and are used again.
    chart_->removeAllSeries();
    const int points = numPoints();
    // The left range starts at the look's limits and only widens: with 0 to 100, a value of 120
    // makes it 0 to 120. The right range starts from 0, so 0 is always on that axis.
    double leftLow = look_.leftMin, leftHigh = look_.leftMax;
    double rightLow = 0, rightHigh = 0;
    for (int set = 1; set <= numSets(); ++set) {
        const std::vector<double> v = values(set);
        auto* series = new QLineSeries();
        // Sets count from 1, the look's lists from 0. A set past the end of a list gets a numbered
        // name or dark grey.
        const auto i = static_cast<std::size_t>(set - 1);
        series->setName(i < static_cast<std::size_t>(look_.setNames.size())
                            ? look_.setNames[static_cast<qsizetype>(i)]
                            : QCoreApplication::translate("zefro::QtGraph", "Set %1").arg(set));
        QList<QPointF> xy;
        xy.reserve(static_cast<qsizetype>(v.size()));
        for (std::size_t n = 0; n < v.size(); ++n)
            xy.append(QPointF(static_cast<double>(n + 1), v[n]));
        series->replace(xy);
        const QColor colour = i < look_.setColours.size() ? look_.setColours[i] : QColor(Qt::darkGray);
        QPen pen(colour);
        pen.setWidthF(points > 60 ? 1.5 : 2.5);
        series->setPen(pen);
        series->setPointsVisible(true);
        series->setMarkerSize(points > 60 ? 4.5 : 8);
        // The series has to be in the chart before an axis can be attached to it.
        chart_->addSeries(series);
        series->attachAxis(xAxis_);
        if (set == 1) {
            series->attachAxis(leftAxis_);
            for (double y : v) {
                leftLow = std::min(leftLow, y);
                leftHigh = std::max(leftHigh, y);
            }
        } else {
            series->attachAxis(rightAxis_);
            for (double y : v) {
                rightLow = std::min(rightLow, y);
                rightHigh = std::max(rightHigh, y);
            }
        }
    }

    // Half a step of room either side, so the first and last markers show whole.
    const int shown = std::max(points, 1);
    // With no points shown is 1, which still gives a range with some width, 0.5 to 1.5.
    xAxis_->setRange(0.5, shown + 0.5);
    xAxis_->setTickInterval(pointStep(shown));

    leftAxis_->setRange(leftLow, leftHigh);
    // Five steps lie between the ticks: 0 to 100 steps by 20 and needs no decimals, 0 to 112 steps
    // by 22.4 and needs one.
    leftAxis_->setLabelFormat(labelFormat(decimalsFor((leftHigh - leftLow) / 5)));

    // The extra 5 % keeps the highest marker off the top edge: 100 asks for 105 and gets 125. A
    // lowest value below 0 is rounded the same way and mirrored, so -8 gives -10.
    const double top = NiceAxisTop(rightHigh * 1.05);
    const double bottom = rightLow < 0 ? -NiceAxisTop(-rightLow) : 0;
    rightAxis_->setRange(bottom, top);
    rightAxis_->setLabelFormat(labelFormat(decimalsFor((top - bottom) / 5)));
    rightAxis_->setVisible(numSets() > 1);

    const double scale = std::clamp(fontSize(), 50, 300) / 100.0;
    chart_->setTitleFont(textFont(12 * scale, true));
    chart_->setTitle(ChartTitleMarkup(graphTitle()));
    bottom_->setFont(textFont(10 * scale, false));
    bottom_->setText(bottomTitle());
    // An empty label would still take the height of its margins from the chart.
    bottom_->setVisible(!bottomTitle().isEmpty());
    // A screen reader gets the graph as its title and its summary line.
    setAccessibleName(graphTitle());
    setAccessibleDescription(bottomTitle());
}

QImage QtGraph::picture(qreal scale) const
{
    // The chart lays itself out at the next turn of the event loop; a copy
    // taken right after a Draw must show the new drawing, not the last one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QGraphicsLayout* l = chart_->layout())
        l->activate();
    // The image has scale times the pixels but keeps the widget's logical size through its pixel
    // ratio: 600 x 400 at scale 4 becomes 2400 x 1600, drawn in unchanged widget coordinates.
    QImage image((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // QWidget::render() is not const, while picture() is.
    const_cast<QtGraph*>(this)->render(&painter);
    painter.end();
    return image;
}

bool QtGraph::choosePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(graphTitle().isEmpty() ? QStringLiteral("graph") : graphTitle());
    // The conditional makes a temporary, which the const reference keeps alive until the method
    // returns.
    const PrintDialog& dialog = dialog_ ? dialog_ : PrintDialog(showPrintDialog);
    if (!dialog(*printer, window()))
        return false;
    // Stored only once the dialog is accepted: after a cancel, an earlier choice stays in force.
    chosen_ = std::move(printer);
    return true;
}

bool QtGraph::print()
{
    QPrinter* printer = chosen_.get();
    // Declared outside the block so that the default printer lives until the page is done. It is
    // looked up again at each print, while a chosen printer is kept.
    std::unique_ptr<QPrinter> fallback;
    if (!printer) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return false;
        fallback = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer = fallback.get();
    }
    if (!printer->isValid())
        return false;
    // Four times the screen's size: sharp on paper, small enough to spool.
    return PrintImageOnPage(*printer, picture(4));
}

} // namespace zefro
