#pragma once
#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace zefro {

// The SVG drawn, anti-aliased, to fill a transparent image of `size`: the
// build's rasters and the program's other scales come from here.
QImage drawSvg(QSvgRenderer& svg, QSize size);

} // namespace zefro
