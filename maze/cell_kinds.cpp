#include "cell_kinds.h"

#include <algorithm>
#include <cstdio>

namespace maze {

namespace {

int channel(std::string_view colour, int i) {
    const auto digit = [&](int at) {
        const char c = colour[static_cast<std::size_t>(at)];
        return c <= '9' ? c - '0' : c - 'a' + 10;
    };
    return digit(1 + 2 * i) * 16 + digit(2 + 2 * i);
}

} // namespace

std::string waveColour(int number, int highest) {
    const auto& stops = Colours.wave;
    const double last = static_cast<double>(stops.size() - 1);
    const double at = highest <= 1 ? 0.0
                                   : last * std::clamp(number - 1, 0, highest - 1) /
                                         static_cast<double>(highest - 1);
    const auto below = static_cast<std::size_t>(std::min(at, last - 1));
    const double share = at - static_cast<double>(below);
    char text[8];
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        const double a = channel(stops[below], i), b = channel(stops[below + 1], i);
        rgb[i] = static_cast<int>(a + (b - a) * share + 0.5);
    }
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text;
}

} // namespace maze
