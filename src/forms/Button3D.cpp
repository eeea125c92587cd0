/*
 * Paints a push button by hand: background, bevel, then caption, with the colours chosen at paint
 * time so that high contrast applies at the next repaint. The caption is the button's text until
 * setCaptionQuietly is first called, and a separate string from then on.
 */
#include "forms/Button3D.h"

#include "forms/Colours.h"

#include "forms/Bevel.h"

#include <QAccessible>
#include <QPainter>

namespace zefro::forms {

Button3D::Button3D(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                   const QFont& font, const QColor& captionColour)
    : QAbstractButton(parent), captionColour_(captionColour)
{
    setObjectName(name);
    setText(caption);
    setGeometry(geometry);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
}

void Button3D::setCaptionQuietly(const QString& caption)
{
    if (quiet_ && caption == quietCaption_)
        return;
    if (!quiet_) {
        // The interface a screen reader was given so far announces every
        // caption: made again, it is the quiet one.
        if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(this))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
    }
    quiet_ = true;
    // The button's own text is left alone, since changing it is what would announce a new name.
    quietCaption_ = caption;
    update();
}

void Button3D::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    update();
}

void Button3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, shownBackground(palette().color(QPalette::Button)));
    const bool sunken = isDown();
    drawBevel(p, r, sunken);
    p.setPen(shownCaption(captionColour_));
    p.setFont(font());
    // The inset of 3 clears the bevel's outline and its two inner lines.
    QRect textArea = r.adjusted(3, 3, -3, -3);
    if (sunken)
        textArea.translate(1, 1);
    p.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, caption());
}

} // namespace zefro::forms
