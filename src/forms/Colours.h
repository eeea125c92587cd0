#pragma once
#include "platform/Palette.h"

#include <QColor>

class QWidget;

namespace zefro::forms {

QColor toColor(Rgb rgb);
QColor paletteQColor(int index);
// The system's window background and window text (white and black on most desktops).
QColor windowBackground();
QColor windowText();

// Text colour on a background colour, painted by the widget itself.
void setColours(QWidget& widget, const QColor& text, const QColor& background);

} // namespace zefro::forms
