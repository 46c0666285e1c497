#include "lab_random.h"
#include "operations.h"

namespace maze {

namespace {

constexpr std::uint32_t WallChanceOutOf500 = 195;

// A cell is surrounded when it and its four neighbours are all walls. The neighbours are read
// as the grid stands at that moment, ring included, so on a fresh grid (empty ring) nothing
// next to the ring counts.
bool isSurroundedWall(const CellCode* c) {
    return c[0] == cell::Wall && c[MazeGrid::Up] == cell::Wall && c[MazeGrid::Down] == cell::Wall &&
           c[MazeGrid::Left] == cell::Wall && c[MazeGrid::Right] == cell::Wall;
}

} // namespace

void CreateLab(LabState& state, std::uint32_t seed) {
    LabRandom random(seed);
    MazeGrid& grid = state.LabGrid;
    CellCode* cells = grid.data();

    for (int row = 1; row < GridSize - 1; ++row)
        for (int col = 1; col < GridSize - 1; ++col)
            cells[MazeGrid::index(row, col)] =
                random.Random(500) < WallChanceOutOf500 ? cell::Wall : cell::Empty;

    // Break every solid block open, in scan order, each test seeing the pass's earlier changes.
    static constexpr int Opened[4] = {MazeGrid::Down, MazeGrid::Right, MazeGrid::Up,
                                      MazeGrid::Left};
    for (int row = 1; row < GridSize - 1; ++row) {
        for (int col = 1; col < GridSize - 1; ++col) {
            CellCode* c = cells + MazeGrid::index(row, col);
            if (!isSurroundedWall(c))
                continue;
            c[0] = cell::Block;
            c[Opened[random.Random(4)]] = cell::Empty;
        }
    }

    for (int i = 0; i < GridSize; ++i) {
        grid.set(0, i, cell::Wall);
        grid.set(GridSize - 1, i, cell::Wall);
        grid.set(i, 0, cell::Wall);
        grid.set(i, GridSize - 1, cell::Wall);
    }
}

} // namespace maze
