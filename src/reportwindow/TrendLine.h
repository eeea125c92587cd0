#pragma once
#include <QtGlobal>
#include <vector>

class QColor;
class QPainter;
class QRectF;

namespace zefro::report {

// Draws a cell's trend as a line over the percents 0 to 100, the newest
// point marked.
void drawTrend(QPainter& p, const QRectF& cell, const std::vector<qint16>& trend, const QColor& colour);

} // namespace zefro::report
