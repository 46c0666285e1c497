// The floor under the maze cycle: the work that no way of running CreateLab, CreateStarFin and
// WorkLab can skip, with nothing else. Per cycle that is seeding the generator twice, as far as
// the draws need; the draws themselves (2304 for the fill, one per broken block, and those of
// the placement); and one store for every cell the cycle writes (the 2500 cells of the new
// maze, and each cell the solve numbers). The counts are those of the real cycles with the same
// seeds as BM_Cycle, so the two figures are comparable; the ratio says how close the cycle is.

#include <maze/lab_random.h>
#include <maze/operations.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

struct CycleCounts {
    int generationDraws = 0;
    int placementDraws = 0;
    int numberedCells = 0;
};

constexpr int FillDraws = 48 * 48;

// The draws placement takes: pairs until two different floor cells of the interior are hit.
int placementDraws(const maze::LabState& generated, std::uint32_t seed) {
    maze::LabRandom random(seed);
    int draws = 0;
    int first = -1;
    for (;;) {
        const int row = static_cast<int>(random.Random(maze::GridSize - 1));
        const int col = static_cast<int>(random.Random(maze::GridSize - 1));
        draws += 2;
        const int here = maze::displayIndex(row, col);
        if (!maze::isInterior(generated.LabGrid, row, col) ||
            generated.LabGrid.at(row, col) != maze::cell::Empty || here == first)
            continue;
        if (first >= 0)
            return draws;
        first = here;
    }
}

std::vector<CycleCounts> countCycles(int cycles) {
    std::vector<CycleCounts> counts;
    maze::LabState state;
    maze::closeRing(state.LabGrid);
    for (int i = 0; i < cycles; ++i) {
        const auto seed = static_cast<std::uint32_t>(2 * i + 1);
        CycleCounts c;
        maze::CreateLab(state, seed);
        c.generationDraws = FillDraws + maze::countCells(state.LabGrid, maze::cell::Block);
        c.placementDraws = placementDraws(state, seed + 1);
        (void)maze::CreateStarFin(state, seed + 1);
        (void)maze::WorkLab(state);
        state.LabGrid.forEachCell([&](int, int, maze::CellCode code) {
            c.numberedCells += maze::cell::isWave(code) || code == maze::cell::Path;
        });
        counts.push_back(c);
    }
    return counts;
}

void BM_CycleFloor(benchmark::State& s) {
    const std::vector<CycleCounts> counts = countCycles(4096);
    maze::MazeGrid grid;
    std::size_t i = 0;
    for (auto _ : s) {
        const CycleCounts& c = counts[i];
        const auto seed = static_cast<std::uint32_t>(2 * i + 1);
        std::uint32_t mix = 0;
        maze::LabRandom generation(seed);
        for (int drawn = 0; drawn < c.generationDraws;) {
            const auto batch = generation.nextBatch(c.generationDraws - drawn);
            for (const std::uint32_t u : batch)
                mix ^= u;
            drawn += static_cast<int>(batch.size());
        }
        maze::LabRandom placement(seed + 1);
        for (int d = 0; d < c.placementDraws; ++d)
            mix ^= placement.next();
        maze::CellCode* cells = grid.data();
        std::fill_n(cells, maze::CellCount, static_cast<maze::CellCode>(mix & 1));
        std::fill_n(cells, c.numberedCells, maze::CellCode{1});
        benchmark::DoNotOptimize(mix);
        benchmark::ClobberMemory();
        i = (i + 1) % counts.size();
    }
}
BENCHMARK(BM_CycleFloor);

} // namespace
