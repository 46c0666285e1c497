#pragma once

#include <cstdint>
#include <string>

namespace cli {

// A duration as the progress line shows it: 4:05, 3:04:05, or 12d 03:04:05.
std::string timeLeft(long long seconds);

// The progress line of a long stats run: a bar, the share done, mazes per second and the time
// left, cut down to `width` columns (the last column stays free, so the terminal never wraps):
// the bar goes first, then the speed, then the time left.
std::string progressLine(std::uint64_t done, std::uint64_t total, double seconds, int width);

// Draws that line on standard error, a terminal, at the terminal's current width.
void drawProgress(std::uint64_t done, std::uint64_t total, double seconds);

// Clears the line again once the run is over.
void clearProgress();

} // namespace cli
