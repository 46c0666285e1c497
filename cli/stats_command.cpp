#include "stats_command.h"

#include "progress_bar.h"

#include <maze/grid.h>
#include <maze/operations.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>
#ifdef __linux__
#include <sched.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace cli {

namespace {

constexpr int InteriorSide = maze::LastInterior - maze::FirstInterior + 1;
constexpr int InteriorCells = InteriorSide * InteriorSide;
// The number of cycles between two looks at `stop` and two additions to the progress count.
constexpr std::uint64_t ProgressBatch = 1024;

// The interior's walls, floor and " " cells, `side` columns of `rows` rows from (1, 1). Counted
// 16 bits wide, which no count of one grid outgrows, so that the compiler keeps the compares and
// the sums in vectors; counted into the 64-bit totals, this cost a sixth of a cycle. Inline, so
// that the 50 × 50 maze's constant sides make its loops as they always were.
inline void countInterior(const maze::MazeGrid& grid, int side, int rows, StatsTotals& totals) {
    static_assert(InteriorCells < 0x10000);
    std::uint16_t walls = 0;
    std::uint16_t floors = 0;
    std::uint16_t blocks = 0;
    for (int row = maze::FirstInterior; row < maze::FirstInterior + rows; ++row) {
        const maze::CellCode* line = &grid.data()[maze::MazeGrid::index(row, maze::FirstInterior)];
        for (int col = 0; col < side; ++col) {
            walls += line[col] == maze::cell::Wall;
            floors += line[col] == maze::cell::Empty;
            blocks += line[col] == maze::cell::Block;
        }
    }
    totals.wallCells += walls;
    totals.floorCells += floors;
    totals.blockCells += blocks;
    totals.interiorCells += static_cast<std::uint64_t>(side * rows);
}

double secondsSince(std::chrono::steady_clock::time_point began) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// Of all the interiors' cells.
double share(std::uint64_t cells, std::uint64_t interiorCells) {
    return interiorCells == 0 ? 0.0
                              : static_cast<double>(cells) / static_cast<double>(interiorCells);
}

// A plain average that gives 0 for an empty divisor. toTable also uses it for the solvable part
// and, with the solved mazes as divisor, for the path length.
double perMaze(std::uint64_t cells, std::uint64_t mazes) {
    return mazes == 0 ? 0.0 : static_cast<double>(cells) / static_cast<double>(mazes);
}

} // namespace

StatsTotals& StatsTotals::operator+=(const StatsTotals& other) {
    mazes += other.mazes;
    solvable += other.solvable;
    pathCells += other.pathCells;
    wallCells += other.wallCells;
    floorCells += other.floorCells;
    blockCells += other.blockCells;
    interiorCells += other.interiorCells;
    return *this;
}

StatsTotals runCycles(std::uint32_t seed, std::uint64_t first, std::uint64_t count,
                      std::atomic<std::uint64_t>* progress, const std::atomic<bool>* stop,
                      const maze::MazeShape& shape) {
    maze::LabState state{maze::MazeGrid(shape.size)};
    if (first > 0)
        maze::closeRing(state.LabGrid);
    const bool plain = shape == maze::DefaultShape;
    StatsTotals totals;
    for (std::uint64_t i = first; i < first + count; ++i) {
        const auto createSeed = static_cast<std::uint32_t>(seed + 2 * i);
        if (plain) {
            maze::CreateLab(state, createSeed);
            countInterior(state.LabGrid, InteriorSide, InteriorSide, totals);
        } else {
            maze::CreateLab(state, createSeed, shape.wallShare);
            countInterior(state.LabGrid, state.LabGrid.width() - 2, state.LabGrid.height() - 2,
                          totals);
        }
        // A generated 50 × 50 grid always has far more than two empty interior cells; a small or
        // dense one may have fewer, and is a maze without a way.
        if (plain || maze::PlaceableCells(state, 2) == 2) {
            (void)maze::CreateStarFin(state, createSeed + 1);
            const maze::SolveOutcome solved = maze::Solve(state);
            if (solved.result == maze::SolveResult::Found) {
                ++totals.solvable;
                totals.pathCells += static_cast<std::uint64_t>(solved.pathCells);
            }
        }
        ++totals.mazes;
        if (totals.mazes % ProgressBatch == 0) {
            if (progress)
                progress->fetch_add(ProgressBatch, std::memory_order_relaxed);
            if (stop && stop->load(std::memory_order_relaxed))
                break;
        }
    }
    return totals;
}

