#pragma once

#include "frame_writer.h"

#include <optional>
#include <string>

struct GifFileType;

namespace animation {

// An animated GIF through giflib, each frame shown `delayMs` (rounded to the GIF's hundredths of
// a second), played once so that the last stays. Each frame after the first carries only the
// rectangle that changed, its unchanged pixels transparent, with a colour table of its own:
// exact where it has at most 255 colours (a lesson's field has far fewer); beyond, the rarest
// (the edges of anti-aliased letters) take the nearest of the most common, undithered.
class GifWriter final : public FrameWriter {
  public:
    explicit GifWriter(int delayMs);
    ~GifWriter() override;
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    bool add(const Frame& frame) override;
    std::string finish(std::string& error) override;

  private:
    int delayMs_;
    std::string out_;
    GifFileType* gif_ = nullptr;
    std::optional<Frame> before_;
    std::string error_;
};

} // namespace animation
