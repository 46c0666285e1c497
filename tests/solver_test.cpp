#include "fixtures.h"
#include <maze/rules/text_maze.h>

#include <maze/operations.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using maze::SolveResult;
using maze::cell::Empty;
using maze::cell::Path;
using Cells = std::vector<std::pair<int, int>>;

TEST(WorkLab, TraceTakesTheFirstNeighbourInItsTestOrder) {
    maze::LabState state = fixtures::openRoom();
    ASSERT_EQ(maze::WorkLab(state), SolveResult::Found);
    // Several shortest paths exist. From the finish the trace tests below, above, right, left:
    // above (6, 7) holds 3; from there, left (6, 6) holds 2; next sweep, above (5, 6) holds 1.
    EXPECT_EQ(fixtures::cellsHolding(state, Path), (Cells{{5, 6}, {6, 6}, {6, 7}}));
}

TEST(WorkLab, PassStopsAtTheFirstCellInColumnOrderThatTouchesTheFinish) {
    maze::LabState state = fixtures::openRoom();
    ASSERT_EQ(maze::WorkLab(state), SolveResult::Found);
    // Wave 3 first touches the finish at (7, 6), in column 6. The wave-3 cells of columns 2 to 5
    // and (row < 7) of column 6 spread before the stop; (7, 6) itself and every later one did not.
    EXPECT_EQ(state.LabGrid.text(9, 5), "4") << "below (8, 5), spread before the stop";
    EXPECT_EQ(state.LabGrid.text(8, 6), "4") << "right of (8, 5), spread before the stop";
    EXPECT_EQ(state.LabGrid.text(3, 7), "4") << "right of (3, 6), above the stop in its column";
    EXPECT_EQ(state.LabGrid.text(4, 8), "") << "its wave-3 neighbours all come after the stop";
    EXPECT_EQ(state.LabGrid.text(6, 8), "") << "its wave-3 neighbours all come after the stop";
    EXPECT_EQ(state.LabGrid.text(7, 6), "3");

    maze::rules::Maze expected = maze::rules::fromState(fixtures::openRoom());
    ASSERT_TRUE(maze::rules::WorkLab(expected));
    std::string difference;
    EXPECT_TRUE(maze::rules::sameAs(expected, state, &difference)) << difference;
}

TEST(WorkLab, WithSeveralFinishesTheFirstOneTheWaveTouchesStopsIt) {
    // A second "F" farther from the start than the placed one at (7, 7): the placed one is
    // reached first, and the grid is what the plain rules make of it.
    maze::LabState farther = fixtures::openRoom();
    farther.LabGrid.set(9, 2, maze::cell::Finish);
    maze::rules::Maze expected = maze::rules::fromState(farther);
    ASSERT_EQ(maze::WorkLab(farther), SolveResult::Found);
    ASSERT_TRUE(maze::rules::WorkLab(expected));
    std::string difference;
    EXPECT_TRUE(maze::rules::sameAs(expected, farther, &difference)) << difference;

    // A second "F" nearer the start: the wave stops at the first wave that touches it, and the
    // way back from the placed finish finds no numbers to follow. At (4, 4), diagonal to the
    // start at (5, 5), wave 1 touches it at (5, 4), first in column order, before any wave-1
    // cell spreads. At (8, 5), below the placed finish in the grid's order, wave 2 touches it at
    // (7, 5); the wave-2 cells before that in column order, (5, 3), (4, 4), (6, 4) and (3, 5),
    // spread seven 3s.
    struct Nearer {
        int row, col;
        int highest, atHighest;
    };
    for (const Nearer& second : {Nearer{4, 4, 1, 4}, Nearer{8, 5, 3, 7}}) {
        maze::LabState nearer = fixtures::openRoom();
        nearer.LabGrid.set(second.row, second.col, maze::cell::Finish);
        EXPECT_EQ(maze::Solve(nearer), (maze::SolveOutcome{SolveResult::Found, 0}));
        int highest = 0;
        nearer.LabGrid.forEachCell(
            [&](int, int, maze::CellCode c) { highest = std::max(highest, static_cast<int>(c)); });
        EXPECT_EQ(highest, second.highest)
            << "second finish at " << second.row << ", " << second.col;
        EXPECT_EQ(maze::countCells(nearer.LabGrid, static_cast<maze::CellCode>(second.highest)),
                  second.atHighest)
            << "second finish at " << second.row << ", " << second.col;
    }
}

