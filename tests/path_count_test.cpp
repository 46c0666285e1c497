// The number of shortest paths: against every path a depth-first search walks on small mazes,
// and on generated ones the same from either end, one or more exactly where the solver finds a
// path, and unchanged by the solve's numbers and marks.

#include "fixtures.h"

#include <maze/operations.h>
#include <maze/path_count.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace cell = maze::cell;

bool open(const maze::MazeGrid& grid, int row, int col) {
    if (!maze::MazeGrid::contains(row, col))
        return false;
    const maze::CellCode c = grid.at(row, col);
    return c == cell::Empty || c == cell::Path || cell::isWave(c) || c == cell::Finish;
}

// Every simple path from the start to the finish walked, the shortest ones counted.
struct Walk {
    const maze::LabState& state;
    std::vector<bool> seen = std::vector<bool>(maze::CellCount, false);
    int shortest = std::numeric_limits<int>::max();
    std::uint64_t count = 0;

    void from(int row, int col, int length) {
        if (length > shortest)
            return;
        if (row == state.FinRow && col == state.FinCol) {
            if (length < shortest)
                shortest = length, count = 0;
            ++count;
            return;
        }
        seen[static_cast<std::size_t>(maze::displayIndex(row, col))] = true;
        for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int r = row + dr, c = col + dc;
            if (open(state.LabGrid, r, c) &&
                !seen[static_cast<std::size_t>(maze::displayIndex(r, c))])
                from(r, c, length + 1);
        }
        seen[static_cast<std::size_t>(maze::displayIndex(row, col))] = false;
    }
};

std::uint64_t walked(const maze::LabState& state) {
    Walk walk{state};
    walk.from(state.StartRow, state.StartCol, 0);
    return walk.count;
}

TEST(ShortestPaths, AreEveryShortestPathASearchWalks) {
    const struct {
        const char* what;
        std::vector<std::string> picture;
    } cases[] = {
        {"a corridor", {"#######", "#S...F#", "#######"}},
        {"beside each other", {"####", "#SF#", "####"}},
        {"walled off", {"#######", "#S.#.F#", "#######"}},
        {"a \" \" cell is no floor", {"#######", "#S.o.F#", "#######"}},
        {"two ways round a wall", {"#######", "#S...#", "#.#.#.#", "#...F.#", "#######"}},
        {"an open room", {"########", "#S.....#", "#......#", "#......#", "#.....F#", "########"}},
        {"a room with pillars",
         {"#########", "#S......#", "#.#.#.#.#", "#.......#", "#.#.#.#.#", "#......F#",
          "#########"}},
        {"a solve's numbers and path are floor",
         {"#######", "#S12X.#", "#.#X#.#", "#.3XF.#", "#######"}},
    };
    for (const auto& c : cases) {
        const maze::LabState state = fixtures::fromPicture(c.picture);
        EXPECT_EQ(maze::countShortestPaths(state), walked(state)) << c.what;
    }
    // The room of 6 × 4 cells between opposite corners: 8 steps, 3 of them down, C(8, 3) ways.
    EXPECT_EQ(walked(fixtures::fromPicture(cases[5].picture)), 56u);
}

TEST(ShortestPaths, AreTheSameFromEitherEndAndThereExactlyWhereTheSolverFindsAPath) {
    int several = 0, unreachable = 0;
    for (std::uint32_t seed = 1; seed < 400; seed += 2) {
        maze::LabState state;
        maze::CreateLab(state, seed);
        ASSERT_TRUE(maze::CreateStarFin(state, seed + 1));
        const std::uint64_t count = maze::countShortestPaths(state);

        maze::LabState reversed = state;
        std::swap(reversed.StartRow, reversed.FinRow);
        std::swap(reversed.StartCol, reversed.FinCol);
        reversed.LabGrid.set(reversed.StartRow, reversed.StartCol, cell::Start);
        reversed.LabGrid.set(reversed.FinRow, reversed.FinCol, cell::Finish);
        EXPECT_EQ(maze::countShortestPaths(reversed), count) << seed;

        const bool found = maze::WorkLab(state) == maze::SolveResult::Found;
        EXPECT_EQ(count > 0, found) << seed;
        EXPECT_EQ(maze::countShortestPaths(state), count) << seed << ": counted after the solve";
        several += count > 1;
        unreachable += count == 0;
    }
    EXPECT_GT(several, 20);
    EXPECT_GT(unreachable, 5);
}

TEST(ShortestPaths, StopAtTheLargestCount) {
    // An empty field from corner to corner: C(94, 47) paths, far beyond 64 bits.
    maze::LabState state;
    maze::closeRing(state.LabGrid);
    state.StartRow = state.StartCol = 1;
    state.FinRow = state.FinCol = maze::LastInterior;
    state.LabGrid.set(1, 1, cell::Start);
    state.LabGrid.set(maze::LastInterior, maze::LastInterior, cell::Finish);
    EXPECT_EQ(maze::countShortestPaths(state), std::numeric_limits<std::uint64_t>::max());
}

} // namespace
