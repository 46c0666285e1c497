/*
 * Turns the text of numeric arguments into checked values. Each parser has parseDecimal read the
 * whole text and then applies its own range. An empty optional stands for a malformed number and
 * for one out of range alike, so a caller cannot tell the two apart.
 */
#include "arguments.h"

#include <charconv>

namespace cli {

std::optional<std::uint64_t> parseCount(std::string_view text) {
    const auto count = parseDecimal<std::uint64_t>(text);
    if (!count || *count == 0 || *count > MaxCount)
        return std::nullopt;
    return count;
}

std::optional<unsigned> parseThreads(std::string_view text) {
    const auto threads = parseDecimal<unsigned>(text);
    if (!threads || *threads == 0 || *threads > MaxThreads)
        return std::nullopt;
    return threads;
}

std::optional<int> parseLessonStep(std::string_view text) {
    const auto step = parseDecimal<int>(text);
    if (!step || *step < 0 || *step > MaxLessonStep)
        return std::nullopt;
    return step;
}

std::optional<LessonSteps> parseLessonSteps(std::string_view text) {
    // The first ".." splits the text, so "3..5..7" leaves "5..7" as the second half, which
    // parseLessonStep refuses, as it does the empty half of "3..".
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) {
        const auto step = parseLessonStep(text);
        return step ? std::optional<LessonSteps>({*step, std::nullopt}) : std::nullopt;
    }
    const auto first = parseLessonStep(text.substr(0, dots));
    const auto last = parseLessonStep(text.substr(dots + 2));
    // Equal ends pass: "4..4" sets last to 4, while a plain "4" leaves it empty.
    if (!first || !last || *first > *last)
        return std::nullopt;
    return LessonSteps{*first, *last};
}

std::optional<int> parseDelay(std::string_view text) {
    const auto delay = parseDecimal<int>(text);
    if (!delay || *delay < 10 || *delay > MostDelayMs)
        return std::nullopt;
    return delay;
}

} // namespace cli
