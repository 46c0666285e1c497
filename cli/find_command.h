#pragma once

#include "find_options.h"

#include <maze/measures.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// A maze that met the criteria: its seed N (create=N place=N+1 solve) and its measures.
struct FoundMaze {
    std::uint32_t seed;
    maze::Measures measures;
};

// The maze of seed N on a fresh grid, as labyrinth-cli run create=N place=N+1 solve makes it,
// where it meets every criterion given; measured no further than the criteria need until then.
std::optional<FoundMaze> tryMaze(const FindOptions& criteria, std::uint32_t seed);

struct FindReport {
    std::vector<FoundMaze> found; // the first ones, in the order of their seeds
    std::uint64_t tried = 0;      // seeds tried up to the last maze found, or all of them
    unsigned threads = 1;
    double seconds = 0;
    bool interrupted = false;
};

// The first `options.count` seeds from `options.seed` on, of `options.within` at most (and none
// past 4294967294, whose finish seed would wrap), on `threads` threads; the same mazes with any
// number of threads.
FindReport runFind(const FindOptions& options, unsigned threads,
                   const std::atomic<bool>* stop = nullptr);

nlohmann::json toJson(const FindReport& report, const FindOptions& options);
// Where the search found fewer than asked, the line standard error gets ("labyrinth-cli: found
// 3 of 10 mazes in seeds 1 to 1000000 (try --within)"); else nothing.
std::string shortfall(const FindReport& report, const FindOptions& options);
// A line each: "17: path 64, flooded 912, fronts 65, dead ends 118, shortest paths 4".
std::string toLines(const FindReport& report);

} // namespace cli
