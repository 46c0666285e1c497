// Mazes of any size from 5 × 5 to 50 × 50 and any wall share from 0 to 60 %: generation,
// placement and the solve with its trace held against the readable rules cell for cell, from a
// fresh grid and on the ring a generation before left; the 50 × 50 maze of 39 % is the one the
// window has always made, through either entry.

#include "bfs_model.h"
#include <maze/rules/text_maze.h>

#include <maze/operations.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Shape {
    maze::MazeSize size;
    int wallShare;
};

// Squares a class starts with, wide and tall ones, the smallest and the largest, sparse and
// dense: the table every test here runs.
constexpr Shape Shapes[] = {
    {{5, 5}, 39},  {{8, 8}, 20},   {{12, 12}, 39}, {{16, 16}, 30}, {{20, 20}, 39}, {{30, 30}, 45},
    {{50, 50}, 0}, {{50, 50}, 60}, {{50, 20}, 39}, {{7, 50}, 39},  {{31, 17}, 25}, {{50, 50}, 39},
};

std::string named(const Shape& s) {
    return maze::sizeText(s.size) + " at " + std::to_string(s.wallShare) + " %";
}

TEST(SizedMaze, GenerationPlacementAndSolveFollowTheRulesAtEverySize) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(named(shape));
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            maze::LabState state{maze::MazeGrid(shape.size)};
            maze::rules::Maze expected;
            expected.Width = shape.size.width;
            expected.Height = shape.size.height;
            // Three generations: the first from a fresh grid, whose ring is floor, the others on
            // the ring the one before closed.
            for (int generation = 0; generation < 3; ++generation) {
                const std::uint32_t s = seed * 7919u + static_cast<std::uint32_t>(generation);
                maze::CreateLab(state, s, shape.wallShare);
                maze::rules::CreateLab(expected, s, shape.wallShare);
                std::string difference;
                ASSERT_TRUE(maze::rules::sameAs(expected, state, &difference))
                    << "seed " << s << ", generation " << generation << ": " << difference;
            }
            if (maze::PlaceableCells(state, 2) < 2)
                continue; // a dense small maze may have no two floor cells
            ASSERT_TRUE(maze::CreateStarFin(state, seed + 1));
            maze::rules::CreateStarFin(expected, seed + 1);
            std::string difference;
            ASSERT_TRUE(maze::rules::sameAs(expected, state, &difference)) << difference;
            // What every generated and marked maze is: a closed ring, one S, one F.
            EXPECT_EQ(bfs_model::checkGeneratedState(state, true), "");
            const maze::SolveOutcome outcome = maze::Solve(state);
            ASSERT_EQ(outcome.result == maze::SolveResult::Found, maze::rules::WorkLab(expected));
            ASSERT_TRUE(maze::rules::sameAs(expected, state, &difference))
                << "seed " << seed << ": " << difference;
        }
    }
}

// Only the maze's own cells change: outside a smaller maze the storage stays walls.
TEST(SizedMaze, LeavesTheStorageOutsideTheMazeWalls) {
    maze::LabState state{maze::MazeGrid({12, 9})};
    maze::CreateLab(state, 5, 39);
    for (int row = 0; row < maze::GridSize; ++row)
        for (int col = 0; col < maze::GridSize; ++col)
            if (!state.LabGrid.inside(row, col)) {
                ASSERT_EQ(state.LabGrid.at(row, col), maze::cell::Wall) << row << ", " << col;
            }
    int seen = 0;
    state.LabGrid.forEachCell([&](int, int, maze::CellCode) { ++seen; });
    EXPECT_EQ(seen, 12 * 9);
}

// 50 × 50 at 39 % through the entry that takes a share is the maze the window has always made.
TEST(SizedMaze, TheDefaultShareIsTheDefaultMaze) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        maze::LabState plain, shared;
        maze::CreateLab(plain, seed);
        maze::CreateLab(shared, seed, maze::DefaultWallShare);
        ASSERT_EQ(plain, shared) << seed;
    }
}

// At 0 % no draw makes a wall: the interior is all floor, the ring all walls.
TEST(SizedMaze, NoShareMakesNoWallInside) {
    maze::LabState open{maze::MazeGrid({20, 20})};
    maze::CreateLab(open, 3, 0);
    int walls = 0;
    open.LabGrid.forEachCell([&](int row, int col, maze::CellCode c) {
        walls += maze::isInterior(open.LabGrid, row, col) && c == maze::cell::Wall;
    });
    EXPECT_EQ(walls, 0);
}

} // namespace
