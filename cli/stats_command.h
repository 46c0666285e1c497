#pragma once

#include <maze/operations.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>

namespace cli {

// Sums over a run of maze cycles; cycle i is create (seed + 2i), place (seed + 2i + 1), solve.
struct StatsTotals {
    std::uint64_t mazes = 0;
    std::uint64_t solvable = 0;
    std::uint64_t pathCells = 0;
    std::uint64_t wallCells = 0;     // interior "#" right after each create
    std::uint64_t floorCells = 0;    // interior empty cells right after each create
    std::uint64_t blockCells = 0;    // interior " " cells right after each create
    std::uint64_t interiorCells = 0; // the interiors' cells, each maze's (W − 2) × (H − 2)

    StatsTotals& operator+=(const StatsTotals& other);
    friend bool operator==(const StatsTotals&, const StatsTotals&) = default;
};

// Runs cycles first … first + count − 1 on their own grid. Every cycle after cycle 0 finds the
// ring closed by the one before, so a grid with a closed ring stands in for the earlier cycles.
// They stop early, between batches of cycles, once `stop` is set.
// Each maze is of `shape`.
StatsTotals runCycles(std::uint32_t seed, std::uint64_t first, std::uint64_t count,
                      std::atomic<std::uint64_t>* progress = nullptr,
                      const std::atomic<bool>* stop = nullptr,
                      const maze::MazeShape& shape = maze::DefaultShape);

struct StatsReport {
    StatsTotals totals;
    std::uint32_t seed = 0;
    unsigned threads = 1;
    maze::MazeShape shape;
    double seconds = 0;
    bool interrupted = false; // `stop` was set: the totals cover only the cycles run by then
};

// Splits the cycles over `threads` threads; the totals equal those of one thread.
StatsReport runStats(std::uint32_t seed, std::uint64_t count, unsigned threads, bool showProgress,
                     const std::atomic<bool>* stop = nullptr,
                     const maze::MazeShape& shape = maze::DefaultShape);

// The CPUs this process may run on (its affinity), at least 1: the default number of threads.
unsigned usableCpus();

nlohmann::json toJson(const StatsReport& report);
std::string toTable(const StatsReport& report);

} // namespace cli
