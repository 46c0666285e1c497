#pragma once

#include <maze/printable.h>

#include <maze/steps.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Input the commands cannot be run with, in plain words; main prints it after "labyrinth-cli: ",
// with a pointer to the help of `command` (the program's help when empty), and exits with
// status 2.
struct InputError : std::runtime_error {
    explicit InputError(const std::string& message, std::string command = {})
        : std::runtime_error(message), command(std::move(command)) {}
    std::string command;
};

// Seeds and run's steps are written as in the page's address (maze/steps.h).
using maze::parseSeed;
using maze::parseStep;
using maze::Step;

// A whole decimal number of the type asked for, all of the text, nothing else.
template <typename Number> std::optional<Number> parseDecimal(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

// COUNT for stats: a positive decimal number up to MaxCount.
inline constexpr std::uint64_t MaxCount = 1'000'000'000'000ULL;
std::optional<std::uint64_t> parseCount(std::string_view text);

// Threads for stats: 1 to MaxThreads.
inline constexpr unsigned MaxThreads = 1024;
std::optional<unsigned> parseThreads(std::string_view text);

// A step of the lesson for run --step: 0 to MaxLessonStep (a lesson has at most a few tens of
// thousands; the run says how many once it knows).
inline constexpr int MaxLessonStep = 1'000'000;
std::optional<int> parseLessonStep(std::string_view text);
// A step or steps of the lesson: "K", or "A..B" with A ≤ B.
struct LessonSteps {
    int first;
    std::optional<int> last;
};
std::optional<LessonSteps> parseLessonSteps(std::string_view text);
// A frame's time in an animation: 10 to 60000 milliseconds.
inline constexpr int MostDelayMs = 60'000;
std::optional<int> parseDelay(std::string_view text);

// User input made safe to echo in a one-line message (maze/printable.h).
using maze::printable;

} // namespace cli
