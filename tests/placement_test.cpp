/*
 * Checks how the start and finish are drawn onto a maze, mostly by running the same seeds through
 * the library and through a second implementation in maze::rules and comparing the whole results.
 * Hand-drawn pictures cover what random mazes seldom show: floor on the ring, almost no floor,
 * marks already present. The last two tests turn to the joined placement, which must agree with
 * the plain one wherever the plain marks have a way between them, and which a breadth-first model
 * judges independently.
 */
#include "bfs_model.h"
#include "fixtures.h"
#include <maze/rules/text_maze.h>

#include <maze/operations.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using maze::cell::Empty;
using maze::cell::Finish;
using maze::cell::Start;

// Both mazes are kept across all the seeds and placed on twice per maze, so the second placement
// also has to deal with the marks of the first. For seed 2 the placement seeds are 3 and 79.
TEST(CreateStarFin, MatchesThePlainRulesOnGeneratedMazes) {
    maze::LabState state;
    maze::rules::Maze expected;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        maze::CreateLab(state, seed);
        maze::rules::CreateLab(expected, seed);
        for (const std::uint32_t placeSeed : {seed + 1, seed * 31 + 17}) {
            ASSERT_TRUE(maze::CreateStarFin(state, placeSeed));
            maze::rules::CreateStarFin(expected, placeSeed);
            std::string difference;
            ASSERT_TRUE(maze::rules::sameAs(expected, state, &difference))
                << "seeds " << seed << "/" << placeSeed << ": " << difference;
        }
    }
}

// Comparing with a list of exactly one position checks two things at once: that there is a single
// mark of each kind, and that the stored row and column point at it.
TEST(CreateStarFin, PutsOneStartAndOneFinishOnFormerlyEmptyInteriorCells) {
    maze::LabState state;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        maze::CreateLab(state, seed);
        // Taken between generating and placing, since afterwards the chosen cells hold the marks
        // and no longer show that they were floor.
        const maze::MazeGrid before = state.LabGrid;
        // The XOR with a non-zero constant gives a placement seed that differs from the maze's own
        // for every seed.
        ASSERT_TRUE(maze::CreateStarFin(state, seed ^ 0x5a5a5a5au));
        ASSERT_EQ(fixtures::cellsHolding(state, Start),
                  (std::vector{std::pair{state.StartRow, state.StartCol}}));
        ASSERT_EQ(fixtures::cellsHolding(state, Finish),
                  (std::vector{std::pair{state.FinRow, state.FinCol}}));
        for (const auto& [row, col] :
             {std::pair{state.StartRow, state.StartCol}, std::pair{state.FinRow, state.FinCol}}) {
            EXPECT_FALSE(maze::isRing(state.LabGrid, row, col));
            EXPECT_EQ(before.at(row, col), Empty);
        }
    }
}

// Only two cells may be chosen: the empty ring, the block cells and the walls all cost their
// draws and are drawn again. Whichever of the two comes first in the draws is the start.
TEST(CreateStarFin, RejectsRingBlocksAndWallsUntilItHitsTheFloor) {
    // The two floor cells, (2, 7) and (3, 4), have walls and blocks on every side. No way joins
    // them, and the plain placement must take them all the same.
    maze::LabState state = fixtures::fromPicture({
        "..........",
        ".oooooooo#",
        ".o#####.o#",
        ".o##.###o#",
        ".oooooooo#",
    });
    // Opens all four sides, including the parts the picture does not cover. Ring cells then hold
    // the same code as floor, so only their position can rule them out. The literal 49 has to stay
    // GridSize - 1.
    for (int i = 0; i < maze::GridSize; ++i)
        for (const auto& [row, col] : {std::pair{0, i}, {49, i}, {i, 0}, {i, 49}})
            state.LabGrid.set(row, col, Empty);

    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        maze::LabState placed = state;
        ASSERT_TRUE(maze::CreateStarFin(placed, seed));
        // A set leaves open which mark is the start. Were both on one cell, it would hold a single
        // pair and the comparison would fail.
        const std::set<std::pair<int, int>> marks = {{placed.StartRow, placed.StartCol},
                                                     {placed.FinRow, placed.FinCol}};
        EXPECT_EQ(marks, (std::set<std::pair<int, int>>{{2, 7}, {3, 4}})) << seed;

        // Built from the unplaced state, so that both implementations draw on the same grid.
        maze::rules::Maze expected = maze::rules::fromState(state);
        maze::rules::CreateStarFin(expected, seed);
        EXPECT_TRUE(maze::rules::sameAs(expected, placed)) << seed;
    }
}

TEST(CreateStarFin, SameSeedAndGridGiveTheSameCells) {
    maze::LabState a;
    maze::CreateLab(a, 3);
    maze::LabState b = a;
    ASSERT_TRUE(maze::CreateStarFin(a, 77));
    ASSERT_TRUE(maze::CreateStarFin(b, 77));
    EXPECT_EQ(a, b);
}

