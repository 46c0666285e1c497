// A stroke of the pointer painted between two sightings of it: the cells of the line, each
// beside the one before and near the straight line, and what the stroke makes of a maze.

#include <maze/session.h>
#include <maze/stroke.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

namespace {

using maze::Place;
namespace cell = maze::cell;

std::string at(Place p) {
    return std::to_string(p.first) + ":" + std::to_string(p.second);
}

TEST(StrokeCells, RunFromBesideTheFirstCellToTheLastEachBesideTheOneBefore) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(1, 48);
    for (int n = 0; n < 2000; ++n) {
        const Place from{place(random), place(random)};
        const Place to{place(random), place(random)};
        const auto cells = maze::strokeCells(from, to);
        const std::string what = at(from) + " to " + at(to);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(std::abs(to.first - from.first) +
                                                         std::abs(to.second - from.second)))
            << what;
        if (cells.empty())
            continue;
        EXPECT_EQ(cells.back(), to) << what;
        Place before = from;
        const double length = std::hypot(to.first - from.first, to.second - from.second);
        for (const Place& c : cells) {
            EXPECT_EQ(std::abs(c.first - before.first) + std::abs(c.second - before.second), 1)
                << what << " at " << at(c);
            // The centre's distance from the line between the two centres: at most half a
            // diagonal, so the stroke never strays into a cell the line does not come near.
            const double off = std::abs((c.second - from.second) * (to.first - from.first) -
                                        (c.first - from.first) * (to.second - from.second)) /
                               length;
            EXPECT_LE(off, std::sqrt(0.5) + 1e-9) << what << " at " << at(c);
            before = c;
        }
    }
}

