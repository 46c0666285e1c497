// The wave as a learner steps through it: each cell's number (the path cells' too, 1 next to
// the start), and what each step says, against the plain second implementation's numbers.

#include "fixtures.h"
#include <maze/rules/text_maze.h>

#include <maze/wave_view.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

maze::WaveView solved(maze::LabState state) {
    maze::WaveRecord record;
    const maze::SolveOutcome outcome = maze::Solve(state, &record);
    return {std::move(record), outcome};
}

TEST(WaveView, NumbersAreTheRulesNumbersWithThePathNumberedFromTheStart) {
    maze::LabState state;
    for (std::uint32_t seed = 1; seed < 60; seed += 2) {
        maze::CreateLab(state, seed);
        ASSERT_TRUE(maze::CreateStarFin(state, seed + 1));
        const maze::WaveView view = solved(state);
        maze::rules::Maze expected = maze::rules::fromState(state);
        const bool found = maze::rules::WorkLab(expected);
        ASSERT_EQ(view.found(), found) << seed;
        int pathSeen = 0;
        for (int k = 0; k < maze::CellCount; ++k) {
            const std::string& text =
                expected.cells[maze::rowOfDisplayIndex(k)][maze::colOfDisplayIndex(k)];
            if (text == "X") {
                ++pathSeen;
                // The path is numbered along itself: its i-th cell carries i + 1.
                const auto at = std::find(view.path().begin(), view.path().end(), k);
                ASSERT_NE(at, view.path().end()) << seed << " cell " << k;
                EXPECT_EQ(view.number(k), at - view.path().begin() + 1) << seed << " cell " << k;
            } else if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) {
                EXPECT_EQ(view.number(k), std::stoi(text)) << seed << " cell " << k;
            } else {
                EXPECT_EQ(view.number(k), 0) << seed << " cell " << k << " '" << text << "'";
            }
        }
        EXPECT_EQ(pathSeen, view.pathCells()) << seed;
        for (int k = 0; k <= view.frontCount(); ++k)
            EXPECT_EQ(view.showsPath(k), found && k == view.frontCount()) << seed;
    }
}

TEST(WaveView, SaysEachStepAndTheOutcome) {
    // The open room: the finish is reached on pass 3, front 4 is partial.
    const maze::WaveView room = solved(fixtures::openRoom());
    ASSERT_EQ(room.frontCount(), 4);
    EXPECT_EQ(room.announcement(0), "Welle 0: Start und Ziel");
    EXPECT_EQ(room.announcement(1), "Welle 1: 4 Felder");
    EXPECT_EQ(room.announcement(2), "Welle 2: 8 Felder");
    EXPECT_EQ(room.announcement(4), "Weg gefunden: 3 Felder");
    EXPECT_EQ(room.counter(2), "Welle 2 von 4");

    // A corridor the wave runs down to its end without meeting the finish.
    const maze::WaveView deadEnd = solved(fixtures::fromPicture({
        "######",
        "#S...#",
        "######",
        "#F####",
    }));
    ASSERT_EQ(deadEnd.frontCount(), 3);
    EXPECT_EQ(deadEnd.announcement(1), "Welle 1: 1 Feld");
    EXPECT_EQ(deadEnd.announcement(3), "Keine Lösung möglich: die Welle endet bei 3");

    // One cell between the marks: "1 Feld", not "1 Felder".
    const maze::WaveView oneCell = solved(fixtures::fromPicture({"#####", "#S.F#", "#####"}));
    EXPECT_EQ(oneCell.announcement(oneCell.frontCount()), "Weg gefunden: 1 Feld");

    // No wave at all: front 0 is also the last.
    const maze::WaveView walledIn =
        solved(fixtures::fromPicture({"#####", "##S#.", "#####", "###F#"}));
    EXPECT_EQ(walledIn.frontCount(), 0);
    EXPECT_EQ(walledIn.announcement(0), "Keine Lösung möglich: die Welle endet bei 0");
    EXPECT_EQ(walledIn.counter(0), "Welle 0 von 0");
}

TEST(WaveView, CellsAreNamedByTheirNumberOnceTheWaveHasComeThere) {
    const maze::WaveView room = solved(fixtures::openRoom());
    const int first = room.front(2)[0];
    EXPECT_EQ(room.cellName(first, 1, "leer", false), "leer");
    EXPECT_EQ(room.cellName(first, 2, "leer", false), "Welle 2");
    EXPECT_EQ(room.cellName(first, 4, "leer", false), "Welle 2");
    EXPECT_EQ(room.cellName(0, 4, "Wand", false), "Wand");
    // A path cell is floor until the path is drawn at the last front.
    const int onPath = room.path()[1];
    EXPECT_EQ(room.cellName(onPath, 1, "Weg", true), "leer");
    EXPECT_EQ(room.cellName(onPath, 3, "Weg", true), "Welle 2");
    EXPECT_EQ(room.cellName(onPath, 4, "Weg", true), "Weg, Welle 2");
}

} // namespace
