/*
 * Checks a 50 by 50 grid of cell codes and the texts shown for them. Fresh grids hold only empty
 * cells, a cell's index counts along its row before moving to the next, and visiting follows that
 * index. Each test builds its own grid or state, so none depends on another having run.
 */
#include <maze/grid.h>

#include <gtest/gtest.h>

namespace {

TEST(MazeGrid, NewGridIsEmptyEverywhereIncludingTheRing) {
    const maze::MazeGrid grid;
    int cells = 0;
    grid.forEachCell([&](int row, int col, maze::CellCode c) {
        EXPECT_EQ(c, maze::cell::Empty) << row << ", " << col;
        EXPECT_EQ(grid.text(row, col), "");
        ++cells;
    });
    // Without this count the checks inside the callback would pass even if it never ran.
    EXPECT_EQ(cells, 2500);
}

TEST(MazeGrid, NewStateHasAllPositionsZero) {
    const maze::LabState state;
    EXPECT_EQ(state.StartRow, 0);
    EXPECT_EQ(state.StartCol, 0);
    EXPECT_EQ(state.FinRow, 0);
    EXPECT_EQ(state.FinCol, 0);
}

TEST(MazeGrid, DisplayIndexRunsAlongRows) {
    struct Case {
        int k, row, col;
    };
    // The index is row * 50 + col: 49 ends row 0, 50 starts row 1, and 1234 is 24 * 50 + 34.
    for (const Case c : {Case{0, 0, 0}, {49, 0, 49}, {50, 1, 0}, {1234, 24, 34}, {2499, 49, 49}}) {
        EXPECT_EQ(maze::displayIndex(c.row, c.col), c.k);
        EXPECT_EQ(maze::rowOfDisplayIndex(c.k), c.row);
        EXPECT_EQ(maze::colOfDisplayIndex(c.k), c.col);
    }
}

TEST(MazeGrid, ForEachCellVisitsInDisplayOrder) {
    maze::MazeGrid grid;
    int k = 0;
    grid.forEachCell(
        [&](int row, int col, maze::CellCode) { EXPECT_EQ(maze::displayIndex(row, col), k++); });
}

TEST(MazeGrid, CellTextsAreExact) {
    struct Case {
        maze::CellCode code;
        const char* text;
    };
    for (const Case c : {Case{maze::cell::Empty, ""},
                         {maze::cell::Wall, "#"},
                         {maze::cell::Block, " "},
                         {maze::cell::Start, "S"},
                         {maze::cell::Finish, "F"},
                         {maze::cell::Path, "X"},
                         {1, "1"},
                         {10, "10"},
                         {2304, "2304"}})
        EXPECT_EQ(maze::cellText(c.code), c.text);
}

TEST(MazeGrid, BlockCellIsNeitherEmptyNorWall) {
    maze::MazeGrid grid;
    grid.set(3, 4, maze::cell::Block);
    EXPECT_EQ(grid.text(3, 4), " ");
    EXPECT_NE(grid.at(3, 4), maze::cell::Empty);
    EXPECT_NE(grid.at(3, 4), maze::cell::Wall);
    // One of 2500 cells was set, so 2499 stay empty: a block must not count as empty, though its
    // text looks blank.
    EXPECT_EQ(maze::countCells(grid, maze::cell::Empty), 2499);
}

} // namespace
