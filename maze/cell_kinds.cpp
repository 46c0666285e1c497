/*
 * Works out the colours that depend on a number or on another colour. A wave number or a cost
 * becomes a place along a row of colour stops, through one shared interpolation; ink is black or
 * white by the higher contrast ratio, which rests on relative luminance.
 */
#include "cell_kinds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace maze {

std::string hex(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

namespace {

// Stops spread evenly from 1 to `highest`, mixed linearly between them.
template <std::size_t N> Rgb alongStops(const std::array<Rgb, N>& stops, int number, int highest) {
    const double last = static_cast<double>(stops.size() - 1);
    const double at = highest <= 1 ? 0.0
                                   : last * std::clamp(number - 1, 0, highest - 1) /
                                         static_cast<double>(highest - 1);
    // Held to the last pair, so that below + 1 is still a stop. With four stops, number 5 of 9
    // gives at 1.5, halfway from the second to the third; number 9 gives at 3, below 2 and share
    // 1, the last stop itself.
    const auto below = static_cast<std::size_t>(std::min(at, last - 1));
    const double share = at - static_cast<double>(below);
    const auto mix = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + (b - a) * share + 0.5);
    };
    const Rgb& a = stops[below];
    const Rgb& b = stops[below + 1];
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

double luminance(Rgb c) {
    const auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

} // namespace

Rgb waveColour(int number, int highest) {
    return alongStops(Colours.wave, number, highest);
}

Rgb costFill(int weight) {
    // Costs 2 to 9 become steps 1 to 8, so 2 gets the first shade unmixed and 9 the last.
    return weight <= 1 ? Colours.ground : alongStops(CostShades, weight - 1, 8);
}

Rgb lessonWaveColour(int number, int highest) {
    return alongStops(LessonColours.wave, number, highest);
}

double contrast(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb inkOn(Rgb fill) {
    constexpr Rgb black{0, 0, 0}, white{255, 255, 255};
    return contrast(fill, black) >= contrast(fill, white) ? black : white;
}

} // namespace maze