TEST(CreateStarFin, PlacingAgainRemovesTheOldMarksFirst) {
    maze::LabState state;
    maze::CreateLab(state, 11);
    ASSERT_TRUE(maze::CreateStarFin(state, 1));
    ASSERT_TRUE(maze::CreateStarFin(state, 2));
    EXPECT_EQ(fixtures::cellsHolding(state, Start).size(), 1u);
    EXPECT_EQ(fixtures::cellsHolding(state, Finish).size(), 1u);

    // The old marks' cells are open to the new draws: with no other floor, they are reused.
    maze::LabState tight = fixtures::fromPicture({"###", "#S#", "#F#"});
    // Start and finish may come out swapped, so only their sum is fixed. No Empty cell may remain,
    // as both floor cells are taken again.
    ASSERT_TRUE(maze::CreateStarFin(tight, 9));
    EXPECT_EQ(countCells(tight.LabGrid, Start) + countCells(tight.LabGrid, Finish), 2);
    EXPECT_EQ(countCells(tight.LabGrid, Empty), 0);
}

TEST(CreateStarFin, RefusesAGridWithFewerThanTwoFloorCellsAndChangesNothing) {
    for (const auto& picture :
         {std::vector<std::string>{"###", "#o#"}, std::vector<std::string>{"###", "#.#"},
          std::vector<std::string>{"###", "#S#"}}) {
        maze::LabState state = fixtures::fromPicture(picture);
        const maze::LabState before = state;
        // The block cell offers 0 places, the floor cell 1, and the lone old start also 1, because
        // a mark's cell counts as floor.
        EXPECT_EQ(maze::PlaceableCells(state), picture[1] == "#o#" ? 0 : 1);
        EXPECT_FALSE(maze::CreateStarFin(state, 1));
        // The third picture matters most here: its old start must still stand after the refusal,
        // although a successful placement would have removed it.
        EXPECT_EQ(state, before);
    }
}

// The joined placement draws as the plain one does and only skips marks no way joins: where the
// plain marks are joined, both give the same cells.
TEST(CreateStarFinJoined, GivesJoinedMarksAndThePlainOnesWhereThoseAreJoined) {
    int same = 0, moved = 0;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        maze::LabState plain;
        maze::CreateLab(plain, seed);
        // Copied before the plain marks are placed, so both placements begin on the same unmarked
        // maze with the same seed.
        maze::LabState joined = plain;
        ASSERT_TRUE(maze::CreateStarFin(plain, seed + 1));
        ASSERT_TRUE(maze::CreateStarFinJoined(joined, seed + 1));
        EXPECT_EQ(bfs_model::checkGeneratedState(joined, true), "") << seed;
        EXPECT_TRUE(bfs_model::expect(joined).reachable) << seed;
        if (bfs_model::expect(plain).reachable) {
            EXPECT_EQ(joined, plain) << seed;
            ++same;
        } else {
            ++moved;
        }
    }
    // A random maze is solvable only about half the time: both kinds were met.
    EXPECT_GT(same, 50);
    EXPECT_GT(moved, 50);
}

// A floor cell walled in alone is never the start, however early it is drawn, and old marks'
// cells count as floor.
TEST(CreateStarFinJoined, SkipsCellsWalledInAloneAndRefusesWhereNoTwoAreJoined) {
    // Of the five floor cells only (1, 3) and (2, 3) touch; the other three are walled in singly.
    // Every seed must therefore end on that pair, in either order.
    const maze::LabState state = fixtures::fromPicture({
        "#######",
        "#.#.#.#",
        "###.###",
        "#.#####",
    });
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        maze::LabState placed = state;
        ASSERT_TRUE(maze::CreateStarFinJoined(placed, seed));
        const std::set<std::pair<int, int>> marks = {{placed.StartRow, placed.StartCol},
                                                     {placed.FinRow, placed.FinCol}};
        EXPECT_EQ(marks, (std::set<std::pair<int, int>>{{1, 3}, {2, 3}})) << seed;
    }

    // The first picture has four floor cells, so the refusal comes from their being apart and not
    // from a shortage: the block between the lower two does not join them. In the second, a wall
    // parts the old marks.
    for (const auto& picture : {std::vector<std::string>{"#####", "#.#.#", "#####", "#.o.#"},
                                std::vector<std::string>{"#####", "#S#F#"}}) {
        maze::LabState apart = fixtures::fromPicture(picture);
        const maze::LabState before = apart;
        EXPECT_FALSE(maze::CreateStarFinJoined(apart, 1)) << picture[1];
        EXPECT_EQ(apart, before);
    }
    // The counterpart to the refusals: the only floor is under the old marks, which lie side by
    // side, so placing must succeed on those same two cells.
    maze::LabState marksJoined = fixtures::fromPicture({"####", "#SF#"});
    ASSERT_TRUE(maze::CreateStarFinJoined(marksJoined, 4));
    EXPECT_EQ(countCells(marksJoined.LabGrid, Start) + countCells(marksJoined.LabGrid, Finish), 2);
}

} // namespace
