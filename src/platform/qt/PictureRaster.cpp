/*
 * Packs an image into one byte array and turns such bytes back into an image. The encoder looks
 * for transparency once and stores the answer as a flag, from which the decoder picks the pixel
 * format without scanning. The decoder checks header and size before it reads a pixel.
 */
#include "platform/qt/PictureRaster.h"

#include <QtEndian>
#include <cstring>

namespace zefro {

namespace {
constexpr char kMagic[] = "ZEFRORAS";
constexpr qsizetype kMagicSize = 8;
// Pixels start at byte 20, a multiple of 4, so they are aligned whenever the data is.
constexpr qsizetype kHeaderSize = kMagicSize + 12;
// At 16384 a side the pixels take 1 GiB at most, so the size sums below cannot overflow.
constexpr quint32 kMaxSide = 1 << 14;
constexpr quint32 kOpaque = 1;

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
    // Gives four bytes per pixel, which opaque() and the row copies rely on.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype row = qsizetype(image.width()) * 4;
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
    // The size must match exactly: 2 by 3 pixels need 20 + 24 = 44 bytes.
    if (data.size() != kHeaderSize + row * qsizetype(height))
        return {};
    // With alpha 255 premultiplying changes nothing, so the same bytes serve as RGB32.
    const auto format = flags & kOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const auto* pixels = reinterpret_cast<const uchar*>(data.data() + kHeaderSize);
    if (shareData && reinterpret_cast<quintptr>(pixels) % 4 == 0)
        return QImage(pixels, int(width), int(height), row, format);
    QImage image(int(width), int(height), format);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), pixels + row * y, size_t(row));
    return image;
}

} // namespace zefro