TEST(WorkLab, MatchesThePlainRulesOnGeneratedMazes) {
    maze::LabState state;
    maze::rules::Maze expected;
    int found = 0;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        maze::CreateLab(state, seed);
        maze::rules::CreateLab(expected, seed);
        ASSERT_TRUE(maze::CreateStarFin(state, seed + 1));
        maze::rules::CreateStarFin(expected, seed + 1);
        const bool result = maze::WorkLab(state) == SolveResult::Found;
        ASSERT_EQ(result, maze::rules::WorkLab(expected)) << seed;
        found += result;
        std::string difference;
        ASSERT_TRUE(maze::rules::sameAs(expected, state, &difference))
            << seed << ": " << difference;
    }
    EXPECT_GT(found, 100);
    EXPECT_LT(found, 300);
}

TEST(WorkLab, PathLengthIsTheWaveNumberAtWhichTheFinishWasReached) {
    maze::LabState state = fixtures::fromPicture({
        "#######",
        "#S....#",
        "####..#",
        "#F....#",
        "#######",
    });
    ASSERT_EQ(maze::WorkLab(state), SolveResult::Found);
    // The way runs along the top, down at column 4 and back left: the finish is reached by
    // (3, 2) with wave number 7, and the path has exactly 7 cells.
    EXPECT_EQ(fixtures::cellsHolding(state, Path),
              (Cells{{1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 2}, {3, 3}, {3, 4}}));
}

TEST(WorkLab, FinishNextToTheStartIsFoundAtOnceWithoutWritingAnything) {
    for (const auto& picture : {std::vector<std::string>{"#####", "#SF.#", "#...#", "#####"},
                                std::vector<std::string>{"#####", "#.S.#", "#.F.#", "#####"},
                                std::vector<std::string>{"#####", "##F##", "##S##", "#####"},
                                std::vector<std::string>{"#####", "#FS##", "#####"}}) {
        maze::LabState state = fixtures::fromPicture(picture);
        const maze::LabState before = state;
        EXPECT_EQ(maze::WorkLab(state), SolveResult::Found) << picture[1] << "/" << picture[2];
        EXPECT_EQ(state, before);
    }
}

TEST(WorkLab, StartWithoutFloorAroundItHasNoSolution) {
    maze::LabState state = fixtures::fromPicture({"#####", "##o##", "#oSo#", "##.F#", "#####"});
    state.LabGrid.set(3, 2, maze::cell::Wall);
    const maze::LabState before = state;
    EXPECT_EQ(maze::WorkLab(state), SolveResult::NoSolution);
    EXPECT_EQ(state, before);
}

TEST(WorkLab, BlockCellIsNotFloorSoItCutsTheOnlyWay) {
    maze::LabState state = fixtures::fromPicture({"#######", "#S.o.F#", "#######"});
    EXPECT_EQ(maze::WorkLab(state), SolveResult::NoSolution);
    EXPECT_EQ(state.LabGrid.text(1, 2), "1") << "wave numbers stay after a failed solve";
    EXPECT_EQ(state.LabGrid.text(1, 3), " ");
    EXPECT_EQ(state.LabGrid.text(1, 4), "");

    state.LabGrid.set(1, 3, Empty);
    EXPECT_EQ(maze::WorkLab(state), SolveResult::Found);
    EXPECT_EQ(fixtures::cellsHolding(state, Path), (Cells{{1, 2}, {1, 3}, {1, 4}}));
}

TEST(WorkLab, ClearsLeftoverNumbersAndPathMarksBeforeItFloods) {
    // Leftovers from an earlier solve would otherwise block the seeding and the spreading.
    maze::LabState state = fixtures::fromPicture({"#######", "#S91X.#", "#####F#", "#######"});
    ASSERT_EQ(maze::WorkLab(state), SolveResult::Found);
    EXPECT_EQ(fixtures::cellsHolding(state, Path), (Cells{{1, 2}, {1, 3}, {1, 4}, {1, 5}}));
}

} // namespace
