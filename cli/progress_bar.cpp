#include "progress_bar.h"

#include "terminal.h"

#include <algorithm>
#include <cstdio>

namespace cli {

namespace {

constexpr int MinBarWidth = 5;

std::string format(const char* pattern, auto... values) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

// Back to the start of the line and the text, padded with blanks over what stood there before:
// no control sequences, so every console shows it alike.
void drawLine(const std::string& text, int width) {
    std::fprintf(stderr, "\r%-*s", std::max(width - 1, 0), text.c_str());
    std::fflush(stderr);
}

} // namespace

std::string timeLeft(long long seconds) {
    const long long minutes = seconds / 60 % 60, hours = seconds / 3600 % 24,
                    days = seconds / 86400;
    if (days > 0)
        return format("%lldd %02lld:%02lld:%02lld", days, hours, minutes, seconds % 60);
    if (hours > 0)
        return format("%lld:%02lld:%02lld", hours, minutes, seconds % 60);
    return format("%lld:%02lld", minutes, seconds % 60);
}

std::string progressLine(std::uint64_t done, std::uint64_t total, double seconds, int width) {
    const double share = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
    std::string percent = format("%3d%%", static_cast<int>(100 * share));
    std::string speed = rate > 0 ? format("  %.0f mazes/s", rate) : "";
    std::string left;
    if (rate > 0) {
        const auto remaining = static_cast<long long>(static_cast<double>(total - done) / rate);
        left = "  " + timeLeft(remaining) + " left";
    }

    // Columns to fill: one fewer than the terminal has. The bar goes first when space is short,
    // then the speed, then the time left: the share done and the time left are what one waits
    // on.
    const int room = width - 1;
    auto length = [&] { return static_cast<int>(percent.size() + speed.size() + left.size()); };
    if (room - length() - 3 < MinBarWidth) {
        for (std::string* part : {&speed, &left})
            if (length() > room)
                part->clear();
        const std::string line = percent + speed + left;
        return line.substr(0, static_cast<std::size_t>(std::max(room, 0)));
    }
    const int barWidth = room - length() - 3;
    const auto filled = static_cast<std::size_t>(barWidth * share);
    std::string line = "[";
    line.append(filled, '#');
    line.append(static_cast<std::size_t>(barWidth) - filled, ' ');
    line.append("] ").append(percent).append(speed).append(left);
    return line;
}

void drawProgress(std::uint64_t done, std::uint64_t total, double seconds) {
    const int width = terminalWidth();
    drawLine(progressLine(done, total, seconds, width), width);
}

void clearProgress() {
    drawLine("", terminalWidth());
    std::fputc('\r', stderr);
    std::fflush(stderr);
}

} // namespace cli
