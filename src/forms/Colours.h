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

// High contrast: every designed and random colour gives way to black behind,
// white text and yellow captions on what can be pressed; pictures stay as
// drawn. Set once before the first window is made.
void setHighContrast(bool on);
bool highContrast();
// The colour to draw a designed background, text or caption colour in.
QColor shownBackground(const QColor& designed);
QColor shownText(const QColor& designed);
QColor shownCaption(const QColor& designed);

} // namespace zefro::forms
