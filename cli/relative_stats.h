#pragma once

#include <maze/operations.h>
#include <maze/relatives.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace cli {

// stats --algorithm NAME: one of Lee's relatives over the `count` mazes stats solves
// (create=SEED+2i place=SEED+2i+1), on `threads` threads; the sums are the same with any number of
// threads. Each maze is of `shape`.
struct RelativeStats {
    maze::Algorithm algorithm = maze::Algorithm::Lee;
    std::uint64_t mazes = 0, found = 0, shortest = 0;
    std::uint64_t length = 0, visited = 0, expanded = 0, scanned = 0, queue = 0; // sums
    bool interrupted = false;
};
RelativeStats runRelativeStats(maze::Algorithm algorithm, std::uint32_t seed, std::uint64_t count,
                               unsigned threads, const std::atomic<bool>* stop,
                               const maze::MazeShape& shape = maze::DefaultShape);

// The means as lines of text, or as one JSON object.
std::string relativeStatsText(const RelativeStats& stats);
std::string relativeStatsJson(const RelativeStats& stats);

} // namespace cli
