#pragma once
#include <QKeyEvent>

namespace zefro::forms {

// Enter on the main keys or the keypad; Space or Enter without a modifier
// other than the keypad's press a control that acts as a button.
inline bool isEnterKey(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
inline bool isPressKey(const QKeyEvent* e)
{
    return (e->key() == Qt::Key_Space || isEnterKey(e)) && !(e->modifiers() & ~Qt::KeypadModifier);
}

} // namespace zefro::forms
