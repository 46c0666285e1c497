#pragma once

#include "find_options.h"

#include <maze/measures.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// A maze that met the criteria: its seed N (create=N place=N+1 solve) and its measures.
struct FoundMaze {
    std::uint32_t seed;
    maze::Measures measures;
    maze::MazeShape shape; // of --size and --walls
};
// The steps that make it again: "create=N place=N+1 solve", after "size=WxH walls=P" where the
// shape is not the window's.
std::string foundSteps(const FoundMaze& found);

// The maze of seed N on a fresh grid, as labyrinth-cli run create=N place=N+1 solve makes it,
// where it meets every criterion given; measured no further than the criteria need until then.
std::optional<FoundMaze> tryMaze(const FindOptions& criteria, std::uint32_t seed);

struct FindReport {
    std::vector<FoundMaze> found; // the first ones, in the order of their seeds (held only where
                                  // no handler takes them)
    std::uint64_t count = 0;      // mazes found
    std::uint64_t tried = 0;      // seeds tried up to the last maze found, or all of them
    unsigned threads = 1;
    double seconds = 0;
    bool interrupted = false;
};

// Takes each maze found, in the order of the seeds, as soon as the mazes before it are known.
using FoundHandler = std::function<void(const FoundMaze&)>;

// The first `options.count` seeds from `options.seed` on, of `options.within` at most (and none
// past 4294967294, whose finish seed would wrap), on `threads` threads; the same mazes with any
// number of threads. The mazes go to `onFound` as they are found (held in the report without
// one); the memory the search holds is bounded by its threads, whatever it is asked for. A
// worker's failure (out of memory) stops the others and is thrown here.
FindReport runFind(const FindOptions& options, unsigned threads,
                   const std::atomic<bool>* stop = nullptr, const FoundHandler& onFound = {});

nlohmann::json toJson(const FoundMaze& found);
nlohmann::json toJson(const FindReport& report, const FindOptions& options);

// find --json written as the mazes come: the report's JSON, its "mazes" one by one.
class FoundJsonWriter {
  public:
    FoundJsonWriter(const FindOptions& options, std::function<void(const std::string&)> write);
    void add(const FoundMaze& found);
    void finish(const FindReport& report, const FindOptions& options);

  private:
    std::function<void(const std::string&)> write_;
    std::string head_; // the report's JSON up to its first maze
    bool started_ = false;
};
// Where the search found fewer than asked, the line standard error gets ("labyrinth-cli: found
// 3 of 10 mazes in seeds 1 to 1000000 (try --within)"); else nothing.
std::string shortfall(const FindReport& report, const FindOptions& options);
// A line each: "17: path 64, flooded 912, fronts 65, dead ends 118, shortest paths 4".
std::string toLine(const FoundMaze& found);

} // namespace cli
