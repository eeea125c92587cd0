/*
 * Turns a loaded SVG into an image, cleared first because a new QImage's pixels are undefined.
 */
#include "platform/view/SvgDraw.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zefro {

QImage drawSvg(QSvgRenderer& svg, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    return image;
}

} // namespace zefro
