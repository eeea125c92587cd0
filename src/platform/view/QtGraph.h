#pragma once
#include "platform/qt/GraphWidget.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QPrinter;
class QLabel;
class QChart;
class QChartView;
class QValueAxis;

namespace zefro {

// How the sets are shown: set 1 on the left axis, whose range is fixed,
// every other set on a right axis of its own scaled to its values, and
// the points numbered along the bottom.
struct GraphLook {
    QStringList setNames{QCoreApplication::translate("zefro::QtGraph", "Percent"),
                         QCoreApplication::translate("zefro::QtGraph", "Seconds per question")};
    std::vector<QColor> setColours{QColor(0x1f, 0x5f, 0xbf), QColor(0xd9, 0x5f, 0x0e)};
    QString leftAxisTitle = QCoreApplication::translate("zefro::QtGraph", "Percent");
    double leftMin = 0;
    double leftMax = 100;
    QString rightAxisTitle = QCoreApplication::translate("zefro::QtGraph", "Seconds per question");
    //: The bottom axis of the progress graph: the sessions one after another.
    QString pointAxisTitle = QCoreApplication::translate("zefro::QtGraph", "Session");
};

// The graph drawn with Qt Charts: a line series per set over the point
// numbers, markers on every point (so that a lone point shows), a legend,
// the graph title above and the bottom title under the chart.
//
// FontSize is read as a percentage of the normal text size: 100 draws the
// title at 12 points and the bottom title at 10 points, 150 at 18 and 15;
// it is kept between 50 and 300.
//
// Draw shows the settings as they stand; nothing changes on the screen
// between two Draws. CopyToClipboard puts the image of the graph (title,
// chart and bottom title) on the clipboard. Print lays it on one page of the
// printer chosen by choosePrinter, or else of the default printer.
//
// The axes write their figures in the widget's locale (setLocale), at once
// when it changes.
//
// It lives in the view module (libzefro_view.so) with Qt Charts, which the
// program loads after its start; the forms make it through NewGraphWidget.
class QtGraph final : public GraphWidget {
    Q_OBJECT
public:
    explicit QtGraph(QWidget* parent = nullptr, GraphLook look = {});
    ~QtGraph() override;

    void setPrintDialog(PrintDialog dialog) override { dialog_ = std::move(dialog); }

    bool choosePrinter() override;

    QImage picture(qreal scale = 1) const override;

    QChart* chart() const { return chart_; }
    QLabel* bottomTitleLabel() const { return bottom_; }
    QValueAxis* pointAxis() const { return xAxis_; }
    QValueAxis* leftAxis() const { return leftAxis_; }
    QValueAxis* rightAxis() const { return rightAxis_; }

protected:
    bool perform(int mode) override;
    void changeEvent(QEvent* event) override;

private:
    void draw();
    void useLocaleForFigures();
    bool print();

    GraphLook look_;
    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QLabel* bottom_ = nullptr;
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* leftAxis_ = nullptr;
    QValueAxis* rightAxis_ = nullptr;
    PrintDialog dialog_;
    std::unique_ptr<QPrinter> chosen_;
};

// TITLE as the chart's rich-text title shows it: as typed, blanks kept.
QString ChartTitleMarkup(const QString& title);

// "Nice" top of an axis that starts at 0 and has five steps: the least
// 5 x step at or above TOP, step 1, 2, 2.5, 3, 4, 5, 6 or 8 times a power
// of ten; 5 when TOP is not above 0.
double NiceAxisTop(double top);

} // namespace zefro
