#include "lesson_animation.h"

#include "apng_file.h"
#include "gif_file.h"
#include "svg_raster.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace animation {

std::vector<Frame> lessonFrames(const maze::Lesson& lesson, std::string_view title,
                                const AnimationOptions& options, unsigned threads,
                                std::string& error) {
    const int count = options.last - options.first + 1;
    if (count <= 0)
        return {};
    std::vector<Frame> frames(static_cast<std::size_t>(count));
    std::vector<std::string> errors(static_cast<std::size_t>(count));
    // Each frame is drawn alone from its own SVG; the threads take the next one in turn.
    std::atomic<int> next{0};
    const auto draw = [&] {
        for (int i = next++; i < count; i = next++) {
            const auto at = static_cast<std::size_t>(i);
            frames[at] = rasterSvg(
                picture::lessonSvg(lesson, options.first + i, title, options.picture), errors[at]);
        }
    };
    const unsigned used = std::clamp(threads, 1U, static_cast<unsigned>(count));
    std::vector<std::jthread> workers;
    for (unsigned t = 1; t < used; ++t)
        workers.emplace_back(draw);
    draw();
    workers.clear();
    for (const std::string& why : errors)
        if (!why.empty()) {
            error = why;
            return {};
        }
    return frames;
}

std::string lessonAnimation(const maze::Lesson& lesson, std::string_view title,
                            const AnimationOptions& options, Format format, unsigned threads,
                            std::string& error) {
    const std::vector<Frame> frames = lessonFrames(lesson, title, options, threads, error);
    if (frames.empty())
        return {};
    return format == Format::Gif ? gifOf(frames, options.delayMs, error)
                                 : apngOf(frames, options.delayMs, error);
}

} // namespace animation
