/*
 * Turns double-clicks and key presses into signals, and hands the keys that do not choose an entry
 * on to QListWidget.
 */
#include "forms/ListBox.h"

#include <QKeyEvent>
#include <QPointer>

namespace zefro::forms {

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit dblClick();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // A handler may close the form, and the list with it.
    QPointer<ListBox> self(this);
    emit keyDown(event->key());
    if (!self)
        return;
    const int key = event->key();
    const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Enter on the number pad carries KeypadModifier, so that one is ignored; with Shift, Ctrl or
    // Alt the key goes to the list.
    if (choose && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        if (QListWidgetItem* item = currentItem())
            item->setSelected(true);
        if (!event->isAutoRepeat())
            emit dblClick();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace zefro::forms
