#include "forms/PictureRaster.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstring>

namespace zefro::forms {

namespace {
constexpr char kMagic[] = "ZEFRORAS";
constexpr qsizetype kMagicSize = 8;
constexpr qsizetype kHeaderSize = kMagicSize + 8;
constexpr quint32 kMaxSide = 1 << 14;
} // namespace

QByteArray encodeRaster(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype row = qsizetype(image.width()) * 4;
    QByteArray out(kHeaderSize + row * image.height(), Qt::Uninitialized);
    char* p = out.data();
    std::memcpy(p, kMagic, kMagicSize);
    qToLittleEndian<quint32>(quint32(image.width()), p + kMagicSize);
    qToLittleEndian<quint32>(quint32(image.height()), p + kMagicSize + 4);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(p + kHeaderSize + row * y, image.constScanLine(y), size_t(row));
    return out;
}

QImage decodeRaster(const QByteArray& data)
{
    if (data.size() < kHeaderSize || std::memcmp(data.constData(), kMagic, kMagicSize) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data.constData() + kMagicSize);
    const quint32 height = qFromLittleEndian<quint32>(data.constData() + kMagicSize + 4);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return {};
    const qsizetype row = qsizetype(width) * 4;
    if (data.size() != kHeaderSize + row * qsizetype(height))
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), data.constData() + kHeaderSize + row * y, size_t(row));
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
    const QResource resource(path);
    return resource.isValid() ? decodeRaster(resource.uncompressedData()) : QImage();
}

} // namespace

QImage pictureImage(const QString& svgPath, qreal scale)
{
    for (int s : {1, 2}) {
        if (scale == s) {
            QImage raster = readRaster(rasterPath(svgPath, s));
            if (!raster.isNull()) {
                raster.setDevicePixelRatio(s);
                return raster;
            }
        }
    }
    QSvgRenderer svg(svgPath);
    const QSize device = (QSizeF(svg.defaultSize()) * scale).toSize();
    if (!svg.isValid() || device.isEmpty())
        return {};
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace zefro::forms
