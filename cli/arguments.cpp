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

namespace {

// The bidirectional controls: echoed as they are, they reorder the rest of the line on the
// terminal, so that a message reads otherwise than it was written.
constexpr bool isBidiControl(char32_t code) {
    return (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0x200e || code == 0x200f || code == 0x061c;
}

// The length of the UTF-8 sequence of a printable character that starts text, or 0 for a
// control character (C0, C1 or bidirectional), a byte that starts no valid sequence, or an
// overlong, surrogate or out-of-range one.
std::size_t printableSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || text.size() < length)
        return 0;
    char32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3f);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = code >= smallest[length] && code <= 0x10ffff &&
                       (code < 0xd800 || code > 0xdfff) && (code < 0x80 || code > 0x9f) &&
                       !isBidiControl(code);
    return valid ? length : 0;
}

} // namespace

std::string printable(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const std::size_t length = printableSequence(text);
        if (length > 0) {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[0]));
            out += escaped;
            text.remove_prefix(1);
        }
    }
    return out;
}

} // namespace cli
