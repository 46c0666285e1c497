// The perfect maze: one way between any two floor cells, every room reached, the same maze for
// the same seed; as a step of its own, it can always be solved, and by the one way it has.

#include "bfs_model.h"

#include <maze/perfect_maze.h>
#include <maze/session.h>
#include <maze/steps.h>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

namespace cell = maze::cell;

// Floor cells reached from row 1, column 1 through floor, and the pairs of floor cells side by
// side (each pair once).
struct Reach {
    int reached = 0;
    int floor = 0;
    int pairs = 0;
};

// The vector serves as the queue and is walked by index, since push_back may move its storage.
// Neighbours are read without a bounds check, so the grid's outer ring must hold no floor. Cell
// (1, 1) counts as reached whether or not it is floor.
Reach reachOf(const maze::MazeGrid& grid) {
    Reach reach;
    std::vector<bool> seen(maze::CellCount, false);
    std::vector<int> queue{maze::displayIndex(1, 1)};
    seen[static_cast<std::size_t>(queue[0])] = true;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int row = queue[i] / maze::GridSize, col = queue[i] % maze::GridSize;
        for (const auto [dr, dc] : {std::array{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int k = maze::displayIndex(row + dr, col + dc);
            if (grid.at(row + dr, col + dc) == cell::Empty && !seen[static_cast<std::size_t>(k)]) {
                seen[static_cast<std::size_t>(k)] = true;
                queue.push_back(k);
            }
        }
    }
    reach.reached = static_cast<int>(queue.size());
    grid.forEachCell([&](int row, int col, maze::CellCode c) {
        if (c != cell::Empty)
            return;
        ++reach.floor;
        // Looking only down and right counts each pair once, from its upper or left cell. The
        // bounds test comes first so that at() is not asked for a row or column past the edge.
        reach.pairs += (row + 1 < maze::GridSize && grid.at(row + 1, col) == cell::Empty) +
                       (col + 1 < maze::GridSize && grid.at(row, col + 1) == cell::Empty);
    });
    return reach;
}

TEST(PerfectMaze, JoinsEveryRoomByExactlyOneWay) {
    constexpr int Rooms = maze::PerfectRoomsPerSide * maze::PerfectRoomsPerSide;
    std::set<std::string> mazes;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        maze::LabState state;
        maze::CreatePerfectLab(state, seed);
        const Reach reach = reachOf(state.LabGrid);
        // Connected, and as many openings as a tree of the rooms has edges: no cycle anywhere.
        ASSERT_EQ(reach.floor, Rooms + Rooms - 1) << seed;
        // R rooms and R - 1 openings make 2R - 1 floor cells, and each opening touches two rooms,
        // which makes 2R - 2 pairs: for 4 rooms, 7 cells and 6 pairs. A connected floor with one
        // pair fewer than it has cells can hold no cycle.
        ASSERT_EQ(reach.reached, reach.floor) << seed;
        ASSERT_EQ(reach.pairs, reach.floor - 1) << seed;
        // The counts above would also fit floor in other places; this pins the rooms to the odd
        // rows and columns.
        for (int row = 1; row < maze::GridSize - 1; row += 2)
            for (int col = 1; col < maze::GridSize - 1; col += 2)
                ASSERT_EQ(state.LabGrid.at(row, col), cell::Empty) << seed;
        EXPECT_EQ(bfs_model::checkGeneratedState(state, false), "") << seed;
        std::string cells;
        state.LabGrid.forEachCell(
            [&](int, int, maze::CellCode c) { cells += static_cast<char>(c); });
        mazes.insert(cells);
        // Built in a fresh state, so equality shows that the result depends on the seed alone.
        maze::LabState again;
        maze::CreatePerfectLab(again, seed);
        ASSERT_EQ(again, state) << seed;
    }
    EXPECT_EQ(mazes.size(), 300u);
}

// 4294967295 is the largest 32-bit seed and one more is refused rather than wrapped to 0. The
// number may be left out together with its "=", but not after it.
TEST(PerfectMaze, AsAStepIsAlwaysSolvedByItsOneWay) {
    for (const auto& [text, valid] : {std::pair{"perfect", true},
                                      {"perfect=0", true},
                                      {"perfect=4294967295", true},
                                      {"perfect=", false},
                                      {"perfect=x", false},
                                      {"perfect=4294967296", false},
                                      {"Perfect", false}})
        EXPECT_EQ(maze::parseStep(text).has_value(), valid) << text;
    for (std::uint32_t seed = 1; seed < 200; seed += 2) {
        maze::Session session = maze::Session::countingOn(1);
        const auto steps = {*maze::parseStep("perfect=" + std::to_string(seed)),
                            *maze::parseStep("place=" + std::to_string(seed + 1))};
        ASSERT_FALSE(maze::runSteps(session, steps)) << seed;
        // A copy, because solving writes into the session's grid, while the expected path and
        // checkPath both need the maze as it was placed.
        const maze::LabState before = session.state();
        const bfs_model::Expectation expected = bfs_model::expect(before);
        ASSERT_TRUE(expected.reachable) << seed;
        EXPECT_EQ(bfs_model::shortestPaths(before), 1u) << seed; // the one way there is
        const maze::SolveOutcome outcome = session.solve();
        ASSERT_EQ(outcome.result, maze::SolveResult::Found) << seed;
        EXPECT_EQ(bfs_model::checkPath(before, session.state(), expected), "") << seed;
        // The solve is recorded like the parsed steps, so seed 1 must read "perfect=1 place=2
        // solve".
        EXPECT_EQ(session.stepsLine(), "perfect=" + std::to_string(seed) +
                                           " place=" + std::to_string(seed + 1) + " solve");
    }
}

} // namespace
