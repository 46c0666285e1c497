#include "cell_kinds.h"

#include <algorithm>
#include <cstdio>

namespace maze {

std::string hex(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

Rgb waveColour(int number, int highest) {
    const auto& stops = Colours.wave;
    const double last = static_cast<double>(stops.size() - 1);
    const double at = highest <= 1 ? 0.0
                                   : last * std::clamp(number - 1, 0, highest - 1) /
                                         static_cast<double>(highest - 1);
    const auto below = static_cast<std::size_t>(std::min(at, last - 1));
    const double share = at - static_cast<double>(below);
    const auto mix = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + (b - a) * share + 0.5);
    };
    const Rgb& a = stops[below];
    const Rgb& b = stops[below + 1];
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

} // namespace maze
