#include "forms/Bevel.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace zefro::forms {

void drawBevel(QPainter& p, const QRect& r, bool sunken)
{
    const QColor light = Qt::white;
    const QColor shade(128, 128, 128);
    const QColor outline(64, 64, 64);
    // On the pixels' centres: the screen shows the same pixels, and on a
    // print each line lies on its pixel rather than half beside it.
    p.save();
    p.translate(0.5, 0.5);
    p.setPen(outline);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect in = r.adjusted(1, 1, -2, -2);
    for (int i = 0; i < 2; ++i) {
        const QRect b = in.adjusted(i, i, -i, -i);
        p.setPen(sunken ? shade : light);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(sunken ? light : shade);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    p.restore();
}

} // namespace zefro::forms
