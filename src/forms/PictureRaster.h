#pragma once
#include <QByteArray>
#include <QImage>

// The pictures drawn at build time are stored raw, so that showing one costs
// a copy and no decoding: "ZEFRORAS", the width and the height as 32-bit
// little-endian numbers, then the rows of premultiplied ARGB32 pixels in the
// byte order of the machine that built them (the same program reads them).
namespace zefro::forms {

QByteArray encodeRaster(const QImage& image);
// A null image when the data is not a whole raster.
QImage decodeRaster(const QByteArray& data);

// The picture compiled in as `svgPath`, at `scale` times its natural size
// and with that device pixel ratio: the build's raster for scales 1 and 2,
// else drawn from the SVG. Null when neither can be read.
QImage pictureImage(const QString& svgPath, qreal scale);

} // namespace zefro::forms
