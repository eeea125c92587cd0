#pragma once

class QPainter;
class QRect;

namespace zefro::forms {

// The raised (or pressed) bevel the 3-D button and panel share.
void drawBevel(QPainter& p, const QRect& r, bool sunken);

} // namespace zefro::forms
