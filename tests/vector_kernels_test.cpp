// The vector loops of the fill and of the solver's clear, handed chosen inputs and held against
// the rules' own words: a draw makes a wall where Random(500) < 195; a clear turns every number
// and "X" into floor, keeps the rest, and counts the "F" cells. This binary runs over the build's
// own loops (SSE2, SIMD128) and, as maze-plain-loop-tests, over the plain ones.

#include <maze/fill_decisions.h>
#include <maze/rules/rules.h>
#include <maze/solver_clear.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

bool ruleSaysWall(std::uint32_t draw) {
    return maze::rules::Random(draw, 500) < maze::fill::WallChanceOutOf500;
}

TEST(FillDecisions, EachDrawIsAWallExactlyWhereTheRuleSays) {
    // The bound and its neighbours, both sides of the sign bit the vector compare flips, and the
    // ends of the range.
    constexpr std::uint32_t Bound = maze::fill::WallBelow;
    const std::vector<std::uint32_t> chosen{0,          1,          Bound - 1,  Bound,
                                            Bound + 1,  0x7ffffffe, 0x7fffffff, 0x80000000,
                                            0x80000001, 0xfffffffe, 0xffffffff};
    // Each chosen draw in every lane, beside every other chosen draw.
    for (std::size_t shift = 0; shift < 16; ++shift) {
        std::array<std::uint32_t, 16> draws{};
        for (std::size_t lane = 0; lane < 16; ++lane)
            draws[lane] = chosen[(lane + shift) % chosen.size()];
        const std::uint64_t bits = maze::fill::wallBitsOf16(draws.data());
        EXPECT_EQ(bits >> 16, 0u) << "bits beyond the sixteen lanes";
        for (std::size_t lane = 0; lane < 16; ++lane)
            EXPECT_EQ((bits >> lane & 1) != 0, ruleSaysWall(draws[lane]))
                << "draw " << draws[lane] << " in lane " << lane;
    }
}

TEST(SolverClear, TurnsNumbersAndPathMarksIntoFloorAndCountsTheFinishes) {
    maze::LabState state;
    maze::MazeGrid& grid = state.LabGrid;
    closeRing(grid);
    // Every kind of cell, numbers small and large among them, at places across the vectors'
    // edges (columns 6 to 9 straddle one in every row) and on the ring.
    const maze::CellCode kinds[] = {maze::cell::Empty,
                                    maze::cell::Wall,
                                    maze::cell::Block,
                                    maze::cell::Start,
                                    maze::cell::Finish,
                                    maze::cell::Path,
                                    1,
                                    2,
                                    7,
                                    1799,
                                    32767};
    int k = 0;
    for (int row = 1; row < 49; row += 3)
        for (int col = 1; col < 49; col += 1 + row % 4)
            grid.set(row, col, kinds[k++ % std::size(kinds)]);
    grid.set(0, 7, maze::cell::Finish); // a finish on the ring is still counted
    const maze::MazeGrid before = grid;

    maze::solver::OpenFloor open;
    open.fill(7); // every byte is written
    const int finishes = maze::solver::clearEarlierSolve(grid.data(), open);

    int expectedFinishes = 0;
    for (int row = 0; row < maze::GridSize; ++row) {
        for (int col = 0; col < maze::GridSize; ++col) {
            const std::string was = before.text(row, col);
            const bool cleared =
                was == "X" ||
                (!was.empty() && was.find_first_not_of("0123456789") == std::string::npos);
            EXPECT_EQ(grid.text(row, col), cleared ? "" : was) << row << ", " << col;
            EXPECT_EQ(open[static_cast<std::size_t>(maze::MazeGrid::index(row, col))],
                      grid.text(row, col).empty() ? 1 : 0)
                << row << ", " << col;
            expectedFinishes += was == "F";
        }
    }
    EXPECT_EQ(finishes, expectedFinishes);
    // The frame round the field is wall, never floor.
    for (int i = 0; i < maze::MazeGrid::Stride; ++i)
        EXPECT_EQ(open[static_cast<std::size_t>(i)], 0) << "frame cell " << i;
}

} // namespace
