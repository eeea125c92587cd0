#pragma once
#include <QFont>

class QWidget;

namespace zefro::forms {

// Maps the designed font families onto fonts every Debian desktop has.
// Called once at start-up (and by the tests).
void installFontSubstitutions();

// A designed font. Sizes are points at 96 dots per inch, turned into pixels
// so that text keeps its proportions to the twip layout on any screen. The
// font names the designed family, or where the system lacks it, its
// substitute alone.
QFont designFont(const QString& family, double points, bool bold = false);
void setFontPoints(QWidget& widget, double points);

} // namespace zefro::forms