StatsReport runStats(std::uint32_t seed, std::uint64_t count, unsigned threads, bool showProgress,
                     const std::atomic<bool>* stop, const maze::MazeShape& shape) {
    threads = static_cast<unsigned>(std::clamp<std::uint64_t>(threads, 1, count));
    StatsReport report;
    report.seed = seed;
    report.threads = threads;
    report.shape = shape;

    const auto began = std::chrono::steady_clock::now();
    std::atomic<std::uint64_t> progress{0};
    std::atomic<unsigned> finished{0};
    std::vector<StatsTotals> parts(threads);
    // The workers take the cycles in chunks, each as it is ready for more, so that a core slowed
    // by other work holds up the run by one chunk at most, not by its whole share. Chunks are
    // whole batches of the progress count, and about eight of them fall to each worker.
    const std::uint64_t chunk =
        std::clamp<std::uint64_t>(count / (threads * 8) / ProgressBatch, 1, 16) * ProgressBatch;
    std::atomic<std::uint64_t> nextFirst{0};
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                for (;;) {
                    const std::uint64_t first =
                        nextFirst.fetch_add(chunk, std::memory_order_relaxed);
                    if (first >= count || (stop && stop->load(std::memory_order_relaxed)))
                        break;
                    parts[t] += runCycles(seed, first, std::min(chunk, count - first),
                                          showProgress ? &progress : nullptr, stop, shape);
                }
                finished.fetch_add(1, std::memory_order_release);
            });
        }
        // About ten redraws a second: often enough to look alive, rarely enough to cost nothing.
        while (showProgress && finished.load(std::memory_order_acquire) < threads &&
               !(stop && stop->load(std::memory_order_relaxed))) {
            drawProgress(progress.load(std::memory_order_relaxed), count, secondsSince(began));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (showProgress)
        clearProgress();
    for (const StatsTotals& part : parts)
        report.totals += part;
    report.seconds = secondsSince(began);
    report.interrupted = report.totals.mazes < count;
    return report;
}

unsigned usableCpus() {
#ifdef __linux__
    cpu_set_t allowed;
    // If the call fails or reports no CPU, control falls through to the general answer at the end.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
#elif defined(_WIN32)
    DWORD_PTR process = 0, system = 0;
    // Each set bit of the process mask is one CPU it may use, so a mask of binary 1011 gives 3.
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<unsigned>(std::popcount(static_cast<std::uint64_t>(process)));
#endif
    // hardware_concurrency may return 0 when the number is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

nlohmann::json toJson(const StatsReport& report) {
    const StatsTotals& t = report.totals;
    return {{"mazes", t.mazes},
            {"solvable", t.solvable},
            {"path_cells", t.pathCells},
            {"wall_share", share(t.wallCells, t.interiorCells)},
            {"floor_share", share(t.floorCells, t.interiorCells)},
            {"block_cells_per_maze", perMaze(t.blockCells, t.mazes)},
            {"seed", report.seed},
            {"width", report.shape.size.width},
            {"height", report.shape.size.height},
            {"walls_percent", report.shape.wallShare},
            {"threads", report.threads},
            {"seconds", report.seconds},
            {"mazes_per_second",
             report.seconds > 0 ? static_cast<double>(t.mazes) / report.seconds : 0.0}};
}

std::string toTable(const StatsReport& report) {
    const StatsTotals& t = report.totals;
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer,
                  "mazes                 %llu\n"
                  "solvable              %llu (%.2f %%)\n"
                  "path cells            %llu (%.2f per solved maze)\n"
                  "wall share            %.4f\n"
                  "floor share           %.4f\n"
                  "block cells per maze  %.3f\n"
                  "seed                  %u\n"
                  "threads               %u\n"
                  "seconds               %.3f\n"
                  "mazes per second      %.0f\n",
                  static_cast<unsigned long long>(t.mazes),
                  static_cast<unsigned long long>(t.solvable), 100.0 * perMaze(t.solvable, t.mazes),
                  static_cast<unsigned long long>(t.pathCells), perMaze(t.pathCells, t.solvable),
                  share(t.wallCells, t.interiorCells), share(t.floorCells, t.interiorCells),
                  perMaze(t.blockCells, t.mazes), report.seed, report.threads, report.seconds,
                  report.seconds > 0 ? static_cast<double>(t.mazes) / report.seconds : 0.0);
    std::string table = buffer;
    // A maze of another shape than the window's says which.
    if (report.shape != maze::DefaultShape)
        table += "maze                  " + maze::sizeText(report.shape.size) + ", " +
                 std::to_string(report.shape.wallShare) + " % walls drawn\n";
    return table;
}

} // namespace cli
