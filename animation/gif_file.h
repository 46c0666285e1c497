#pragma once

#include "frame.h"

#include <string>
#include <vector>

namespace animation {

// The frames (of one size) as an animated GIF through giflib, each shown `delayMs` (rounded to
// the GIF's hundredths of a second), played once so that the last stays. Each frame after the
// first carries only the rectangle that changed, its unchanged pixels transparent, with a colour
// table of its own: exact where it has at most 255 colours (a lesson's field has far fewer);
// beyond, the rarest (the edges of anti-aliased letters) take the nearest of the most common,
// undithered. The bytes, or empty with the reason in `error`.
std::string gifOf(const std::vector<Frame>& frames, int delayMs, std::string& error);

} // namespace animation
