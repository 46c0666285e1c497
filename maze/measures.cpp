#include "measures.h"

#include "path_count.h"

namespace maze {

namespace {

bool floor(CellCode c) {
    return c == cell::Empty || c == cell::Path || cell::isWave(c);
}

} // namespace

int floodedCells(const WaveRecord& record) {
    return static_cast<int>(record.cells.size());
}

int countDeadEnds(const MazeGrid& grid) {
    const CellCode* cells = grid.data();
    constexpr int Steps[] = {MazeGrid::Down, MazeGrid::Up, MazeGrid::Right, MazeGrid::Left};
    int ends = 0;
    for (int row = FirstInterior; row <= LastInterior; ++row)
        for (int col = FirstInterior; col <= LastInterior; ++col) {
            const int at = MazeGrid::index(row, col);
            if (!floor(cells[at]))
                continue;
            int ways = 0;
            for (const int step : Steps) {
                const CellCode next = cells[at + step];
                ways += floor(next) || next == cell::Start || next == cell::Finish;
            }
            ends += ways == 1;
        }
    return ends;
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
