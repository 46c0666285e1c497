/*
 * Words a cell code, builds an empty field, closes its ring and wipes a solve's numbers and path.
 */
#include "grid.h"

#include "cell_kinds.h"

namespace maze {

std::string cellText(CellCode c) {
    return cell::isWave(c) ? std::to_string(c) : std::string(markText(c));
}

MazeGrid::MazeGrid() {
    // Walls fill the whole storage first; the loops open only the 50 × 50 field, so the frame
    // around it stays wall.
    cells_.fill(cell::Wall);
    for (int row = 0; row < GridSize; ++row)
        for (int col = 0; col < GridSize; ++col)
            set(row, col, cell::Empty);
}

void closeRing(MazeGrid& grid) {
    for (int i = 0; i < GridSize; ++i) {
        grid.set(0, i, cell::Wall);
        grid.set(GridSize - 1, i, cell::Wall);
        grid.set(i, 0, cell::Wall);
        grid.set(i, GridSize - 1, cell::Wall);
    }
}

void clearSolve(MazeGrid& grid) {
    grid.forEachCell([&](int row, int col, CellCode c) {
        if (cell::isWave(c) || c == cell::Path)
            grid.set(row, col, cell::Empty);
    });
}

} // namespace maze
