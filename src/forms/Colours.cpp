/*
 * Turns designed colours into the ones shown, through one flag: with high contrast on, backgrounds
 * become black, text white and captions yellow. Switching the flag also swaps the application's
 * palette, which windowBackground and windowText read.
 */
#include "forms/Colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <optional>

namespace zefro::forms {

QColor toColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
QColor paletteQColor(int index) { return toColor(paletteColour(index)); }
QColor windowBackground() { return QApplication::palette().color(QPalette::Base); }
QColor windowText() { return QApplication::palette().color(QPalette::Text); }

namespace {
bool contrast = false;
} // namespace

void setHighContrast(bool on)
{
    static std::optional<QPalette> designed;
    const bool was = contrast;
    contrast = on;
    // Without an application object there is no palette to swap, so only the flag changes.
    if (!qApp)
        return;
    if (!on) {
        if (was && designed)
            QApplication::setPalette(*designed);
        return;
    }
    // Saved only when going from off to on; a repeated call with true would otherwise store the
    // contrast palette as the designed one.
    if (!was)
        designed = QApplication::palette();
    // The prompts, menus and the rest drawn by the style follow the set too.
    QPalette pal;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase, QPalette::ToolTipBase})
        pal.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ToolTipText, QPalette::BrightText})
        pal.setColor(role, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::yellow);
    pal.setColor(QPalette::Highlight, Qt::yellow);
    pal.setColor(QPalette::HighlightedText, Qt::black);
    pal.setColor(QPalette::PlaceholderText, Qt::white);
    // Edges that a style draws in these roles would be lost on black if they stayed dark.
    for (auto role : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        pal.setColor(role, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::Text, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::yellow);
    QApplication::setPalette(pal);
}

bool highContrast() { return contrast; }
QColor shownBackground(const QColor& designed) { return contrast ? QColor(Qt::black) : designed; }
QColor shownText(const QColor& designed) { return contrast ? QColor(Qt::white) : designed; }
QColor shownCaption(const QColor& designed) { return contrast ? QColor(Qt::yellow) : designed; }

void setColours(QWidget& widget, const QColor& designedText, const QColor& designedBackground)
{
    // Resolved once, here: after the mode changes, a widget keeps these colours until this is
    // called for it again.
    const QColor text = shownText(designedText);
    const QColor background = shownBackground(designedBackground);
    // Starting from the widget's own palette leaves the roles not set below as they were.
    QPalette pal = widget.palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, text);
    for (auto role : {QPalette::Window, QPalette::Base})
        pal.setColor(role, background);
    widget.setPalette(pal);
    // Without this, Qt does not fill a plain child widget with its background colour, and the
    // parent shows through.
    widget.setAutoFillBackground(true);
}

} // namespace zefro::forms
