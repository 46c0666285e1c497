/*
 * Turns a range of lesson steps into one animation file: batches of steps are rendered from SVG in
 * parallel, then passed to a single writer on the calling thread in step order, since the writer
 * compares each frame with the one before. A drawing error ends the run at once; a writer's error
 * comes out through finish.
 */
#include "lesson_animation.h"

#include "apng_file.h"
#include "gif_file.h"
#include "svg_raster.h"

#include <algorithm>
#include <memory>
#include <thread>

namespace animation {

std::string lessonAnimation(const maze::Lesson& lesson, std::string_view title,
                            const AnimationOptions& options, Format format, unsigned threads,
                            std::string& error) {
    const int count = options.last - options.first + 1;
    if (count <= 0) {
        error = "no steps";
        return {};
    }
    std::unique_ptr<FrameWriter> writer;
    if (format == Format::Gif)
        writer = std::make_unique<GifWriter>(options.delayMs);
    else
        writer = std::make_unique<ApngWriter>(count, options.delayMs);
    // A batch of frames at a time, a thread each, then written in order: only a batch and the
    // frame before it are held, however long the lesson.
    const unsigned batch = std::clamp(threads, 1U, static_cast<unsigned>(count));
    std::vector<Frame> frames(batch);
    std::vector<std::string> errors(batch);
    for (int start = 0; start < count; start += static_cast<int>(batch)) {
        // 68 steps in batches of 8 leave 4 for the last one; the other slots still hold older
        // frames and are not read.
        const int size = std::min(static_cast<int>(batch), count - start);
        // Each call writes only its own slots of `frames` and `errors`, so the threads need no
        // lock.
        const auto draw = [&](int i) {
            const auto at = static_cast<std::size_t>(i);
            frames[at] = rasterSvg(
                picture::lessonSvg(lesson, options.first + start + i, title, options.picture),
                errors[at]);
        };
        {
            // Leaving this block joins the threads, so the whole batch is drawn before the loop
            // below reads it.
            std::vector<std::jthread> workers;
            for (int i = 1; i < size; ++i)
                workers.emplace_back(draw, i);
            draw(0);
        }
        for (int i = 0; i < size; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (!errors[at].empty()) {
                error = errors[at];
                return {};
            }
            if (!writer->add(frames[at]))
                break;
        }
    }
    return writer->finish(error);
}

} // namespace animation
