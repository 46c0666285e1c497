// Many maze cycles checked against the rules' state table and an independent breadth-first
// search: the solver must find a path exactly when one exists, and draw a shortest one.

#include "bfs_model.h"

#include <maze/operations.h>

#include <gtest/gtest.h>

namespace {

TEST(MazeProperties, EveryCycleKeepsTheStateTableAndSolvesLikeABreadthFirstSearch) {
    constexpr std::uint32_t Seeds = 2000;
    constexpr int CyclesPerSeed = 3;
    int found = 0, unsolvable = 0, adjacent = 0;
    for (std::uint32_t seed = 0; seed < Seeds; ++seed) {
        maze::LabState state; // fresh, so every seed's first maze sees an empty ring
        for (int cycle = 0; cycle < CyclesPerSeed; ++cycle) {
            const std::uint32_t s = seed * 2654435761u + static_cast<std::uint32_t>(cycle) * 2;
            maze::CreateLab(state, s);
            ASSERT_EQ(bfs_model::checkGeneratedState(state, false), "") << "create " << s;
            ASSERT_TRUE(maze::CreateStarFin(state, s + 1));
            ASSERT_EQ(bfs_model::checkGeneratedState(state, true), "") << "place " << s + 1;

            const maze::LabState before = state;
            const bfs_model::Expectation expected = bfs_model::expect(before);
            const maze::SolveResult result = maze::WorkLab(state);
            ASSERT_EQ(result == maze::SolveResult::Found, expected.reachable) << "seed " << s;
            ASSERT_EQ(bfs_model::checkPath(before, state, expected), "") << "seed " << s;

            // Solving again on the solved grid gives the same answer and the same picture.
            const maze::LabState solved = state;
            ASSERT_EQ(maze::WorkLab(state), result) << "seed " << s;
            ASSERT_EQ(state, solved) << "seed " << s;

            found += expected.reachable && expected.pathCells > 0;
            unsolvable += !expected.reachable;
            adjacent += expected.reachable && expected.pathCells == 0;
        }
    }
    // The runs cover all three outcomes.
    EXPECT_GT(found, 1000);
    EXPECT_GT(unsolvable, 1000);
    EXPECT_GT(adjacent, 0);
}

} // namespace
