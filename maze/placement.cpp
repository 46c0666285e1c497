/*
 * Places start and finish by drawing random cells until two fit. PlaceableCells must first show
 * that two cells are available, since the drawing loop in CreateStarFin has no other end. Both
 * work from the recorded positions and check that the mark still stands there.
 */
#include "lab_random.h"
#include "operations.h"

#include <algorithm>

namespace maze {

namespace {

constexpr std::uint32_t DrawRange = GridSize - 1; // rows and columns 0 … 48

bool holdsAt(const MazeGrid& grid, int row, int col, CellCode c) {
    return MazeGrid::contains(row, col) && grid.at(row, col) == c;
}

} // namespace

int PlaceableCells(const LabState& state, int enough) {
    const MazeGrid& grid = state.LabGrid;
    // The old marks are removed before drawing, so their cells are open to the draws too.
    int count = 0;
    if (isInterior(state.StartRow, state.StartCol) &&
        grid.at(state.StartRow, state.StartCol) == cell::Start)
        ++count;
    if (isInterior(state.FinRow, state.FinCol) &&
        grid.at(state.FinRow, state.FinCol) == cell::Finish)
        ++count;
    for (int row = FirstInterior; row <= LastInterior && count < enough; ++row)
        for (int col = FirstInterior; col <= LastInterior && count < enough; ++col)
            count += grid.at(row, col) == cell::Empty;
    // The marks are counted without looking at `enough`: with `enough` 1 and both marks standing,
    // count is 2 and is cut to 1.
    return std::min(count, enough);
}

// The rules, readable: maze/rules/create_star_fin.cpp.
bool CreateStarFin(LabState& state, std::uint32_t seed) {
    if (PlaceableCells(state, 2) < 2)
        return false;

    LabRandom random(seed);
    MazeGrid& grid = state.LabGrid;

    // The recorded cell may have been rewritten since, for instance by a new maze; without the
    // check a wall there would become floor.
    if (holdsAt(grid, state.StartRow, state.StartCol, cell::Start))
        grid.set(state.StartRow, state.StartCol, cell::Empty);
    if (holdsAt(grid, state.FinRow, state.FinCol, cell::Finish))
        grid.set(state.FinRow, state.FinCol, cell::Empty);

    int placed = 0;
    while (placed < 2) {
        const int row = static_cast<int>(random.Random(DrawRange));
        const int col = static_cast<int>(random.Random(DrawRange));
        // Draws can hit row or column 0, so an empty cell is not enough. "S" is no longer empty
        // once set, which keeps "F" off it.
        if (grid.at(row, col) != cell::Empty || !isInterior(row, col))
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

} // namespace maze
