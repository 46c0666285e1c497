#include "grid.h"

namespace maze {

std::string cellText(CellCode c) {
    switch (c) {
    case cell::Empty:
        return {};
    case cell::Wall:
        return "#";
    case cell::Block:
        return " ";
    case cell::Start:
        return "S";
    case cell::Finish:
        return "F";
    case cell::Path:
        return "X";
    default:
        return std::to_string(c);
    }
}

MazeGrid::MazeGrid() {
    cells_.fill(cell::Wall);
    for (int row = 0; row < GridSize; ++row)
        for (int col = 0; col < GridSize; ++col)
            set(row, col, cell::Empty);
}

} // namespace maze