TEST(StrokeCells, FollowRowsColumnsAndDiagonalsAsDrawn) {
    const struct {
        Place from, to;
        std::vector<Place> cells;
    } cases[] = {
        {{1, 3}, {1, 10}, {{1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}}},
        {{9, 4}, {6, 4}, {{8, 4}, {7, 4}, {6, 4}}},
        {{5, 5}, {5, 5}, {}},
        {{2, 2}, {4, 4}, {{2, 3}, {3, 3}, {3, 4}, {4, 4}}},
        {{10, 10}, {9, 14}, {{10, 11}, {10, 12}, {9, 12}, {9, 13}, {9, 14}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maze::strokeCells(c.from, c.to), c.cells) << at(c.from) << " to " << at(c.to);
}

TEST(PaintStroke, DrawsAClosedWallAndAPassageAWaveTakesAndUndoesAsOneStep) {
    maze::Session session = maze::Session::countingOn(1);
    session.wallField();
    ASSERT_TRUE(session.setCell(3, 2, cell::Empty));
    // A floor stroke straight across the walls, seen only at its two ends.
    EXPECT_EQ(maze::paintStroke(session, cell::Empty, {3, 2}, {40, 31}), 37 + 29);
    ASSERT_TRUE(session.putStart(3, 2));
    ASSERT_TRUE(session.putFinish(40, 31));
    const maze::SolveOutcome outcome = session.solve();
    ASSERT_EQ(outcome.result, maze::SolveResult::Found) << maze::describe(outcome);
    EXPECT_EQ(outcome.pathCells, 37 + 29 - 1); // every cell between S and F: no detour

    // A wall stroke across an empty field passes the marks by, and the wave cannot cross it.
    session.emptyField();
    ASSERT_TRUE(session.putStart(10, 10));
    ASSERT_TRUE(session.putFinish(10, 30));
    ASSERT_TRUE(session.setCell(1, 20, cell::Wall));
    EXPECT_EQ(maze::paintStroke(session, cell::Wall, {1, 20}, {48, 20}), 47);
    EXPECT_EQ(session.solve().result, maze::SolveResult::NoSolution);
    // One undo takes the whole stroke back, its first cell with it, and only the stroke.
    ASSERT_TRUE(session.undo());
    for (int row = 1; row <= 48; ++row)
        EXPECT_EQ(session.state().LabGrid.at(row, 20), cell::Empty) << row;
    EXPECT_EQ(session.state().LabGrid.at(10, 10), cell::Start);
    EXPECT_EQ(session.solve().result, maze::SolveResult::Found);

    // Over a mark the stroke goes on beyond it and leaves the mark standing.
    ASSERT_TRUE(session.setCell(10, 5, cell::Wall));
    EXPECT_EQ(maze::paintStroke(session, cell::Wall, {10, 5}, {10, 15}), 9);
    EXPECT_EQ(session.state().LabGrid.at(10, 10), cell::Start);
    EXPECT_EQ(session.state().LabGrid.at(10, 15), cell::Wall);
}

TEST(ShapeCells, LinesAndRectanglesAsDrawnEachCellOnce) {
    using maze::DrawingTool;
    const struct {
        DrawingTool tool;
        Place from, to;
        std::vector<Place> cells;
    } cases[] = {
        {DrawingTool::Line, {4, 4}, {4, 4}, {{4, 4}}},
        {DrawingTool::Line, {2, 2}, {4, 4}, {{2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}}},
        {DrawingTool::Freehand,
         {7, 3},
         {20, 30},
         {{7, 3}}}, // the press: the later cells come as strokes
        {DrawingTool::Rectangle, {5, 5}, {5, 5}, {{5, 5}}},
        {DrawingTool::Rectangle, {3, 6}, {3, 3}, {{3, 3}, {3, 4}, {3, 5}, {3, 6}}},
        {DrawingTool::Rectangle, {2, 8}, {4, 8}, {{2, 8}, {3, 8}, {4, 8}}},
        {DrawingTool::Rectangle,
         {4, 5},
         {2, 2},
         {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {4, 5}, {4, 4}, {4, 3}, {4, 2}, {3, 2}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maze::shapeCells(c.tool, c.from, c.to, maze::NarrowBrush), c.cells)
            << static_cast<int>(c.tool) << " " << at(c.from) << " to " << at(c.to);
}

TEST(ShapeCells, AWideBrushCoversThreeByThreeRoundEachCellInsideTheField) {
    const auto square = maze::brushed({{10, 10}}, maze::WideBrush);
    EXPECT_EQ(
        square,
        (std::vector<Place>{
            {9, 9}, {9, 10}, {9, 11}, {10, 9}, {10, 10}, {10, 11}, {11, 9}, {11, 10}, {11, 11}}));
    // At the corner of the field only what lies inside it.
    EXPECT_EQ(maze::brushed({{0, 0}}, maze::WideBrush),
              (std::vector<Place>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    // A line of three cells across: a band three high, each cell once.
    const auto band = maze::shapeCells(maze::DrawingTool::Line, {20, 5}, {20, 7}, maze::WideBrush);
    EXPECT_EQ(band.size(), 15u);
    EXPECT_EQ(std::set<Place>(band.begin(), band.end()).size(), 15u);
    for (const Place& p : band) {
        EXPECT_TRUE(p.first >= 19 && p.first <= 21 && p.second >= 4 && p.second <= 8) << at(p);
    }
}

TEST(PaintCells, ARectangleOfWallsShutsTheStartInAndIsOneUndoStep) {
    maze::Session session = maze::Session::countingOn(1);
    session.emptyField();
    ASSERT_TRUE(session.putStart(15, 20));
    ASSERT_TRUE(session.putFinish(40, 40));
    ASSERT_TRUE(session.setCell(10, 10, cell::Wall)); // an edit before, its own undo point
    // The rectangle's first cell is a wall already: the point begins with the first it changes.
    const auto outline =
        maze::shapeCells(maze::DrawingTool::Rectangle, {10, 10}, {20, 30}, maze::NarrowBrush);
    EXPECT_EQ(maze::paintCells(session, cell::Wall, outline, maze::Undo::NewPoint),
              static_cast<int>(outline.size()) - 1);
    EXPECT_EQ(session.solve().result, maze::SolveResult::NoSolution);
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.state().LabGrid.at(10, 10), cell::Wall);
    EXPECT_EQ(session.state().LabGrid.at(20, 30), cell::Empty);
    EXPECT_EQ(session.solve().result, maze::SolveResult::Found);

    // A wide brush paints a floor band through a field of walls, marks left standing.
    session.wallField();
    const auto band = maze::shapeCells(maze::DrawingTool::Line, {5, 5}, {5, 40}, maze::WideBrush);
    EXPECT_EQ(maze::paintCells(session, cell::Empty, band, maze::Undo::NewPoint), 3 * 38);
    ASSERT_TRUE(session.putStart(4, 4));
    ASSERT_TRUE(session.putFinish(6, 41));
    EXPECT_EQ(maze::paintStroke(session, cell::Wall, {4, 20}, {6, 20}, maze::WideBrush), 9);
    EXPECT_EQ(session.solve().result, maze::SolveResult::NoSolution);
}

} // namespace
