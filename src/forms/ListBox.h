#pragma once
#include <QListWidget>

namespace zefro::forms {

// A list box that reports its double-clicks and key presses as signals, so
// that a form connects them to its handlers like any button's click.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

signals:
    // A double-click anywhere in the list, on an entry or not, or Enter or
    // Space, which first highlight the entry with the focus frame as a click
    // would. The list itself does nothing more with either.
    void dblClick();
    // A key pressed while the list has the focus (a Qt::Key), reported
    // before the list moves its highlight.
    void keyDown(int key);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zefro::forms
