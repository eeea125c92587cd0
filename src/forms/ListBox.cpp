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
    if (self)
        QListWidget::keyPressEvent(event);
}

} // namespace zefro::forms
