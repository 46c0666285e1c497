// The number of shortest paths: against every path a depth-first search walks on small mazes,
// and on generated ones the same from either end, one or more exactly where the solver finds a
// path, and unchanged by the solve's numbers and marks.

#include "fixtures.h"

#include <maze/operations.h>
#include <maze/path_count.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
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
    std::vector<int> path;              // the cells between the marks walked so far
    std::bitset<maze::CellCount> cells; // every cell of the shortest paths

    void from(int row, int col, int length) {
        if (length > shortest)
            return;
        if (row == state.FinRow && col == state.FinCol) {
            if (length < shortest)
                shortest = length, count = 0, cells.reset();
            ++count;
            for (const int k : path)
                cells.set(static_cast<std::size_t>(k));
            return;
        }
        seen[static_cast<std::size_t>(maze::displayIndex(row, col))] = true;
        if (length > 0)
            path.push_back(maze::displayIndex(row, col));
        for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int r = row + dr, c = col + dc;
            if (open(state.LabGrid, r, c) &&
                !seen[static_cast<std::size_t>(maze::displayIndex(r, c))])
                from(r, c, length + 1);
        }
        if (length > 0)
            path.pop_back();
        seen[static_cast<std::size_t>(maze::displayIndex(row, col))] = false;
    }
};

Walk walked(const maze::LabState& state) {
    Walk walk{
        state, std::vector<bool>(maze::CellCount, false), std::numeric_limits<int>::max(), 0, {},
        {}};
    walk.from(state.StartRow, state.StartCol, 0);
    return walk;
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
        const Walk walk = walked(state);
        EXPECT_EQ(maze::countShortestPaths(state), walk.count) << c.what;
        EXPECT_EQ(maze::shortestPathCells(state), walk.cells) << c.what;
    }
    // The room of 6 × 4 cells between opposite corners: 8 steps, 3 of them down, C(8, 3) ways,
    // through every cell of the room but the marks.
    const Walk room = walked(fixtures::fromPicture(cases[5].picture));
    EXPECT_EQ(room.count, 56u);
    EXPECT_EQ(room.cells.count(), 22u);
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

        const std::bitset<maze::CellCount> onShortest = maze::shortestPathCells(state);
        const maze::SolveOutcome solved = maze::Solve(state);
        const bool found = solved.result == maze::SolveResult::Found;
        EXPECT_EQ(count > 0, found) << seed;
        // The solver's path is one of them, and the only one where there is one.
        std::bitset<maze::CellCount> marked;
        state.LabGrid.forEachCell([&](int row, int col, maze::CellCode c) {
            marked[static_cast<std::size_t>(maze::displayIndex(row, col))] = c == cell::Path;
        });
        EXPECT_EQ(marked & onShortest, marked) << seed;
        if (count == 1) {
            EXPECT_EQ(onShortest, marked) << seed;
        }
        EXPECT_EQ(maze::shortestPathCells(state), onShortest) << seed << ": after the solve";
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
