#pragma once

#include "frame.h"

#include <string>
#include <string_view>

namespace animation {

// An SVG document drawn at its own size in pixels by librsvg, as rsvg-convert draws it, over
// white. Empty (width 0) with the reason in `error` where librsvg cannot read it.
Frame rasterSvg(std::string_view svg, std::string& error);

} // namespace animation
