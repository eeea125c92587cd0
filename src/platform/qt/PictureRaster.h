#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// The pictures drawn at build time are stored raw, so that showing one costs
// no decoding: "ZEFRORAS", the width, the height and the flags as 32-bit
// little-endian numbers (flag 1: every pixel opaque), then the rows of
// premultiplied ARGB32 pixels in the byte order of the machine that built
// them (the same program reads them).
namespace zefro {

QByteArray encodeRaster(const QImage& image);
// A null image when the data is not a whole raster. An opaque picture comes
// as RGB32, which is drawn by plain copies. With `shareData` the image reads
// the pixels where they lie, if they are 4-byte aligned, and the data must
// outlive it (the program's own resources do); else they are copied.
QImage decodeRaster(QByteArrayView data, bool shareData = false);

} // namespace zefro
