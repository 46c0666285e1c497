/*
 * Searches consecutive seeds for mazes whose measures fall in the ranges asked for, and words the
 * result as JSON, as plain lines or as a notice of too few. runFind cuts the seeds into blocks,
 * which worker threads claim from a shared counter; each seed goes through tryMaze, and a block's
 * finds are stored under a mutex in a slot of their own. Once the workers have joined, the slots
 * are read in block order, so the order in which threads finish does not show in the result. The
 * printing functions take the finished report.
 */
#include "find_command.h"

#include <maze/operations.h>
#include <maze/path_count.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace cli {

namespace {

constexpr std::uint64_t BlockSeeds = 512; // seeds a worker takes at a time
constexpr std::uint64_t LastSeed = 0xfffffffeULL;

// A fresh grid, copied rather than built anew for every maze.
const maze::LabState FreshGrid{};

// A criterion that was not given has no range and so rejects nothing.
bool misses(const std::optional<Range>& range, std::uint64_t value) {
    return range && !range->holds(value);
}

} // namespace

// The cheap measures first: most mazes fail on the path, which the solve gives for nothing. A
// maze that meets every criterion is measured the rest of the way; none needs a second solve.
std::optional<FoundMaze> tryMaze(const FindOptions& criteria, std::uint32_t seed) {
    // One state for each thread, so workers never share a grid. The assignment below must come
    // before CreateLab, as the state still holds the maze of the previous seed.
    thread_local maze::LabState state;
    state = FreshGrid;
    maze::CreateLab(state, seed);
    (void)maze::CreateStarFin(state, seed + 1); // a generated grid has the floor for them
    const maze::SolveOutcome outcome = maze::Solve(state);
    // An unsolved maze counts 0 path cells, so a range of 0 alone selects the mazes without a
    // path.
    if (misses(criteria.path, static_cast<std::uint64_t>(outcome.pathCells)))
        return std::nullopt;
    const maze::WaveExtent extent = maze::waveExtent(state.LabGrid, outcome);
    if (misses(criteria.flooded, static_cast<std::uint64_t>(extent.flooded)) ||
        misses(criteria.fronts, static_cast<std::uint64_t>(extent.fronts)))
        return std::nullopt;
    maze::Measures measures;
    measures.found = outcome.result == maze::SolveResult::Found;
    measures.pathCells = outcome.pathCells;
    measures.flooded = extent.flooded;
    measures.fronts = extent.fronts;
    measures.deadEnds = maze::countDeadEnds(state.LabGrid);
    if (misses(criteria.deadEnds, static_cast<std::uint64_t>(measures.deadEnds)))
        return std::nullopt;
    measures.shortestPaths = maze::countShortestPaths(state);
    if (misses(criteria.shortestPaths, measures.shortestPaths))
        return std::nullopt;
    return FoundMaze{seed, measures};
}

