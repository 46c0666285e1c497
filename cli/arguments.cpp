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

} // namespace cli
