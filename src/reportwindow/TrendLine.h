#pragma once
#include <QtGlobal>
#include <vector>

class QColor;
class QPainter;
class QRectF;

namespace zefro::report {

// Draws a cell's trend as a line over the percents 0 to 100, the newest
// point marked, over a faint scale: lines at 0, 50 and 100 %. With LABELS
// (room permitting, as on a pupil's page) the scale's percents are written
// at its left, and the line starts right of them.
void drawTrend(QPainter& p, const QRectF& cell, const std::vector<qint16>& trend, const QColor& colour,
               bool labels = false);

} // namespace zefro::report
