#pragma once
#include "platform/view/QtGraph.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QValueAxis>
#include <algorithm>
#include <utility>

namespace zefro::test {

// The figures the chart shows beside SIDE of its plot area (Qt::AlignLeft,
// AlignRight or AlignBottom), as drawn: read from the chart's scene, lowest
// value first (bottom to top, left to right). The axis titles are left out;
// a hidden axis shows none.
inline QStringList axisLabels(QtGraph* graph, Qt::Alignment side)
{
    if (!graph)
        return {QStringLiteral("<no chart>")};
    (void)graph->picture(); // lays the chart out as it is drawn
    auto* view = graph->findChild<QChartView*>(QStringLiteral("chartView"));
    QChart* chart = graph->chart();
    const QRectF plot = chart->mapRectToScene(chart->plotArea());
    QStringList titles;
    for (QValueAxis* axis : {graph->leftAxis(), graph->rightAxis(), graph->pointAxis()})
        titles << axis->titleText();
    std::vector<std::pair<double, QString>> found;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty() || titles.contains(text->toPlainText()))
            continue;
        const QPointF c = text->sceneBoundingRect().center();
        if (c.y() < plot.top() - 12 || (side != Qt::AlignBottom && c.y() > plot.bottom() + 12))
            continue; // the title and the legend above, the bottom's figures below
        if ((side == Qt::AlignLeft && c.x() < plot.left()) || (side == Qt::AlignRight && c.x() > plot.right()))
            found.emplace_back(-c.y(), text->toPlainText());
        else if (side == Qt::AlignBottom && c.y() > plot.bottom() && c.x() >= plot.left() && c.x() <= plot.right())
            found.emplace_back(c.x(), text->toPlainText());
    }
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto& [at, label] : found)
        out << label;
    return out;
}

} // namespace zefro::test
