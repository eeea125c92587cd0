// The compiled-in pictures at the scales the screen asks for.
#include "forms/Pictures.h"

#include "platform/qt/LazyView.h"
#include "platform/qt/PictureRaster.h"

#include <QHash>
#include <QResource>

namespace zefro::forms {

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
    return decodeRaster(resource.uncompressedData());
}

QImage drawPicture(const QString& svgPath, qreal scale)
{
    if (scale == 1 || scale == 2) {
        QImage raster = readRaster(rasterPath(svgPath, int(scale)));
        if (!raster.isNull()) {
            raster.setDevicePixelRatio(scale);
            return raster;
        }
    }
    // Other scales are drawn from the SVG by the view module.
    const ViewEntries* view = View();
    return view ? view->drawSvg(svgPath, scale) : QImage();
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
    if (!image.isNull())
        drawn.insert(key, image);
    return image;
}

} // namespace zefro::forms
