// A maze's measures: on small mazes where each can be counted by hand, and on generated ones
// against a breadth-first search and the solver's own outcome.

#include "bfs_model.h"
#include "fixtures.h"

#include <maze/measures.h>
#include <maze/path_count.h>

#include <gtest/gtest.h>

namespace {

TEST(Measures, OfSmallMazesAreWhatTheyShow) {
    const struct {
        const char* what;
        std::vector<std::string> picture;
        maze::Measures wanted;
    } cases[] = {
        // The wave numbers 1, 2, 3 along the corridor; 3 touches F.
        {"a corridor", {"#######", "#S...F#", "#######"}, {true, 3, 3, 3, 0, 1}},
        // Beside each other: found at once, nothing numbered.
        {"marks side by side", {"####", "#SF#", "####"}, {true, 0, 0, 0, 0, 1}},
        // A branch off the corridor ends blind at its foot: the pass after front 3 (which touches
        // F) numbers it 4 before it stops at the finish.
        {"a blind branch",
         {"#######", "#S...F#", "###.###", "###.###", "#######"},
         {true, 3, 5, 4, 1, 1}},
        // Walled off: the wave fills the three cells it can reach; the last of them ends blind.
        {"no way through", {"########", "#S...#F#", "########"}, {false, 0, 3, 3, 1, 0}},
        // A floor cell walled in on all four sides is no dead end: it has no way on at all.
        {"a floor cell walled in",
         {"#######", "#S...F#", "#######", "###.###", "#######"},
         {true, 3, 3, 3, 0, 1}},
    };
    for (const auto& c : cases) {
        const maze::Measures got = maze::measure(fixtures::fromPicture(c.picture));
        maze::LabState solved = fixtures::fromPicture(c.picture);
        const maze::SolveOutcome outcome = maze::Solve(solved);
        EXPECT_EQ(maze::waveExtent(solved.LabGrid, outcome).flooded, c.wanted.flooded) << c.what;
        EXPECT_EQ(maze::waveExtent(solved.LabGrid, outcome).fronts, c.wanted.fronts) << c.what;
        EXPECT_EQ(got.found, c.wanted.found) << c.what;
        EXPECT_EQ(got.pathCells, c.wanted.pathCells) << c.what;
        EXPECT_EQ(got.flooded, c.wanted.flooded) << c.what;
        EXPECT_EQ(got.fronts, c.wanted.fronts) << c.what;
        EXPECT_EQ(got.deadEnds, c.wanted.deadEnds) << c.what;
        EXPECT_EQ(got.shortestPaths, c.wanted.shortestPaths) << c.what;
    }
}

TEST(Measures, OfGeneratedMazesAgreeWithABreadthFirstSearch) {
    for (std::uint32_t seed = 1; seed < 200; seed += 2) {
        maze::LabState state;
        maze::CreateLab(state, seed);
        ASSERT_TRUE(maze::CreateStarFin(state, seed + 1));
        const bfs_model::Expectation expected = bfs_model::expect(state);
        const maze::Measures got = maze::measure(state);
        EXPECT_EQ(got.found, expected.reachable) << seed;
        EXPECT_EQ(got.pathCells, expected.reachable ? expected.pathCells : 0) << seed;
        // The wave stops at the finish: within the front after the path's last cell at most.
        if (got.found) {
            EXPECT_GE(got.fronts, got.pathCells) << seed;
            EXPECT_LE(got.fronts, got.pathCells + 1) << seed;
        }
        EXPECT_GE(got.flooded, got.pathCells) << seed;
        EXPECT_EQ(got.shortestPaths, maze::countShortestPaths(state)) << seed;
        // Dead ends and shortest paths as the search counts them on its own.
        EXPECT_EQ(got.deadEnds, bfs_model::deadEnds(state)) << seed;
        EXPECT_EQ(got.shortestPaths, bfs_model::shortestPaths(state)) << seed;
        // Read off the solved grid without a record, the wave's extent is the record's.
        maze::LabState byGrid = state;
        const maze::SolveOutcome outcome = maze::Solve(byGrid);
        const maze::WaveExtent extent = maze::waveExtent(byGrid.LabGrid, outcome);
        EXPECT_EQ(extent.flooded, got.flooded) << seed;
        EXPECT_EQ(extent.fronts, got.fronts) << seed;
        // Solved first, the maze measures the same.
        maze::LabState solved = state;
        maze::Solve(solved);
        const maze::Measures again = maze::measure(solved);
        EXPECT_EQ(again.flooded, got.flooded) << seed;
        EXPECT_EQ(again.deadEnds, got.deadEnds) << seed;
    }
}

} // namespace
