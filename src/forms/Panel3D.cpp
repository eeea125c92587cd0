/*
 * Paints a bevelled panel with a centred caption and turns mouse and keyboard presses into
 * clicked(). Both kinds of input share pressed_, which also sinks the bevel while it is set. The
 * mouse works on any panel; the keys work only after actsAsButton().
 */
#include "forms/Panel3D.h"

#include "forms/Colours.h"

#include "forms/Bevel.h"
#include "forms/Keys.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zefro::forms {

Panel3D::Panel3D(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                 const QFont& font, const QColor& captionColour, const QColor& background)
    : QWidget(parent), caption_(caption), captionColour_(captionColour), background_(background)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(font);
}

void Panel3D::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
    // The caption is painted, so assistive tools must be told when it changes.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

Panel3D& Panel3D::actsAsButton()
{
    button_ = true;
    setFocusPolicy(Qt::StrongFocus);
    return *this;
}

// As on a push button: Space presses on its way down and clicks on its way
// up, Enter clicks at once.
void Panel3D::keyPressEvent(QKeyEvent* event)
{
    if (!button_ || !isPressKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Repeats from a held key are swallowed, so holding Enter clicks once.
    if (event->isAutoRepeat())
        return;
    if (isEnterKey(event)) {
        click();
        return;
    }
    pressed_ = true;
    update();
}

void Panel3D::keyReleaseEvent(QKeyEvent* event)
{
    // Without pressed_, a Space pressed in another control and released here would click.
    if (!button_ || event->key() != Qt::Key_Space || event->isAutoRepeat() || !pressed_) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    pressed_ = false;
    update();
    click();
}

void Panel3D::focusOutEvent(QFocusEvent* event)
{
    // If the focus leaves while Space is down, its release goes elsewhere; the panel comes up here
    // without a click.
    if (pressed_) {
        pressed_ = false;
        update();
    }
    QWidget::focusOutEvent(event);
}

void Panel3D::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    update();
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), shownBackground(background_));
    drawBevel(p, rect(), pressed_);
    // A panel that acts as a button has a caption to press; the others are text.
    p.setPen(button_ ? shownCaption(captionColour_) : shownText(captionColour_));
    p.setFont(font());
    p.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

void Panel3D::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    update();
    // Qt sends the release to the widget that took the press, even outside it, so dragging off the
    // panel before letting go cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace zefro::forms
