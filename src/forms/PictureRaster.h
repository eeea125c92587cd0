#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

class QSvgRenderer;

// The pictures drawn at build time are stored raw, so that showing one costs
// no decoding: "ZEFRORAS", the width, the height and the flags as 32-bit
// little-endian numbers (flag 1: every pixel opaque), then the rows of
// premultiplied ARGB32 pixels in the byte order of the machine that built
// them (the same program reads them).
namespace zefro::forms {

QByteArray encodeRaster(const QImage& image);
// A null image when the data is not a whole raster. An opaque picture comes
// as RGB32, which is drawn by plain copies. With `shareData` the image reads
// the pixels where they lie, if they are 4-byte aligned, and the data must
// outlive it (the program's own resources do); else they are copied.
QImage decodeRaster(QByteArrayView data, bool shareData = false);

// The SVG drawn, anti-aliased, to fill a transparent image of `size`: the
// build's rasters and the program's other scales come from here. It lives
// in the view module with Qt SVG (platform/view/SvgDraw.cpp).
QImage drawSvg(QSvgRenderer& svg, QSize size);

// The picture compiled in as `svgPath`, at `scale` times its natural size
// and with that device pixel ratio: the build's raster for scales 1 and 2,
// else drawn from the SVG. Null when neither can be read.
QImage pictureImage(const QString& svgPath, qreal scale);

} // namespace zefro::forms
