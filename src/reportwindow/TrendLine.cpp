#include "reportwindow/TrendLine.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zefro::report {

void drawTrend(QPainter& p, const QRectF& cell, const std::vector<qint16>& trend, const QColor& colour)
{
    if (trend.empty())
        return;
    const QRectF r = cell.adjusted(4, 3, -4, -3);
    const auto at = [&](std::size_t i) {
        const double x = trend.size() == 1 ? r.center().x() : r.left() + r.width() * double(i) / double(trend.size() - 1);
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

} // namespace zefro::report
