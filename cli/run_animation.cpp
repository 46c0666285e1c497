// run --gif FILE / --apng FILE: the lesson's pictures, a frame a step, drawn as run --svg --wave
// --step K draws each.

#include "run_animation.h"

#include "output.h"
#include "stats_command.h"
#include "whole_file.h"

#include <animation/lesson_animation.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace cli {

std::string runAnimation(const RunOptions& options, const maze::Session& run,
                         const std::string& title) {
    // The pace decides how many steps the lesson has, so it is settled before the lesson is built
    // and before --step is held against lesson->last().
    const maze::LessonPace pace =
        options.cells ? maze::LessonPace::Cells : maze::LessonPace::Passes;
    const std::optional<maze::Lesson> lesson = maze::lessonOf(run, pace);
    // Only one of the two file names is set once checkRunOptions has passed, so an empty gif means
    // --apng here and in the choice of format below.
    const char* option = options.gif.empty() ? "--apng" : "--gif";
    if (!lesson)
        throw InputError(
            std::string(option) + " needs the last maze solved: end the steps with 'solve'", "run");
    const int first = options.step.value_or(0);
    // Without --step the frames run from 0 to the lesson's last step; --step 5 gives first 5 and
    // last 5, a single frame; --step 3..8 gives 3 to 8.
    const int last = options.stepLast.value_or(options.step ? *options.step : lesson->last());
    if (last > lesson->last())
        throw InputError("--step " + std::to_string(last) + ": this lesson has steps 0 to " +
                             std::to_string(lesson->last()),
                         "run");
    const animation::AnimationOptions asked{
        first, last, options.delayMs, {.numbers = options.numbers, .legend = options.legend}};
    std::string error;
    std::string bytes = animation::lessonAnimation(*lesson, title, asked,
                                                   options.gif.empty() ? animation::Format::Apng
                                                                       : animation::Format::Gif,
                                                   usableCpus(), error);
    // An empty result is the sign of failure; the reason is then in error.
    if (bytes.empty())
        throw std::runtime_error("cannot make the animation: " + error);
    return bytes;
}

void writeAnimation(const RunOptions& options, const std::string& bytes) {
    const std::string& path = options.gif.empty() ? options.apng : options.gif;
    if (path == "-") {
        // The flush belongs to the check: fwrite may only fill the buffer, and a full disk or
        // closed pipe can show first when the buffer is written out.
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
            std::fflush(stdout) != 0)
            throw std::runtime_error("cannot write the animation to standard output");
        return;
    }
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link counts as existing. A status that
    // cannot be read is not not_found either, and is refused the same way without --force.
    if (!options.force && std::filesystem::symlink_status(path, ignored).type() !=
                              std::filesystem::file_type::not_found)
        throw std::runtime_error(printable(path) + " exists: --force replaces it");
    if (const std::string why = writeWholeFile(path, bytes); !why.empty())
        throw std::runtime_error("cannot write " + printable(path) + ": " + why);
}

} // namespace cli
