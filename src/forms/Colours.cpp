#include "forms/Colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace zefro::forms {

QColor toColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
QColor paletteQColor(int index) { return toColor(paletteColour(index)); }
QColor windowBackground() { return QApplication::palette().color(QPalette::Base); }
QColor windowText() { return QApplication::palette().color(QPalette::Text); }

void setColours(QWidget& widget, const QColor& text, const QColor& background)
{
    QPalette pal = widget.palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, text);
    for (auto role : {QPalette::Window, QPalette::Base})
        pal.setColor(role, background);
    widget.setPalette(pal);
    widget.setAutoFillBackground(true);
}

} // namespace zefro::forms
