#pragma once

#include <cstdint>
#include <string>

namespace cli {

// The progress line of a long stats run: a bar, the share done, mazes per second and the time
// left, cut down to `width` columns (the last column stays free, so the terminal never wraps).
std::string progressLine(std::uint64_t done, std::uint64_t total, double seconds, int width);

// Draws that line on standard error, a terminal, at the terminal's current width.
void drawProgress(std::uint64_t done, std::uint64_t total, double seconds);

// Clears the line again once the run is over.
void clearProgress();

} // namespace cli
