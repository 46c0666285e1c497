#include "find_command.h"

#include "shape_options.h"

#include <maze/operations.h>
#include <maze/path_count.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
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
    thread_local maze::LabState state;
    const bool plain = criteria.shape == maze::DefaultShape;
    if (plain) {
        state = FreshGrid;
        maze::CreateLab(state, seed);
    } else {
        state = maze::LabState{maze::MazeGrid(criteria.shape.size)};
        maze::CreateLab(state, seed, criteria.shape.wallShare);
        // A small or dense maze may lack two floor cells for the marks: a maze without a way.
        if (maze::PlaceableCells(state, 2) < 2)
            return std::nullopt;
    }
    (void)maze::CreateStarFin(state, seed + 1); // a generated grid has the floor for them
    const maze::SolveOutcome outcome = maze::Solve(state);
    if ((criteria.withAWay && outcome.result != maze::SolveResult::Found) ||
        misses(criteria.path, static_cast<std::uint64_t>(outcome.pathCells)))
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
    return FoundMaze{seed, measures, criteria.shape};
}

FindReport runFind(const FindOptions& options, unsigned threads, const std::atomic<bool>* stop,
                   const FoundHandler& onFound) {
    const std::uint64_t first = options.seed;
    const std::uint64_t seeds =
        first > LastSeed ? 0 : std::min(options.within, LastSeed - first + 1);
    const std::uint64_t blocks = (seeds + BlockSeeds - 1) / BlockSeeds;
    threads = static_cast<unsigned>(
        std::clamp<std::uint64_t>(threads, 1, std::max<std::uint64_t>(blocks, 1)));
    FindReport report;
    report.threads = threads;
    const auto began = std::chrono::steady_clock::now();
    const FoundHandler take =
        onFound ? onFound : [&report](const FoundMaze& found) { report.found.push_back(found); };

    // Blocks are taken in order, none further than a few per thread ahead of the first block not
    // yet done, so that what is held stays small. Each finished block waits until the blocks
    // before it are done; then its mazes are handed on in order, up to the count asked for.
    const std::uint64_t ahead = 4 * std::uint64_t{threads};
    std::mutex guard;
    std::condition_variable moved;
    std::map<std::uint64_t, std::vector<FoundMaze>> waiting; // done, after a block not done
    std::uint64_t prefix = 0; // blocks 0 … prefix − 1 are handed on
    std::uint64_t next = 0;   // the next block to start
    bool over = false;        // enough found, stopped, or failed
    std::exception_ptr failure;
    const auto stopped = [&] { return stop && stop->load(std::memory_order_relaxed); };
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (;;) {
                    std::uint64_t block = 0;
                    {
                        std::unique_lock lock(guard);
                        moved.wait(lock, [&] { return over || next < prefix + ahead; });
                        if (over || next >= blocks || stopped())
                            return;
                        block = next++;
                    }
                    try {
                        std::vector<FoundMaze> found;
                        const std::uint64_t from = block * BlockSeeds;
                        const std::uint64_t to = std::min(seeds, from + BlockSeeds);
                        for (std::uint64_t i = from; i < to; ++i)
                            if (auto maze = tryMaze(options, static_cast<std::uint32_t>(first + i)))
                                found.push_back(*maze);
                        const std::lock_guard lock(guard);
                        waiting.emplace(block, std::move(found));
                        for (auto it = waiting.begin();
                             !over && it != waiting.end() && it->first == prefix;
                             it = waiting.erase(it), ++prefix) {
                            report.tried = std::min(seeds, (prefix + 1) * BlockSeeds);
                            for (const FoundMaze& maze : it->second) {
                                take(maze);
                                if (++report.count == options.count) {
                                    report.tried = maze.seed - first + 1;
                                    over = true;
                                    break;
                                }
                            }
                        }
                    } catch (...) {
                        const std::lock_guard lock(guard);
                        if (!failure)
                            failure = std::current_exception();
                        over = true;
                    }
                    moved.notify_all();
                }
            });
    }
    if (failure)
        std::rethrow_exception(failure);
    report.interrupted = stopped();
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return report;
}

std::string foundSteps(const FoundMaze& found) {
    const std::string shape = shapeSteps(found.shape);
    return (shape.empty() ? "" : shape + " ") + "create=" + std::to_string(found.seed) +
           " place=" + std::to_string(found.seed + 1) + " solve";
}

nlohmann::json toJson(const FoundMaze& found) {
    const maze::Measures& m = found.measures;
    return {{"seed", found.seed},
            {"steps", foundSteps(found)},
            {"path_cells", m.pathCells},
            {"flooded", m.flooded},
            {"fronts", m.fronts},
            {"dead_ends", m.deadEnds},
            {"shortest_paths", m.shortestPaths}};
}

nlohmann::json toJson(const FindReport& report, const FindOptions& options) {
    nlohmann::json mazes = nlohmann::json::array();
    for (const FoundMaze& found : report.found)
        mazes.push_back(toJson(found));
    return {{"mazes", std::move(mazes)},  {"asked", options.count},
            {"first_seed", options.seed}, {"seeds_tried", report.tried},
            {"threads", report.threads},  {"seconds", report.seconds}};
}

namespace {

// nlohmann writes an object's keys in the order of their names, "asked" and "first_seed"
// before "mazes" and the rest after it: the report is written by nlohmann around an empty
// "mazes", each maze set in its place as it comes, indented as nlohmann indents it.
constexpr std::string_view NoMazes = "\"mazes\": []";

std::pair<std::string, std::string> aroundMazes(const nlohmann::json& report) {
    const std::string text = report.dump(2);
    const std::size_t at = text.find(NoMazes);
    return {text.substr(0, at + NoMazes.size() - 1), text.substr(at + NoMazes.size() - 1)};
}

std::string indented(const std::string& text, std::string_view indent) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '\n')
            out += indent;
    }
    return out;
}

} // namespace

FoundJsonWriter::FoundJsonWriter(const FindOptions& options,
                                 std::function<void(const std::string&)> write)
    : write_(std::move(write)), head_(aroundMazes(toJson(FindReport{}, options)).first) {}

void FoundJsonWriter::add(const FoundMaze& found) {
    write_((started_ ? std::string(",") : head_) + "\n    " +
           indented(toJson(found).dump(2), "    "));
    started_ = true;
}

void FoundJsonWriter::finish(const FindReport& report, const FindOptions& options) {
    const auto [head, tail] = aroundMazes(toJson(report, options));
    write_(started_ ? "\n  " + tail + "\n" : head + tail + "\n");
}

std::string toLine(const FoundMaze& found) {
    const maze::Measures& m = found.measures;
    return std::to_string(found.seed) + ": path " + std::to_string(m.pathCells) + ", flooded " +
           std::to_string(m.flooded) + ", fronts " + std::to_string(m.fronts) + ", dead ends " +
           std::to_string(m.deadEnds) + ", shortest paths " + std::to_string(m.shortestPaths) +
           "\n";
}

std::string shortfall(const FindReport& report, const FindOptions& options) {
    if (report.count >= options.count)
        return {};
    return "labyrinth-cli: found " + std::to_string(report.count) + " of " +
           std::to_string(options.count) + " mazes in seeds " + std::to_string(options.seed) +
           " to " + std::to_string(options.seed + report.tried - 1) + " (try --within)\n";
}

} // namespace cli
