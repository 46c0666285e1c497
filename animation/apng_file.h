#pragma once

#include "frame.h"

#include <string>
#include <vector>

namespace animation {

// The frames (of one size) as an animated PNG, written on zlib: truecolour, so every pixel is
// the frame's own; each frame after the first only the rectangle that changed, its unchanged
// pixels transparent, laid over the one before; each shown `delayMs`, played once so that the
// last stays. The bytes, or empty with
// the reason in `error`.
std::string apngOf(const std::vector<Frame>& frames, int delayMs, std::string& error);

} // namespace animation
