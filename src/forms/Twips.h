#pragma once
#include <QRect>

namespace zefro::forms {

// Windows are laid out in twips at 15 twips to the pixel.
constexpr int px(int twips) { return twips / 15; }
constexpr QRect twipRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace zefro::forms
