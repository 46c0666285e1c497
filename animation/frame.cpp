/*
 * Narrows a bounding rectangle around the differences of two frames row by row; rows that match
 * are passed over whole, and the column scans look only outside the bounds found so far.
 */
#include "frame.h"

#include <algorithm>
#include <cstring>

namespace animation {

Region changedRegion(const Frame& before, const Frame& now) {
    const auto rowBytes = static_cast<std::size_t>(now.width) * 3;
    int top = -1, bottom = -1, left = now.width, right = -1;
    for (int y = 0; y < now.height; ++y) {
        const std::uint8_t* a = before.rgb.data() + static_cast<std::size_t>(y) * rowBytes;
        const std::uint8_t* b = now.rgb.data() + static_cast<std::size_t>(y) * rowBytes;
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        // Columns from `left` on cannot widen the rectangle: with 5 to 9 found, a row differing
        // only at 7 changes neither side.
        for (int x = 0; x < left; ++x)
            if (std::memcmp(a + x * 3, b + x * 3, 3) != 0) {
                left = x;
                break;
            }
        for (int x = now.width - 1; x > right; --x)
            if (std::memcmp(a + x * 3, b + x * 3, 3) != 0) {
                right = x;
                break;
            }
    }
    if (top < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace animation
