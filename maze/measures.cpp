/*
 * Turns a solve into figures for a maze's difficulty. measure solves a copy that fills a record,
 * takes the flood figures from that record, then counts dead ends and shortest paths on the solved
 * grid, where wave numbers and path marks still pass as floor. waveExtent gets the flood figures
 * from a solved grid and its outcome instead.
 */
#include "measures.h"

#include "path_count.h"

#include <array>

namespace maze {

int floodedCells(const WaveRecord& record) {
    return static_cast<int>(record.cells.size());
}

// A byte a cell for what a way leads through, then the four neighbours summed: no branch per
// cell, which on a random maze would guess wrong every other time.
int countDeadEnds(const MazeGrid& grid) {
    const CellCode* cells = grid.data();
    std::array<std::uint8_t, MazeGrid::StorageSize> way;
    std::array<std::uint8_t, MazeGrid::StorageSize> floorHere;
    for (int i = 0; i < MazeGrid::StorageSize; ++i) {
        const CellCode c = cells[i];
        floorHere[static_cast<std::size_t>(i)] = cell::isFloor(c);
        way[static_cast<std::size_t>(i)] =
            floorHere[static_cast<std::size_t>(i)] | (c == cell::Start) | (c == cell::Finish);
    }
    int ends = 0;
    for (int row = FirstInterior; row <= grid.height() - 2; ++row) {
        const int first = MazeGrid::index(row, FirstInterior);
        for (int i = first; i <= first + (grid.width() - 2 - FirstInterior); ++i) {
            const auto at = static_cast<std::size_t>(i);
            const int ways =
                way[at - 1] + way[at + 1] + way[at - MazeGrid::Stride] + way[at + MazeGrid::Stride];
            // A floor cell closed in on all four sides sums to 0 and is not counted. A mark adds
            // to its neighbours' sums, but its own floorHere is 0.
            ends += floorHere[at] & (ways == 1);
        }
    }
    return ends;
}

WaveExtent waveExtent(const MazeGrid& solved, const SolveOutcome& outcome) {
    int numbered = 0;
    int highest = 0;
    solved.forEachCell([&](int, int, CellCode c) {
        numbered += c > 0;
        highest = c > highest ? c : highest;
    });
    // Path marks replaced one number per front: with 7 path cells and 20 cells still numbered up
    // to 6, this gives 27 flooded and 7 fronts.
    return {numbered + outcome.pathCells,
            highest > outcome.pathCells ? highest : outcome.pathCells};
}

Measures measure(const LabState& state) {
    LabState solved = state;
    WaveRecord record;
    const SolveOutcome outcome = Solve(solved, &record);
    Measures measures;
    measures.found = outcome.result == SolveResult::Found;
    measures.pathCells = outcome.pathCells;
    measures.flooded = floodedCells(record);
    measures.fronts = record.frontCount();
    measures.deadEnds = countDeadEnds(solved.LabGrid);
    measures.shortestPaths = countShortestPaths(solved);
    return measures;
}

} // namespace maze
