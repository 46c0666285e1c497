/*
 * Moves a window frame into a screen area, working out each axis on its own.
 */
#include "screen_fit.h"

#include <algorithm>

namespace {

int fittedStart(int start, int length, int areaStart, int areaLength) {
    // Keeps clamp's upper bound above its lower one. Start 900 and length 300 in 0 to 1000 give
    // 700.
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QPoint fittedFramePosition(const QRect& frame, const QRect& area) {
    return {fittedStart(frame.x(), frame.width(), area.x(), area.width()),
            fittedStart(frame.y(), frame.height(), area.y(), area.height())};
}
