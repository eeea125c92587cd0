// Renders an SVG to a raster at build time.
//   render_svg SVG icon SIZE PNG    a square icon of SIZE pixels, as PNG
//   render_svg SVG scale S FILE     the picture at S times its natural size,
//                                   in the program's raw picture layout (see
//                                   platform/qt/PictureRaster.h), which it reads
//                                   without decoding
#include "platform/qt/PictureRaster.h"
#include "platform/view/SvgDraw.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 5 || (qstrcmp(argv[2], "icon") != 0 && qstrcmp(argv[2], "scale") != 0)) {
        std::fprintf(stderr, "usage: render_svg SVG icon SIZE PNG | render_svg SVG scale S FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const bool icon = qstrcmp(argv[2], "icon") == 0;
    const int n = QByteArray(argv[3]).toInt();
    if (!svg.isValid() || n <= 0) {
        std::fprintf(stderr, "render_svg: cannot render %s\n", argv[1]);
        return 1;
    }
    const QImage image = zefro::drawSvg(svg, icon ? QSize(n, n) : svg.defaultSize() * n);
    const QString out = QString::fromLocal8Bit(argv[4]);
    bool written = false;
    if (icon) {
        written = image.save(out, "PNG");
    } else {
        QFile file(out);
        written = file.open(QIODevice::WriteOnly) && file.write(zefro::encodeRaster(image)) > 0 && file.flush();
    }
    if (!written) {
        std::fprintf(stderr, "render_svg: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
