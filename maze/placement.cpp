#include "lab_random.h"
#include "operations.h"

#include <algorithm>
#include <vector>

namespace maze {

namespace {

// Rows 0 … H − 2 and columns 0 … W − 2 (0 … 48 on 50 × 50); only interior cells are kept.
std::uint32_t rowRange(const MazeGrid& grid) {
    return static_cast<std::uint32_t>(grid.height() - 1);
}
std::uint32_t colRange(const MazeGrid& grid) {
    return static_cast<std::uint32_t>(grid.width() - 1);
}

bool holdsAt(const MazeGrid& grid, int row, int col, CellCode c) {
    return grid.inside(row, col) && grid.at(row, col) == c;
}

// The old marks' cells are floor again, open to the draws.
void removeMarks(LabState& state) {
    MazeGrid& grid = state.LabGrid;
    if (holdsAt(grid, state.StartRow, state.StartCol, cell::Start))
        grid.set(state.StartRow, state.StartCol, cell::Empty);
    if (holdsAt(grid, state.FinRow, state.FinCol, cell::Finish))
        grid.set(state.FinRow, state.FinCol, cell::Empty);
}

// The empty cells' regions: which region each cell's storage index is in (-1 for any other
// cell), and how many cells each region holds. A way leads between two cells exactly where
// they are in one region, as a solve's wave spreads over empty cells only.
struct Regions {
    std::vector<int> of = std::vector<int>(MazeGrid::StorageSize, -1);
    std::vector<int> size;
};

Regions emptyRegions(const MazeGrid& grid) {
    Regions regions;
    const CellCode* cells = grid.data();
    std::vector<int> queue;
    queue.reserve(CellCount);
    for (int index = 0; index < MazeGrid::StorageSize; ++index) {
        if (cells[index] != cell::Empty || regions.of[index] >= 0)
            continue;
        const int region = static_cast<int>(regions.size.size());
        queue.assign(1, index);
        regions.of[index] = region;
        for (std::size_t next = 0; next < queue.size(); ++next)
            for (const int step : {MazeGrid::Up, MazeGrid::Left, MazeGrid::Right, MazeGrid::Down}) {
                const int beside = queue[next] + step;
                if (cells[beside] == cell::Empty && regions.of[beside] < 0) {
                    regions.of[beside] = region;
                    queue.push_back(beside);
                }
            }
        regions.size.push_back(static_cast<int>(queue.size()));
    }
    return regions;
}

} // namespace

int PlaceableCells(const LabState& state, int enough) {
    const MazeGrid& grid = state.LabGrid;
    // The old marks are removed before drawing, so their cells are open to the draws too.
    int count = 0;
    if (isInterior(grid, state.StartRow, state.StartCol) &&
        grid.at(state.StartRow, state.StartCol) == cell::Start)
        ++count;
    if (isInterior(grid, state.FinRow, state.FinCol) &&
        grid.at(state.FinRow, state.FinCol) == cell::Finish)
        ++count;
    for (int row = FirstInterior; row <= grid.height() - 2 && count < enough; ++row)
        for (int col = FirstInterior; col <= grid.width() - 2 && count < enough; ++col)
            count += grid.at(row, col) == cell::Empty;
    return std::min(count, enough);
}

// The rules, readable: maze/rules/create_star_fin.cpp.
bool CreateStarFin(LabState& state, std::uint32_t seed) {
    if (PlaceableCells(state, 2) < 2)
        return false;

    LabRandom random(seed);
    MazeGrid& grid = state.LabGrid;
    removeMarks(state);

    int placed = 0;
    while (placed < 2) {
        const int row = static_cast<int>(random.Random(rowRange(grid)));
        const int col = static_cast<int>(random.Random(colRange(grid)));
        if (grid.at(row, col) != cell::Empty || !isInterior(grid, row, col))
            continue;
        if (placed == 1) {
            grid.set(row, col, cell::Finish);
            state.FinRow = row;
            state.FinCol = col;
        } else {
            grid.set(row, col, cell::Start);
            state.StartRow = row;
            state.StartCol = col;
        }
        ++placed;
    }
    return true;
}

namespace {

// The ring is wall, so every empty cell is an interior one.
bool anyJoined(const Regions& regions) {
    return std::any_of(regions.size.begin(), regions.size.end(), [](int n) { return n >= 2; });
}

} // namespace

bool JoinedCellsExist(const LabState& state) {
    LabState unmarked = state;
    removeMarks(unmarked);
    return anyJoined(emptyRegions(unmarked.LabGrid));
}

bool CreateStarFinJoined(LabState& state, std::uint32_t seed) {
    LabState unmarked = state;
    removeMarks(unmarked);
    const Regions regions = emptyRegions(unmarked.LabGrid);
    if (!anyJoined(regions))
        return false;

    state = std::move(unmarked);
    LabRandom random(seed);
    MazeGrid& grid = state.LabGrid;
    int startRegion = -1;
    for (;;) {
        const int row = static_cast<int>(random.Random(rowRange(grid)));
        const int col = static_cast<int>(random.Random(colRange(grid)));
        if (grid.at(row, col) != cell::Empty || !isInterior(grid, row, col))
            continue;
        const int region = regions.of[static_cast<std::size_t>(MazeGrid::index(row, col))];
        if (startRegion < 0) {
            if (regions.size[static_cast<std::size_t>(region)] < 2)
                continue; // a floor cell walled in alone: no finish could join it
            grid.set(row, col, cell::Start);
            state.StartRow = row;
            state.StartCol = col;
            startRegion = region;
        } else if (region == startRegion) {
            grid.set(row, col, cell::Finish);
            state.FinRow = row;
            state.FinCol = col;
            return true;
        }
    }
}

} // namespace maze
