#pragma once

// Small hand-drawn mazes for the tests. A picture is drawn from the top-left corner of the grid;
// every cell it does not cover is a wall. '#' wall, '.' empty floor, 'o' broken-block cell " ",
// 'S' start, 'F' finish, 'X' path mark, '7' a leftover wave number (any digit 1–9).

#include <maze/grid.h>

#include <string>
#include <vector>

namespace fixtures {

inline maze::LabState fromPicture(const std::vector<std::string>& picture) {
    maze::LabState state;
    for (int row = 0; row < maze::GridSize; ++row)
        for (int col = 0; col < maze::GridSize; ++col)
            state.LabGrid.set(row, col, maze::cell::Wall);
    for (int row = 0; row < static_cast<int>(picture.size()); ++row) {
        for (int col = 0; col < static_cast<int>(picture[row].size()); ++col) {
            maze::CellCode c = maze::cell::Wall;
            switch (const char ch = picture[row][col]) {
            case '.':
                c = maze::cell::Empty;
                break;
            case 'o':
                c = maze::cell::Block;
                break;
            case 'X':
                c = maze::cell::Path;
                break;
            case 'S':
                c = maze::cell::Start;
                state.StartRow = row;
                state.StartCol = col;
                break;
            case 'F':
                c = maze::cell::Finish;
                state.FinRow = row;
                state.FinCol = col;
                break;
            default:
                if (ch >= '1' && ch <= '9')
                    c = static_cast<maze::CellCode>(ch - '0');
                break;
            }
            state.LabGrid.set(row, col, c);
        }
    }
    return state;
}

// The cells holding c, as (row, col) pairs in display order.
inline std::vector<std::pair<int, int>> cellsHolding(const maze::LabState& state,
                                                     maze::CellCode c) {
    std::vector<std::pair<int, int>> found;
    state.LabGrid.forEachCell([&](int row, int col, maze::CellCode here) {
        if (here == c)
            found.emplace_back(row, col);
    });
    return found;
}

// An open room, rows and columns 2 to 9, start at (5, 5) and finish at (7, 7).
inline maze::LabState openRoom() {
    return fixtures::fromPicture({
        "##########",
        "##########",
        "##........",
        "##........",
        "##........",
        "##...S....",
        "##........",
        "##.....F..",
        "##........",
        "##........",
    });
}

} // namespace fixtures
