#pragma once

#include "frame.h"

#include <string>

namespace animation {

// An animation file written a frame at a time, so that only the frame before is kept: each
// frame is compared with it, and only the rectangle that changed is written.
class FrameWriter {
  public:
    virtual ~FrameWriter() = default;
    // A frame of the size of the first; false where it cannot be written (finish says why).
    virtual bool add(const Frame& frame) = 0;
    // The file's bytes, or empty with the reason in `error`.
    virtual std::string finish(std::string& error) = 0;
};

} // namespace animation