FindReport runFind(const FindOptions& options, unsigned threads, const std::atomic<bool>* stop) {
    const std::uint64_t first = options.seed;
    // The seeds left up to LastSeed cap the search: from 4294967290 with within at 1000000,
    // 4294967294 - 4294967290 + 1 = 5 seeds remain. A first seed of 4294967295 leaves none.
    const std::uint64_t seeds =
        first > LastSeed ? 0 : std::min(options.within, LastSeed - first + 1);
    // Rounded up, so that a last, shorter block is counted: 1000 seeds give (1000 + 511) / 512 = 2
    // blocks, the second with 488 seeds.
    const std::uint64_t blocks = (seeds + BlockSeeds - 1) / BlockSeeds;
    // More threads than blocks would have nothing to claim. The inner max keeps the upper bound at
    // 1 or more when there are no seeds, since std::clamp needs its bounds in order.
    threads = static_cast<unsigned>(
        std::clamp<std::uint64_t>(threads, 1, std::max<std::uint64_t>(blocks, 1)));
    FindReport report;
    report.threads = threads;
    const auto began = std::chrono::steady_clock::now();

    // Blocks are taken in order; once the blocks before some block, and it, hold enough mazes,
    // none after it is started. The mazes found are those of the first blocks, in order.
    std::mutex guard;
    // An empty optional is a block not finished; a finished block without a match holds an empty
    // vector. Both the prefix count and the final reading depend on that difference.
    std::vector<std::optional<std::vector<FoundMaze>>> done(blocks);
    std::uint64_t prefix = 0;                     // blocks 0 … prefix − 1 are done
    std::uint64_t inPrefix = 0;                   // mazes found in them
    std::atomic<std::uint64_t> lastBlock{blocks}; // no block past this one is needed
    std::atomic<std::uint64_t> next{0};
    {
        // The jthreads join at the end of this scope, so the code after it can read done without
        // the lock.
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (;;) {
                    // The atomic increment gives each block to one worker. Relaxed order is
                    // enough, as the results are handed over under the mutex.
                    const std::uint64_t block = next.fetch_add(1, std::memory_order_relaxed);
                    // Tested only between blocks: a block once begun is searched to its end, so a
                    // stop request can wait for up to 512 seeds on each worker.
                    if (block >= lastBlock.load(std::memory_order_acquire) ||
                        (stop && stop->load(std::memory_order_relaxed)))
                        return;
                    std::vector<FoundMaze> found;
                    const std::uint64_t from = block * BlockSeeds;
                    const std::uint64_t to = std::min(seeds, from + BlockSeeds);
                    for (std::uint64_t i = from; i < to; ++i)
                        if (auto maze = tryMaze(options, static_cast<std::uint32_t>(first + i)))
                            found.push_back(*maze);
                    const std::lock_guard lock(guard);
                    done[block] = std::move(found);
                    // Blocks can finish out of order. If block 1 comes in before block 0, the loop
                    // does not move; when block 0 arrives it passes both. With a count of 10 and
                    // finds of 6 and 5, inPrefix reaches 11 at block 1 and lastBlock becomes 2,
                    // which turns away block numbers from 2 on.
                    while (prefix < blocks && done[prefix]) {
                        inPrefix += done[prefix]->size();
                        ++prefix;
                        if (inPrefix >= options.count) {
                            lastBlock.store(prefix, std::memory_order_release);
                            break;
                        }
                    }
                }
            });
    }
    // Ends at the first unfinished block, so that the mazes reported have no gap before them even
    // after a stop. Blocks finished beyond the needed ones add nothing, as the inner loop breaks
    // at once when the count is full.
    for (std::uint64_t block = 0; block < blocks && done[block]; ++block) {
        for (const FoundMaze& maze : *done[block]) {
            if (report.found.size() == options.count)
                break;
            report.found.push_back(maze);
        }
        report.tried = std::min(seeds, (block + 1) * BlockSeeds);
    }
    // With the count full, the whole blocks counted above say too much: from seed 1 with the last
    // maze at seed 700, tried becomes 700 instead of 1024. back() needs a count of at least 1.
    if (report.found.size() == options.count)
        report.tried = report.found.back().seed - first + 1;
    // Set whenever a stop was requested, even if enough mazes had been found by then.
    report.interrupted = stop && stop->load(std::memory_order_relaxed);
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return report;
}

nlohmann::json toJson(const FindReport& report, const FindOptions& options) {
    nlohmann::json mazes = nlohmann::json::array();
    for (const FoundMaze& found : report.found) {
        const maze::Measures& m = found.measures;
        // The steps are written as arguments of the run command, which remake the maze. The place
        // seed cannot wrap, as runFind tries no seed above LastSeed.
        mazes.push_back({{"seed", found.seed},
                         {"steps", "create=" + std::to_string(found.seed) +
                                       " place=" + std::to_string(found.seed + 1) + " solve"},
                         {"path_cells", m.pathCells},
                         {"flooded", m.flooded},
                         {"fronts", m.fronts},
                         {"dead_ends", m.deadEnds},
                         {"shortest_paths", m.shortestPaths}});
    }
    return {{"mazes", std::move(mazes)},  {"asked", options.count},
            {"first_seed", options.seed}, {"seeds_tried", report.tried},
            {"threads", report.threads},  {"seconds", report.seconds}};
}

std::string toLines(const FindReport& report) {
    std::string text;
    for (const FoundMaze& found : report.found) {
        const maze::Measures& m = found.measures;
        text += std::to_string(found.seed) + ": path " + std::to_string(m.pathCells) +
                ", flooded " + std::to_string(m.flooded) + ", fronts " + std::to_string(m.fronts) +
                ", dead ends " + std::to_string(m.deadEnds) + ", shortest paths " +
                std::to_string(m.shortestPaths) + "\n";
    }
    return text;
}

// The range named is the one really tried: 1000 seeds from 500 on read as "500 to 1499". An empty
// result means the count was met, and the caller takes its exit status from that.
std::string shortfall(const FindReport& report, const FindOptions& options) {
    if (report.found.size() >= options.count)
        return {};
    return "labyrinth-cli: found " + std::to_string(report.found.size()) + " of " +
           std::to_string(options.count) + " mazes in seeds " + std::to_string(options.seed) +
           " to " + std::to_string(options.seed + report.tried - 1) + " (try --within)\n";
}

} // namespace cli
