#include "grid.h"

namespace maze {

std::string cellText(CellCode c) {
    return cell::isWave(c) ? std::to_string(c) : std::string(markText(c));
}

MazeGrid::MazeGrid() {
    cells_.fill(cell::Wall);
    for (int row = 0; row < GridSize; ++row)
        for (int col = 0; col < GridSize; ++col)
            set(row, col, cell::Empty);
}

} // namespace maze
