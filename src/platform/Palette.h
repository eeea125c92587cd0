#pragma once
#include <array>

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

} // namespace zefro
