/*
 * Draws a straight line as a small widget of its own, whose box encloses both ends. The ends are
 * kept as offsets in that box, so moving the widget moves the line.
 */
#include "forms/LineControl.h"

#include "forms/Form.h"
#include "forms/Twips.h"

#include <QPainter>

namespace zefro::forms {

LineControl::LineControl(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, int width,
                         const QColor& colour)
    : QWidget(parent), width_(width), colour_(colour)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint from(px(fromTwips.x()), px(fromTwips.y())), to(px(toTwips.x()), px(toTwips.y()));
    // The extra width on each side keeps a thick stroke from being clipped.
    const QRect span = QRect(from, to).normalized().adjusted(-width, -width, width, width);
    setGeometry(span);
    fromOffset_ = from - span.topLeft();
    toOffset_ = to - span.topLeft();
}

QPoint LineControl::shown(QPoint offset) const
{
    // In a box 107 wide, an end at x 3 is shown at 104 when mirrored.
    return placementOf(this) == Placement::Mirrored ? QPoint(width() - offset.x(), offset.y()) : offset;
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(shown(fromOffset_), shown(toOffset_));
}

} // namespace zefro::forms
