/*
 * Generates mazes over runs of seeds and checks them against the plain rules, against a second
 * generation, or by counting kinds of cell. Generation depends on the grid it is given as well as
 * on the seed: a new state has its ring still open, and the first CreateLab closes it. Tests
 * therefore either generate once beforehand or keep one state across seeds, so the order of the
 * calls is part of what they check.
 */
#include "fixtures.h"
#include <maze/rules/text_maze.h>

#include <maze/operations.h>

#include <gtest/gtest.h>

namespace {

using maze::cell::Block;
using maze::cell::Empty;
using maze::cell::Wall;

// For cells inside the ring, which lies on rows and columns 0 and 49.
bool nextToRing(int row, int col) {
    return row == 1 || row == 48 || col == 1 || col == 48;
}

TEST(CreateLab, MatchesThePlainRulesCellForCellOnFreshAndClosedRings) {
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        maze::LabState state;
        maze::rules::Maze expected;
        for (int generation = 0; generation < 3; ++generation) {
            // Each generation gets its own seed, while state and expected carry over: generation 0
            // meets the open ring, 1 and 2 the closed one. Seed 2, generation 1 gives 15839.
            const std::uint32_t s = seed * 7919u + static_cast<std::uint32_t>(generation);
            maze::CreateLab(state, s);
            maze::rules::CreateLab(expected, s);
            std::string difference;
            ASSERT_TRUE(maze::rules::sameAs(expected, state, &difference))
                << "seed " << s << ", generation " << generation << ": " << difference;
        }
    }
}

// The closed ring and the kinds of cell inside: the property test, over many seeds.

TEST(CreateLab, WritesTheFieldOnlyAndLeavesTheWallsAroundItsStorage) {
    // The cells are written eight at a time, past the end of each row: what lies around the
    // field in storage must stay the walls a new grid has there.
    maze::LabState state;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        maze::CreateLab(state, seed);
        // Filled through set with the field's cells alone, so around them it keeps what a new grid
        // has; a stray write there in state makes the two unequal.
        maze::MazeGrid cellByCell;
        state.LabGrid.forEachCell(
            [&](int row, int col, maze::CellCode c) { cellByCell.set(row, col, c); });
        ASSERT_EQ(state.LabGrid, cellByCell) << "seed " << seed;
    }
}

TEST(CreateLab, SameSeedGivesSameGridOnceTheRingIsClosed) {
    maze::LabState first;
    maze::LabState second;
    // Different seeds close both rings but leave different mazes inside, so equality below also
    // shows that nothing of the earlier maze comes through.
    maze::CreateLab(first, 99);
    maze::CreateLab(second, 12345);
    for (const std::uint32_t seed : {7u, 4242u, 4294967295u}) {
        maze::CreateLab(first, seed);
        maze::CreateLab(second, seed);
        EXPECT_EQ(first.LabGrid, second.LabGrid) << seed;
    }
}

TEST(CreateLab, BreaksBlocksNextToTheRingOnlyOnceTheRingIsClosed) {
    int blocksNextToRingLater = 0;
    int seedsThatDiffer = 0;
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        maze::LabState fresh;
        maze::CreateLab(fresh, seed);
        for (const auto& [row, col] : fixtures::cellsHolding(fresh, Block))
            EXPECT_FALSE(nextToRing(row, col)) << "seed " << seed << ": " << row << ", " << col;

        // The same seed on a copy of its own result: only the starting grid differs from the first
        // call.
        maze::LabState later = fresh;
        maze::CreateLab(later, seed);
        for (const auto& [row, col] : fixtures::cellsHolding(later, Block))
            blocksNextToRingLater += nextToRing(row, col);
        seedsThatDiffer += !(later.LabGrid == fresh.LabGrid);
    }
    // Totals over all 60 seeds, because a single seed need not show the effect.
    EXPECT_GT(blocksNextToRingLater, 0);
    EXPECT_GT(seedsThatDiffer, 0);
}

TEST(CreateLab, EveryBlockCellHasAnOpenedNeighbourAndNoBlockTouchesAnother) {
    maze::LabState state;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        maze::CreateLab(state, seed);
        for (const auto& [row, col] : fixtures::cellsHolding(state, Block)) {
            int open = 0;
            // Naming the first pair's type lets the bare braces after it convert to the same type.
            for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const maze::CellCode n = state.LabGrid.at(row + dr, col + dc);
                EXPECT_NE(n, Block) << "seed " << seed << " at " << row << ", " << col;
                open += n == Empty;
            }
            // The opened neighbour is closed again only when it lay on the ring.
            if (!nextToRing(row, col)) {
                // A block at (1, 7) may have opened (0, 7), which is wall again by now, so there
                // open may be 0.
                EXPECT_GE(open, 1) << "seed " << seed << " at " << row << ", " << col;
            }
        }
    }
}

TEST(CreateLab, RemovesEverythingOfEarlierWork) {
    maze::LabState state = fixtures::fromPicture({"SF..X7", ".o...."});
    maze::CreateLab(state, 5);
    maze::CreateLab(state, 6);
    for (const maze::CellCode gone : {maze::cell::Start, maze::cell::Finish, maze::cell::Path})
        EXPECT_TRUE(fixtures::cellsHolding(state, gone).empty()) << maze::cellText(gone);
    state.LabGrid.forEachCell(
        [](int, int, maze::CellCode c) { EXPECT_FALSE(maze::cell::isWave(c)); });
    // The picture has 'S' at (0, 0) and 'F' at (0, 1); their cells are gone, yet the recorded 0
    // and 1 remain.
    EXPECT_EQ(state.StartRow, 0);
    EXPECT_EQ(state.FinCol, 1) << "generation leaves the mark positions alone";
}

TEST(CreateLab, KnownShareOfWallsFloorAndBlocks) {
    maze::LabState state;
    double walls = 0, floor = 0, blocks = 0;
    constexpr int Mazes = 400;
    for (std::uint32_t seed = 0; seed < Mazes; ++seed) {
        // The product wraps modulo 2^32, and the odd factor keeps the seeds distinct.
        maze::CreateLab(state, seed * 2654435761u);
        state.LabGrid.forEachCell([&](int row, int col, maze::CellCode c) {
            // The 196 ring cells are walls in every maze and would raise the share of walls.
            if (maze::isRing(state.LabGrid, row, col))
                return;
            walls += c == Wall;
            floor += c == Empty;
            blocks += c == Block;
        });
    }
    const double interior = Mazes * 48.0 * 48.0;
    // 39 % walls at first; breaking the blocks leaves about 37 % and some 20 block cells.
    EXPECT_NEAR(walls / interior, 0.37, 0.01);
    EXPECT_NEAR(floor / interior, 0.615, 0.01);
    // Blocks are counted per maze, not per cell: 20 of 2304 is under 0.9 %, about what the two
    // shares above leave over.
    EXPECT_NEAR(blocks / Mazes, 20.0, 1.0);
}

} // namespace
