// stats --algorithm: the means of one of Lee's relatives over many mazes.

#include "relative_stats.h"

#include <maze/operations.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace cli {

// Spreads the cycles over threads, each adding to its own partial sums, and merges these once
// every worker has ended. The sums are integers and a cycle's seeds depend only on its index, so
// the split among threads does not change which mazes are counted. A null stop means the run
// cannot be interrupted.
RelativeStats runRelativeStats(maze::Algorithm algorithm, std::uint32_t seed, std::uint64_t count,
                               unsigned threads, const std::atomic<bool>* stop,
                               const maze::MazeShape& shape) {
    const maze::CellWeights even = maze::evenWeights();
    // At least one worker and no more than there are cycles: 8 threads for 3 mazes give 3, and 0
    // threads give 1. count must be at least 1, since clamp needs its bounds in order.
    const unsigned used = static_cast<unsigned>(std::clamp<std::uint64_t>(threads, 1, count));
    // Sized before any worker starts and not resized after, so the references into it stay valid.
    // Each worker writes only its own element, which is why no lock is needed.
    std::vector<RelativeStats> parts(used);
    {
        // The jthreads join when this block ends; the merge below must stay outside it, or it
        // would read sums still being written.
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < used; ++t)
            workers.emplace_back([&, t] {
                RelativeStats& part = parts[t];
                // Workers take turns by index: of 4, worker 1 runs cycles 1, 5, 9 and so on.
                for (std::uint64_t i = t; i < count; i += used) {
                    // Looked at only between mazes, so a started one is finished and counted
                    // whole. Relaxed order is enough because the flag guards no other data.
                    if (stop && stop->load(std::memory_order_relaxed)) {
                        part.interrupted = true;
                        return;
                    }
                    // Cycle i, as stats runs it: seeds counting on modulo 2^32, and every cycle
                    // but the first on a grid whose ring the one before closed.
                    const auto create = static_cast<std::uint32_t>(seed + 2 * i);
                    maze::LabState state{maze::MazeGrid(shape.size)};
                    if (i > 0)
                        maze::closeRing(state.LabGrid);
                    maze::CreateLab(state, create, shape.wallShare);
                    // Counted before the check for floor cells, so a maze without a way still
                    // weighs in the means, with zeros.
                    ++part.mazes;
                    if (maze::PlaceableCells(state, 2) < 2)
                        continue; // a small or dense maze without two floor cells: no way
                    maze::CreateStarFin(state, create + 1);
                    const maze::SearchResult r = maze::search(algorithm, state, even);
                    part.found += r.found;
                    part.shortest += r.shortest;
                    part.length += static_cast<std::uint64_t>(r.length);
                    part.visited += static_cast<std::uint64_t>(r.visited);
                    part.expanded += static_cast<std::uint64_t>(r.expanded);
                    part.scanned += static_cast<std::uint64_t>(r.scanned);
                    part.queue += static_cast<std::uint64_t>(r.queue);
                }
            });
    }
    RelativeStats total{.algorithm = algorithm};
    for (const RelativeStats& p : parts) {
        total.mazes += p.mazes;
        total.found += p.found;
        total.shortest += p.shortest;
        total.length += p.length;
        total.visited += p.visited;
        total.expanded += p.expanded;
        total.scanned += p.scanned;
        total.queue += p.queue;
        total.interrupted = total.interrupted || p.interrupted;
    }
    return total;
}

namespace {

// A sum over every maze (found or not) as a mean; the length only over those with a path.
double mean(std::uint64_t sum, std::uint64_t of) {
    // With nothing to divide by, the mean is 0 rather than NaN, which JSON could not hold as a
    // number.
    return of == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(of);
}

} // namespace

std::string relativeStatsText(const RelativeStats& s) {
    char text[512];
    std::snprintf(
        text, sizeof text,
        "algorithm: %s\nmazes: %llu\npath found: %llu (%.2f%%)\nshortest: %llu of "
        "%llu\nmean length (with a path): %.2f\nmean visited: %.2f\nmean expanded: "
        "%.2f\nmean scanned: %.2f\nmean largest queue: %.2f\n",
        std::string(maze::algorithmName(s.algorithm)).c_str(),
        static_cast<unsigned long long>(s.mazes), static_cast<unsigned long long>(s.found),
        100.0 * mean(s.found, s.mazes), static_cast<unsigned long long>(s.shortest),
        static_cast<unsigned long long>(s.found), mean(s.length, s.found), mean(s.visited, s.mazes),
        mean(s.expanded, s.mazes), mean(s.scanned, s.mazes), mean(s.queue, s.mazes));
    return text;
}

std::string relativeStatsJson(const RelativeStats& s) {
    // nlohmann::json sorts an object's keys by default, so "found" is printed before "mazes"
    // despite the order here.
    return nlohmann::json{{"algorithm", maze::algorithmName(s.algorithm)},
                          {"mazes", s.mazes},
                          {"found", s.found},
                          {"shortest", s.shortest},
                          {"mean_length", mean(s.length, s.found)},
                          {"mean_visited", mean(s.visited, s.mazes)},
                          {"mean_expanded", mean(s.expanded, s.mazes)},
                          {"mean_scanned", mean(s.scanned, s.mazes)},
                          {"mean_queue", mean(s.queue, s.mazes)}}
               .dump(2) +
           '\n';
}

} // namespace cli
