#include "arguments.h"

#include <charconv>
#include <cstdio>

namespace cli {

namespace {

template <typename Number> std::optional<Number> parseDecimal(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::uint32_t> parseSeed(std::string_view text) {
    return parseDecimal<std::uint32_t>(text);
}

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

std::optional<Step> parseStep(std::string_view text) {
    const auto equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    Step step{};
    if (name == "create")
        step.kind = Step::Kind::Create;
    else if (name == "place")
        step.kind = Step::Kind::Place;
    else if (name == "solve")
        step.kind = Step::Kind::Solve;
    else
        return std::nullopt;

    if (equals == std::string_view::npos)
        return step;
    if (step.kind == Step::Kind::Solve)
        return std::nullopt; // solving draws nothing, so it takes no seed
    step.seed = parseSeed(text.substr(equals + 1));
    if (!step.seed)
        return std::nullopt;
    return step;
}

std::string printable(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f) {
            out += ch;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    return out;
}

} // namespace cli
