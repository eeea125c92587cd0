/*
 * Supplies pictures as images for a given scale, from rasters stored in the program where they
 * exist and otherwise by drawing the SVG. encodeRaster() and decodeRaster() are the two sides of
 * the raster format, a short header followed by the rows of pixels. pictureImage() is the way in
 * for callers and keeps what it obtains for compiled-in paths.
 */
#include "forms/PictureRaster.h"

#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstring>

namespace zefro::forms {

namespace {
constexpr char kMagic[] = "ZEFRORAS";
// One less than the array's size, which counts the closing zero.
constexpr qsizetype kMagicSize = 8;
// Width, height and flags follow the magic, four bytes each. The pixels therefore start at byte
// 20, a multiple of 4, and stay aligned if the data is.
constexpr qsizetype kHeaderSize = kMagicSize + 12;
// At most 16384 a side, so the pixels take no more than 1 GiB and the size sums cannot overflow.
constexpr quint32 kMaxSide = 1 << 14;
constexpr quint32 kOpaque = 1;

// Reads four-byte pixels, so the image must already be in a 32-bit format.
bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}
} // namespace

QByteArray encodeRaster(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype row = qsizetype(image.width()) * 4;
    // Left unfilled because the header and rows below write every byte. An empty image gives a
    // header alone, which decodeRaster() refuses.
    QByteArray out(kHeaderSize + row * image.height(), Qt::Uninitialized);
    char* p = out.data();
    std::memcpy(p, kMagic, kMagicSize);
    qToLittleEndian<quint32>(quint32(image.width()), p + kMagicSize);
    qToLittleEndian<quint32>(quint32(image.height()), p + kMagicSize + 4);
    qToLittleEndian<quint32>(opaque(image) ? kOpaque : 0, p + kMagicSize + 8);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(p + kHeaderSize + row * y, image.constScanLine(y), size_t(row));
    return out;
}

// Gives a null image for data it does not accept. With shareData the image may point into DATA,
// which must then outlive it and its copies.
QImage decodeRaster(QByteArrayView data, bool shareData)
{
    if (data.size() < kHeaderSize || std::memcmp(data.data(), kMagic, kMagicSize) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data.data() + kMagicSize);
    const quint32 height = qFromLittleEndian<quint32>(data.data() + kMagicSize + 4);
    const quint32 flags = qFromLittleEndian<quint32>(data.data() + kMagicSize + 8);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || (flags & ~kOpaque) != 0)
        return {};
    const qsizetype row = qsizetype(width) * 4;
    // The length must match exactly: 2 by 3 pixels need 20 + 8 * 3 = 44 bytes.
    if (data.size() != kHeaderSize + row * qsizetype(height))
        return {};
    // Opaque pixels need no blending, so they get the format without alpha.
    const auto format = flags & kOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const auto* pixels = reinterpret_cast<const uchar*>(data.data() + kHeaderSize);
    // QImage needs its rows aligned to four bytes; other data is copied below.
    if (shareData && reinterpret_cast<quintptr>(pixels) % 4 == 0)
        return QImage(pixels, int(width), int(height), row, format);
    QImage image(int(width), int(height), format);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), pixels + row * y, size_t(row));
    return image;
}

QImage drawSvg(QSvgRenderer& svg, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the SVG may not cover them all.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    return image;
}

namespace {

QString rasterPath(const QString& svgPath, int scale)
{
    QString base = svgPath;
    if (base.endsWith(QLatin1String(".svg")))
        base.chop(4);
    return base + QStringLiteral("@%1x.raster").arg(scale);
}

QImage readRaster(const QString& path)
{
    // Compiled in uncompressed, so its pixels can be drawn where they lie.
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return decodeRaster(QByteArrayView(resource.data(), resource.size()), true);
    // The unpacked bytes are a temporary, so their pixels cannot be shared.
    return decodeRaster(resource.uncompressedData());
}

QImage drawPicture(const QString& svgPath, qreal scale)
{
    if (scale == 1 || scale == 2) {
        QImage raster = readRaster(rasterPath(svgPath, int(scale)));
        if (!raster.isNull()) {
            // At scale 1 this changes nothing and the pixels stay shared; at 2 the image takes its
            // own copy.
            raster.setDevicePixelRatio(scale);
            return raster;
        }
    }
    QSvgRenderer svg(svgPath);
    // A 32 by 32 SVG at scale 1.5 is drawn at 48 by 48 pixels.
    const QSize device = (QSizeF(svg.defaultSize()) * scale).toSize();
    if (!svg.isValid() || device.isEmpty())
        return {};
    QImage image = drawSvg(svg, device);
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

QImage pictureImage(const QString& svgPath, qreal scale)
{
    // The compiled-in pictures never change: each is drawn once per scale
    // (the start form is built anew after every session, the drill form's
    // boxes change pictures at every click). At scale 1 the kept image is
    // the program's own data.
    if (!svgPath.startsWith(QLatin1String(":/")))
        return drawPicture(svgPath, scale);
    static QHash<QPair<QString, qreal>, QImage> drawn;
    const auto key = qMakePair(svgPath, scale);
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    QImage image = drawPicture(svgPath, scale);
    // A failure is not kept, so the next call tries again.
    if (!image.isNull())
        drawn.insert(key, image);
    return image;
}

} // namespace zefro::forms
