#include <maze/grid.h>
#include <maze/lab_random.h>

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(MazeGrid, NewGridIsEmptyEverywhereIncludingTheRing) {
    const maze::MazeGrid grid;
    int cells = 0;
    grid.for_each_cell([&](int row, int col, maze::CellCode c) {
        EXPECT_EQ(c, maze::cell::Empty) << row << ", " << col;
        EXPECT_EQ(grid.text(row, col), "");
        ++cells;
    });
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
    for (const Case c : {Case{0, 0, 0}, {49, 0, 49}, {50, 1, 0}, {1234, 24, 34}, {2499, 49, 49}}) {
        EXPECT_EQ(maze::displayIndex(c.row, c.col), c.k);
        EXPECT_EQ(maze::rowOfDisplayIndex(c.k), c.row);
        EXPECT_EQ(maze::colOfDisplayIndex(c.k), c.col);
    }
}

TEST(MazeGrid, ForEachCellVisitsInDisplayOrder) {
    maze::MazeGrid grid;
    int k = 0;
    grid.for_each_cell(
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
    EXPECT_EQ(maze::countCells(grid, maze::cell::Empty), 2499);
}

TEST(MazeGrid, NoCellEverCountsAsWaveNumberZero) {
    for (const maze::CellCode c : {maze::cell::Empty, maze::cell::Wall, maze::cell::Block,
                                   maze::cell::Start, maze::cell::Finish, maze::cell::Path})
        EXPECT_NE(c, 0) << maze::cellText(c);
}

TEST(LabRandom, IsTheStandardMersenneTwisterScaledByTheUpperHalfOfTheProduct) {
    for (const std::uint32_t seed : {0u, 1u, 5489u, 4294967295u}) {
        maze::LabRandom random(seed);
        std::mt19937 engine(seed);
        for (const std::uint32_t n : {500u, 4u, 49u, 1u, 4294967295u}) {
            const std::uint64_t u = engine();
            EXPECT_EQ(random.Random(n), (u * n) >> 32);
        }
    }
}

TEST(LabRandom, KnownOutputsOfTheStandardSeeding) {
    // The 10000th output of the default-seeded (5489) generator is 4123659995, as C++ requires.
    maze::LabRandom random(5489);
    std::uint32_t last = 0;
    for (int i = 0; i < 10000; ++i)
        last = random.Random(4294967295u);
    EXPECT_EQ(last, static_cast<std::uint32_t>((4123659995ull * 4294967295ull) >> 32));
}

} // namespace
