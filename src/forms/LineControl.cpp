#include "forms/LineControl.h"

#include "forms/Twips.h"

#include <QPainter>

namespace zefro::forms {

LineControl::LineControl(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, int width,
                         const QColor& colour)
    : QWidget(parent), from_(px(fromTwips.x()), px(fromTwips.y())), to_(px(toTwips.x()), px(toTwips.y())),
      width_(width), colour_(colour)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect span = QRect(from_, to_).normalized().adjusted(-width, -width, width, width);
    setGeometry(span);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from_ - pos(), to_ - pos());
}

} // namespace zefro::forms
