/*
 * Fits a list of percents into a cell, painting back to front: labels if asked for, scale lines,
 * trend, then a dot on the last value. One rectangle is narrowed along the way and all later
 * positions come from it, so the labels must claim their room first. The painter's state is saved
 * and restored around the work.
 */
#include "reportwindow/TrendLine.h"

#include "platform/Numbers.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zefro::report {

void drawTrend(QPainter& p, const QRectF& cell, const std::vector<qint16>& trend, const QColor& colour, bool labels)
{
    if (trend.empty())
        return;
    QRectF r = cell.adjusted(4, 3, -4, -3);
    p.save();
    if (labels) {
        const QFontMetricsF fm(p.font(), p.device());
        const double w = fm.horizontalAdvance(num::shownPercent(QStringLiteral("100"))) + fm.averageCharWidth();
        // Leaves half a text line above and below, because the 100 and 0 labels are centred on the
        // outermost scale lines.
        r.adjust(0, fm.height() / 2, 0, -fm.height() / 2);
        p.setPen(Qt::darkGray);
        for (int v : {0, 50, 100}) {
            const double y = r.bottom() - r.height() * v / 100.0;
            p.drawText(QRectF(r.left(), y - fm.height() / 2, w - fm.averageCharWidth(), fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute, num::shownPercent(QString::number(v)));
        }
        r.setLeft(r.left() + w);
    }
    // The scale: a line at 0, 50 and 100 %.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80, 0x80), 0));
    for (int v : {0, 50, 100}) {
        const double y = r.bottom() - r.height() * v / 100.0;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    const auto at = [&](std::size_t i) {
        // A lone value sits in the middle, which also avoids dividing by zero; three values fall
        // at the left edge, centre and right edge.
        const double x = trend.size() == 1 ? r.center().x() : r.left() + r.width() * double(i) / double(trend.size() - 1);
        return QPointF(x, r.bottom() - r.height() * std::clamp<double>(trend[i], 0, 100) / 100.0);
    };
    p.setRenderHint(QPainter::Antialiasing);
    // Sizes in screen pixels, as thick on paper as on the screen.
    const double px = p.device() ? std::max(1.0, p.device()->logicalDpiY() / 96.0) : 1.0;
    p.setPen(QPen(colour, std::clamp(r.height() / 12, px, 2.5 * px)));
    QPainterPath line(at(0));
    for (std::size_t i = 1; i < trend.size(); ++i)
        line.lineTo(at(i));
    p.drawPath(line);
    p.setBrush(colour);
    const double dot = std::clamp(r.height() / 8, 1.5 * px, 3.5 * px);
    p.drawEllipse(at(trend.size() - 1), dot, dot);
    p.restore();
}

} // namespace zefro::report
