#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace animation {

// One picture of an animation: `width` × `height` pixels, each three bytes (red, green, blue),
// row after row from the top.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    std::uint32_t pixel(int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                               3;
        return std::uint32_t{rgb[at]} << 16 | std::uint32_t{rgb[at + 1]} << 8 | rgb[at + 2];
    }
};

// The smallest rectangle holding every pixel in which `now` differs from `before` (frames of the
// same size); empty (width 0) where none does.
struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};
Region changedRegion(const Frame& before, const Frame& now);

} // namespace animation
