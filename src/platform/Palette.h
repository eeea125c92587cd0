#pragma once
#include <array>
#include <algorithm>
#include <cmath>

namespace zefro {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 16-colour palette that caption, feedback and name-bar colours index.
inline constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128},
    {128, 0, 0}, {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
    {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
    {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
}};

inline constexpr Rgb paletteColour(int index) { return kPalette.at(static_cast<std::size_t>(index)); }

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double relativeLuminance(Rgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Contrast ratio of two colours, 1 (alike) to 21 (black on white); large
// bold text reads at 3 and above.
inline double contrastRatio(Rgb a, Rgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace zefro
