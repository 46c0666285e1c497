#pragma once

#include "frame_writer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace animation {

// An animated PNG of `frames` frames, written on zlib: truecolour, so every pixel is the
// frame's own; each frame after the first only the rectangle that changed, its unchanged
// pixels transparent, laid over the one before; each shown `delayMs`, played once so that the
// last stays.
class ApngWriter final : public FrameWriter {
  public:
    ApngWriter(int frames, int delayMs);

    bool add(const Frame& frame) override;
    std::string finish(std::string& error) override;

  private:
    int frames_, delayMs_;
    int added_ = 0;
    std::uint32_t sequence_ = 0;
    std::string out_;
    std::optional<Frame> before_;
    std::string error_;
};

} // namespace animation
