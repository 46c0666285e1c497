// A maze of one's own: the edit steps and their refusals, the whole maze as one code, undo and
// redo, and the steps' line that makes an edited maze again, held against a breadth-first search
// and a replay on a fresh session.

#include "bfs_model.h"

#include <maze/maze_code.h>
#include <maze/operations.h>
#include <maze/session.h>
#include <maze/steps.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using maze::Phase;
using maze::StepKind;
namespace cell = maze::cell;

// A fresh session (seeds counting on from 1) after the steps, which must all run.
maze::Session after(std::string_view line) {
    // EXPECT rather than ASSERT is used throughout here, because a fatal assertion can only return
    // from a function without a result. A bad step is therefore reported, and the test goes on
    // with whatever session came out.
    maze::Session session = maze::Session::countingOn(1);
    // The undo test below compares wave numbers cell by cell, so every session made here keeps its
    // waves.
    session.keepWaves();
    std::vector<maze::Step> steps;
    std::string_view rest = line;
    // Cuts the line at single spaces: "create=5 place=6" gives "create=5", then "place=6". An
    // empty line yields no steps and leaves the session without a maze, which the refusal test
    // relies on.
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        const auto step = maze::parseStep(rest.substr(0, space));
        EXPECT_TRUE(step) << rest.substr(0, space);
        if (step)
            steps.push_back(*step);
        // The last word needs its own case: npos + 1 wraps to 0, so substr would return the same
        // word again and the loop would never end.
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    // The result is empty when all steps ran. Its index counts from 0, hence the + 1 in the
    // message, which is evaluated only on a failure.
    const auto refused = maze::runSteps(session, steps);
    EXPECT_FALSE(refused) << line << ": step " << refused->index + 1 << " needs " << refused->needs;
    return session;
}

// What a maze code can give back: walls, floor and " " cells. Path, wave numbers and marks are not
// in the code, so they must go before a decoded grid can be compared. The grid is taken by value,
// leaving the caller's session alone.
maze::MazeGrid withoutMarks(maze::MazeGrid grid) {
    maze::clearSolve(grid);
    grid.forEachCell([&](int row, int col, maze::CellCode c) {
        if (c == cell::Start || c == cell::Finish)
            grid.set(row, col, cell::Empty);
    });
    return grid;
}

TEST(MazeCode, KeepsEveryWallFloorAndBlankCellOfAMaze) {
    for (std::uint32_t seed = 1; seed < 60; ++seed) {
        const maze::Session solved = after("create=" + std::to_string(seed) + " place solve");
        // Coded from a solved maze on purpose: path, numbers and marks must all come out as plain
        // floor.
        const std::string code = maze::mazeCode(solved.state().LabGrid);
        ASSERT_EQ(code.size(), maze::MazeCodeLength);
        const auto grid = maze::gridOfMazeCode(code);
        ASSERT_TRUE(grid);
        EXPECT_EQ(*grid, withoutMarks(solved.state().LabGrid)) << seed;
        // Without a " " cell in the maze the comparison above would say nothing about the third
        // kind of cell.
        EXPECT_GT(countCells(*grid, cell::Block), 0) << seed << ": no \" \" cell was coded";
    }
}

TEST(MazeCode, RefusesWhatIsNoCode) {
    // Each bad code but the shortened, lengthened and empty ones keeps the right length and
    // differs from a good one in a single character, so it must be refused for that character.
    const std::string good = maze::mazeCode(after("create=3").state().LabGrid);
    std::string wrongChar = good;
    wrongChar[100] = '=';
    std::string fourthKind = good; // "_" is 63: three cells of a kind no cell has
    // A character carries six bits, two for each of three cells. 63 is 11 11 11 in binary, so all
    // three cells get the value 3, while the kinds in use take only 0 to 2.
    fourthKind[5] = '_';
    std::string fourthKindLast = good; // "D" is 3: the third cell of the kind no cell has
    // 3 is 00 00 11 in binary: the first two cells are valid and only the last is not, so a check
    // of the first cell alone would miss it.
    fourthKindLast[700] = 'D';
    for (const std::string& bad :
         {good.substr(1), good + "A", wrongChar, fourthKind, fourthKindLast, std::string()})
        EXPECT_FALSE(maze::gridOfMazeCode(bad)) << bad.size();
    // The 48 by 48 cells inside the ring are 2304, and three to a character make 768. The ring is
    // not coded.
    EXPECT_EQ(maze::MazeCodeLength, 768u);
}

TEST(EditSteps, ParseAsWrittenAndRefuseOtherWords) {
    const struct {
        const char* text;
        bool valid;
        StepKind kind;
        int row, col;
    } cases[] = {
        {"empty", true, StepKind::EmptyField, 0, 0},
        {"walls", true, StepKind::WallField, 0, 0},
        {"wall=3:4", true, StepKind::Wall, 3, 4},
        {"floor=49:0", true, StepKind::Floor, 49, 0},
        {"start=1:48", true, StepKind::Start, 1, 48},
        {"finish=12:7", true, StepKind::Finish, 12, 7},
        {"empty=1", false, {}, 0, 0},
        {"walls=2", true, StepKind::WallShare, 0, 0}, // the wall share of the next create
        {"walls=60", true, StepKind::WallShare, 0, 0},
        {"walls=61", false, {}, 0, 0},
        {"walls=007", false, {}, 0, 0},
        {"size=20x12", true, StepKind::Size, 0, 0},
        {"size=5x50", true, StepKind::Size, 0, 0},
        {"size=20X12", false, {}, 0, 0},
        {"size=+20x12", false, {}, 0, 0},
        {"size", false, {}, 0, 0},
        {"wall", false, {}, 0, 0},
        {"wall=3", false, {}, 0, 0},
        {"wall=3:", false, {}, 0, 0},
        {"wall=3,4", false, {}, 0, 0},
        {"wall=50:1", false, {}, 0, 0},
        {"wall=1:2:3", false, {}, 0, 0},
        {"wall=-1:2", false, {}, 0, 0},
        {"wall=+1:2", false, {}, 0, 0},
        {"wall= 1:2", false, {}, 0, 0},
        {"wall=001:2", false, {}, 0, 0},
        {"start=1;2", false, {}, 0, 0},
        {"maze=", false, {}, 0, 0},
        {"maze=abc", false, {}, 0, 0},
        {"Wall=1:2", false, {}, 0, 0},
        {"clear", true, StepKind::ClearPath, 0, 0},
        {"clear=1", false, {}, 0, 0},
        {"joined", true, StepKind::PlaceJoined, 0, 0},
        {"joined=7", true, StepKind::PlaceJoined, 0, 0},
        {"joined=x", false, {}, 0, 0},
        {"cost=3:4:5", true, StepKind::Cost, 3, 4},
        {"cost=48:1:9", true, StepKind::Cost, 48, 1},
        {"cost=3:4:0", false, {}, 0, 0},
        {"cost=3:4:10", false, {}, 0, 0},
        {"cost=3:4:-1", false, {}, 0, 0},
        {"cost=3:4:x", false, {}, 0, 0},
        {"cost=3:4", false, {}, 0, 0},
        {"cost=3:4:", false, {}, 0, 0},
        {"cost", false, {}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto step = maze::parseStep(c.text);
        ASSERT_EQ(step.has_value(), c.valid) << c.text;
        if (!step)
            continue;
        EXPECT_EQ(step->kind, c.kind) << c.text;
        EXPECT_EQ(step->row, c.row) << c.text;
        EXPECT_EQ(step->col, c.col) << c.text;
    }
}

TEST(EditSteps, AreRefusedWhereTheMazeOrItsCellsDoNotAllowThem) {
    // create=5 place=6: the start at 43:46 and the finish at 16:10; 1:1 is a wall there, 1:3
    // floor.
    const maze::Session marked = after("create=5 place=6");
    ASSERT_EQ(marked.state().LabGrid.at(43, 46), cell::Start);
    ASSERT_EQ(marked.state().LabGrid.at(16, 10), cell::Finish);
    ASSERT_EQ(marked.state().LabGrid.at(1, 1), cell::Wall);
    ASSERT_EQ(marked.state().LabGrid.at(1, 3), cell::Empty);
    const maze::Session fresh = after("");
    const maze::Session startOnly = after("empty start=3:3");
    const maze::Session finishOnly = after("empty finish=3:3");
    const maze::Session blocked = after("walls floor=2:2");
    const struct {
        const maze::Session& session;
        StepKind step;
        int row, col;
        std::string needs;
    } cases[] = {
        {fresh, StepKind::Wall, 3, 3,
         "a maze: put 'create', 'empty', 'walls' or 'maze=CODE' before it"},
        {fresh, StepKind::Start, 3, 3,
         "a maze: put 'create', 'empty', 'walls' or 'maze=CODE' before it"},
        {marked, StepKind::Wall, 0, 3, "a cell inside the ring: rows and columns 1 to 48, not 0:3"},
        {marked, StepKind::Floor, 49, 49,
         "a cell inside the ring: rows and columns 1 to 48, not 49:49"},
        {marked, StepKind::Wall, 43, 46,
         "a cell without a mark: 43:46 holds the start; move it first"},
        {marked, StepKind::Floor, 16, 10,
         "a cell without a mark: 16:10 holds the finish; move it first"},
        {marked, StepKind::Start, 1, 1, "a floor cell: 1:1 holds a wall"},
        {marked, StepKind::Start, 16, 10, "a floor cell: 16:10 holds the finish"},
        {marked, StepKind::Finish, 43, 46, "a floor cell: 43:46 holds the start"},
        {marked, StepKind::Start, 0, 5,
         "a cell inside the ring: rows and columns 1 to 48, not 0:5"},
        {marked, StepKind::Place, 0, 0, "a new maze: put 'create' before it"},
        {startOnly, StepKind::Solve, 0, 0, "a finish: put 'finish=ROW:COL' before it"},
        {finishOnly, StepKind::Solve, 0, 0, "a start: put 'start=ROW:COL' before it"},
        {blocked, StepKind::Place, 0, 0, "two floor cells inside the ring to put the marks on"},
        {fresh, StepKind::Cost, 3, 3,
         "a maze: put 'create', 'empty', 'walls' or 'maze=CODE' before it"},
        {marked, StepKind::Cost, 0, 3, "a cell inside the ring: rows and columns 1 to 48, not 0:3"},
        {marked, StepKind::Cost, 1, 1, "a floor cell: 1:1 is a wall, which costs nothing"},
        {marked, StepKind::Cost, 43, 46,
         "a cell without a mark: 43:46 holds the start; move it first"},
        {marked, StepKind::Cost, 1, 3, ""},
        // What may come.
        {marked, StepKind::Wall, 1, 3, ""},
        {marked, StepKind::Start, 1, 3, ""},
        {marked, StepKind::Start, 43, 46, ""}, // where it stands: nothing to do, nothing wrong
        {marked, StepKind::Solve, 0, 0, ""},
        {startOnly, StepKind::Place, 0, 0, ""},
        {fresh, StepKind::EmptyField, 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.session.refusal(c.step, c.row, c.col), c.needs)
            << static_cast<int>(c.step) << " at " << c.row << "," << c.col;
        // The page's German says the same, where there is anything to say.
        EXPECT_EQ(c.session.refusalGerman(c.step, c.row, c.col).empty(), c.needs.empty())
            << static_cast<int>(c.step) << " at " << c.row << "," << c.col;
    }
    const struct {
        const maze::Session& session;
        StepKind step;
        int row, col;
        std::string needs;
    } german[] = {
        {fresh, StepKind::Wall, 3, 3, "ein Labyrinth: erst create, empty, walls oder maze=CODE"},
        {finishOnly, StepKind::Solve, 0, 0, "einen Start: erst start=ZEILE:SPALTE"},
        {startOnly, StepKind::Solve, 0, 0, "ein Ziel: erst finish=ZEILE:SPALTE"},
        {marked, StepKind::Place, 0, 0, "ein neues Labyrinth: erst create"},
        {marked, StepKind::Wall, 0, 3,
         "ein Feld innerhalb des Rings: Zeilen und Spalten 1 bis 48, nicht 0:3"},
        {marked, StepKind::Wall, 43, 46,
         "ein Feld ohne Marke: auf 43:46 steht der Start; erst ihn versetzen"},
        {marked, StepKind::Finish, 1, 1, "ein Bodenfeld: auf 1:1 steht eine Wand"},
        {blocked, StepKind::Place, 0, 0, "zwei Bodenfelder innerhalb des Rings für Start und Ziel"},
        {marked, StepKind::Cost, 1, 1, "ein Bodenfeld: 1:1 ist eine Wand, die nichts kostet"},
    };
    for (const auto& c : german)
        EXPECT_EQ(c.session.refusalGerman(c.step, c.row, c.col), c.needs)
            << static_cast<int>(c.step) << " at " << c.row << "," << c.col;

    // A " " cell is no floor for a mark, and is set as wall or floor like any other.
    maze::Session withBlocks = after("create=5");
    int blockRow = 0, blockCol = 0;
    withBlocks.state().LabGrid.forEachCell([&](int row, int col, maze::CellCode c) {
        if (c == cell::Block)
            blockRow = row, blockCol = col;
    });
    ASSERT_NE(blockRow, 0);
    EXPECT_EQ(withBlocks.refusal(StepKind::Start, blockRow, blockCol),
              "a floor cell: " + std::to_string(blockRow) + ":" + std::to_string(blockCol) +
                  " holds a \" \" cell");
    EXPECT_TRUE(withBlocks.setCell(blockRow, blockCol, cell::Empty));
    EXPECT_EQ(withBlocks.state().LabGrid.at(blockRow, blockCol), cell::Empty);
}

// What a floor cell costs: a step of the line, an undo point, gone with the wall or mark that
// takes its cell and with a new maze, and carried by the maze's code after its "~".
TEST(Costs, AreEditsTheCodeCarriesAndANewMazeForgets) {
    maze::Session session = after("create=5 place=6");
    const auto cost = [&](int row, int col) {
        return static_cast<int>(
            session.weights()[static_cast<std::size_t>(maze::displayIndex(row, col))]);
    };
    ASSERT_EQ(session.state().LabGrid.at(1, 3), cell::Empty);
    EXPECT_FALSE(session.setCost(1, 3, 0));
    EXPECT_FALSE(session.setCost(1, 3, 10));
    EXPECT_FALSE(session.setCost(1, 1, 5)); // a wall
    EXPECT_FALSE(session.setCost(1, 3, 1)); // as it is
    EXPECT_TRUE(session.setCost(1, 3, 7));
    EXPECT_EQ(cost(1, 3), 7);
    EXPECT_EQ(session.stepsLine(), "create=5 place=6 cost=1:3:7");
    // The line makes it again; the shared line's code carries it.
    EXPECT_EQ(after(session.stepsLine()).weights(), session.weights());
    const std::string share = session.shareLine();
    EXPECT_EQ(after(share).weights(), session.weights()) << share;
    const std::string code = maze::mazeCode(session.state().LabGrid, session.weights());
    ASSERT_EQ(code.size(), maze::MazeCodeLength + 4);
    EXPECT_EQ(code.substr(maze::MazeCodeLength), "~AC7"); // interior place 2, cost 7
    const auto coded = maze::mazeOfCode(code);
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->weights, session.weights());
    EXPECT_EQ(coded->grid, maze::mazeOfCode(code.substr(0, maze::MazeCodeLength))->grid);

    // Undo takes it back, redo brings it again.
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(cost(1, 3), 1);
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(cost(1, 3), 7);
    // A wall drawn there takes its cost; so does a mark put there.
    EXPECT_TRUE(session.setCell(1, 3, cell::Wall));
    EXPECT_EQ(cost(1, 3), 1);
    EXPECT_TRUE(session.setCell(1, 3, cell::Empty));
    EXPECT_TRUE(session.setCost(1, 3, 4));
    EXPECT_TRUE(session.putStart(1, 3));
    EXPECT_EQ(cost(1, 3), 1);
    EXPECT_TRUE(session.setCost(1, 4, 2) || session.setCost(2, 3, 2) || session.setCost(2, 2, 2));
    EXPECT_TRUE(maze::weighs(session.weights()));
    session.create(9);
    EXPECT_FALSE(maze::weighs(session.weights()));
}

// The size and the wall share: settings for the next new maze, steps of the line and undo
// points; a new size starts from a fresh grid (its ring floor: no block beside it is broken), and
// the shared line of an edited maze keeps the size in its code and a setting that differs.
TEST(SizeAndShare, AreSettingsForTheNextMazeThatTheLinesKeep) {
    maze::Session session = after("create=5 size=12x8 walls=20");
    EXPECT_EQ(session.state().LabGrid.size(), maze::FullSize); // the maze shown stays
    EXPECT_EQ(session.nextSize(), (maze::MazeSize{12, 8}));
    EXPECT_EQ(session.wallShare(), 20);
    EXPECT_FALSE(session.setSize({12, 8}));
    EXPECT_FALSE(session.setSize({4, 8}));
    EXPECT_FALSE(session.setWallShare(61));
    session.create(7);
    ASSERT_EQ(session.state().LabGrid.size(), (maze::MazeSize{12, 8}));
    // The first maze of a size as the rules make it from a fresh grid.
    maze::LabState fresh{maze::MazeGrid({12, 8})};
    maze::CreateLab(fresh, 7, 20);
    EXPECT_EQ(session.state().LabGrid, fresh.LabGrid);
    EXPECT_EQ(session.stepsLine(), "create=5 size=12x8 walls=20 create=7");
    EXPECT_EQ(after(session.stepsLine()).state(), session.state());
    // Edited: the code carries the size; the share travels beside it.
    ASSERT_TRUE(session.setCell(1, 1, cell::Wall) || session.setCell(1, 1, cell::Empty));
    const std::string share = session.shareLine();
    EXPECT_TRUE(share.starts_with("maze=12x8.")) << share;
    EXPECT_TRUE(share.ends_with(" walls=20")) << share;
    const maze::Session again = after(share);
    EXPECT_EQ(again.state().LabGrid, session.state().LabGrid);
    EXPECT_EQ(again.wallShare(), 20);
    // Undo walks back through the settings too.
    while (session.stepsLine() != "create=5 size=12x8")
        ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.wallShare(), maze::DefaultWallShare);
    EXPECT_EQ(session.state().LabGrid.size(), maze::FullSize);
    // empty and walls make a field of the size set.
    session.emptyField();
    EXPECT_EQ(session.state().LabGrid.size(), (maze::MazeSize{12, 8}));
    EXPECT_EQ(session.refusal(StepKind::Wall, 7, 3),
              "a cell inside the ring: rows 1 to 6 and columns 1 to 10, not 7:3");
}

TEST(SizeAndShare, ADamagedSizedCodeIsSaidSo) {
    maze::Session session;
    session.setSize({12, 8});
    session.create(3);
    const std::string code = maze::mazeCode(session.state().LabGrid);
    ASSERT_TRUE(maze::mazeOfCode(code));
    EXPECT_EQ(maze::mazeCodeFault("4x8." + code.substr(5)),
              "the maze code is damaged: its size '4x8': a side is 5 to 50 cells, not 4");
    EXPECT_EQ(
        maze::mazeCodeFault(code.substr(0, code.size() - 1)),
        "the maze code is damaged: it has " + std::to_string(maze::mazeCodeLength({12, 8}) - 1) +
            " characters, a whole code 12x8 " + std::to_string(maze::mazeCodeLength({12, 8})));
    EXPECT_FALSE(maze::mazeOfCode("12x9." + code.substr(5)));
    // A "." after what is no size is a character of no code, said where it stands.
    std::string dotted = maze::mazeCode(maze::MazeGrid());
    dotted[10] = '.';
    EXPECT_EQ(maze::mazeCodeFault(dotted),
              "the maze code is damaged: character 11 ('.') is none of a code");
}

TEST(Costs, ADamagedCostPartOrACostOutOfRangeIsSaidSo) {
    const maze::Session session = after("create=5 place=6");
    const std::string walls = maze::mazeCode(session.state().LabGrid);
    // Interior place 2 is 1:3, floor; place 0 is 1:1, a wall.
    for (const std::string& bad :
         {walls + "~", walls + "~AC", walls + "~AC1", walls + "~AC0", walls + "~ACx",
          walls + "~AA5", walls + "~AD3AC3", walls + "~AC3AC4", walls + "~__5"}) {
        EXPECT_FALSE(maze::mazeOfCode(bad)) << bad.substr(maze::MazeCodeLength);
        EXPECT_FALSE(maze::parseStep("maze=" + bad)) << bad.substr(maze::MazeCodeLength);
        EXPECT_NE(maze::stepFault("maze=" + bad).find("after '~' is none"), std::string::npos)
            << maze::stepFault("maze=" + bad);
        EXPECT_NE(maze::stepFaultGerman("maze=" + bad).find("nach „~“"), std::string::npos);
    }
    EXPECT_TRUE(maze::mazeOfCode(walls + "~AC3AD4"));
    EXPECT_EQ(maze::stepFault("cost=3:4:0"), "a cell costs 1 to 9, not 0");
    EXPECT_EQ(maze::stepFault("cost=3:4:12"), "a cell costs 1 to 9, not 12");
    EXPECT_EQ(maze::stepFaultGerman("cost=3:4:x"), "ein Feld kostet 1 bis 9, nicht x");
    EXPECT_EQ(maze::stepFault("cost=3"), "");
}

TEST(Edits, ClearAnEarlierSolveAndKeepWallsAndMarks) {
    maze::Session session = after("create=5 place=6 solve");
    // Makes sure there is a wave to lose; otherwise the null check after the edit would prove
    // nothing.
    ASSERT_NE(session.wave(), nullptr);
    // A copy, since the edit below changes the session's own state.
    const maze::LabState solved = session.state();
    // A wall across the path's first cell after the start.
    int pathRow = -1, pathCol = -1;
    solved.LabGrid.forEachCell([&](int row, int col, maze::CellCode c) {
        if (c == cell::Path && pathRow < 0)
            pathRow = row, pathCol = col;
    });
    ASSERT_GE(pathRow, 0);
    ASSERT_TRUE(session.setCell(pathRow, pathCol, cell::Wall));

    // The expected grid is built apart from the session: the solved maze with its solve cleared
    // and one cell walled. Equality thus also shows that no other wall and no mark was touched.
    maze::MazeGrid wanted = solved.LabGrid;
    maze::clearSolve(wanted);
    wanted.set(pathRow, pathCol, cell::Wall);
    EXPECT_EQ(session.state().LabGrid, wanted);
    EXPECT_EQ(session.wave(), nullptr);
    EXPECT_EQ(session.timeline(), nullptr);
    // Both marks survive the edit, so the session falls back to Marked and can be solved again at
    // once.
    EXPECT_EQ(session.phase(), Phase::Marked);

    // The next solve finds what a breadth-first search finds on the edited maze.
    const maze::LabState before = session.state();
    // The search has to run on the copy taken before solve, which writes the path and numbers into
    // the grid.
    const auto expected = bfs_model::expect(before);
    const maze::SolveOutcome outcome = session.solve();
    // The new wall may have cut the only way, so the outcome is held against the search and not
    // assumed to be Found.
    EXPECT_EQ(outcome.result == maze::SolveResult::Found, expected.reachable);
    EXPECT_EQ(bfs_model::checkPath(before, session.state(), expected), "");
    // The first solve stays in the line although the edit cleared its result: the line records
    // what was done, not what is left of it.
    EXPECT_EQ(session.stepsLine(), "create=5 place=6 solve wall=" + std::to_string(pathRow) + ":" +
                                       std::to_string(pathCol) + " solve");
}

// "Weg löschen": the maze as it was before its solve, an undo point of its own; undone, the
// solve is back with its wave.
TEST(ClearPath, TakesOffTheSolveKeepsWallsAndMarksAndIsUndone) {
    maze::Session session = after("create=5 place=6");
    const maze::LabState unsolved = session.state();
    EXPECT_FALSE(session.clearPath()); // nothing of a solve to take off
    EXPECT_EQ(session.stepsLine(), "create=5 place=6");

    session.solve();
    const maze::LabState solved = session.state();
    ASSERT_TRUE(session.clearPath());
    EXPECT_EQ(session.state(), unsolved);
    EXPECT_EQ(session.wave(), nullptr);
    EXPECT_EQ(session.phase(), Phase::Marked);
    EXPECT_EQ(session.stepsLine(), "create=5 place=6 solve clear");
    EXPECT_EQ(session.shareLine(), "create=5 place=6 solve clear");
    EXPECT_FALSE(session.clearPath());

    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.state(), solved);
    EXPECT_NE(session.wave(), nullptr);
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(session.state(), unsolved);

    // After edits the shared line makes the cleared maze again.
    maze::Session edited = after("empty start=3:3 finish=3:9 solve clear");
    EXPECT_EQ(after(edited.shareLine()).state(), edited.state());
}

// Joined marks from the steps: always a way, the seed written out; refused with the reason
// where no two floor cells are joined, and no mark moved.
TEST(JoinedPlacement, IsAStepWithItsSeedAndItsRefusal) {
    std::vector<std::uint32_t> unjoinedSeeds;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const std::string create = "create=" + std::to_string(seed);
        maze::Session joined = after(create + " joined=" + std::to_string(seed + 1) + " solve");
        EXPECT_EQ(joined.solves().back().result, maze::SolveResult::Found) << seed;
        EXPECT_EQ(joined.stepsLine(), create + " joined=" + std::to_string(seed + 1) + " solve");
        if (after(create + " place=" + std::to_string(seed + 1) + " solve")
                .solves()
                .back()
                .result == maze::SolveResult::NoSolution)
            unjoinedSeeds.push_back(seed);
    }
    EXPECT_GE(unjoinedSeeds.size(), 5u)
        << "the mazes should include some whose own marks are apart";

    // Floor cells each walled in alone: a checkerboard of walls.
    maze::Session apart = after("walls");
    for (int row = 1; row <= 48; ++row)
        for (int col = 1 + row % 2; col <= 48; col += 2)
            ASSERT_TRUE(apart.setCell(row, col, cell::Empty));
    EXPECT_EQ(apart.refusal(StepKind::Place), "");
    EXPECT_EQ(apart.refusal(StepKind::PlaceJoined),
              "two floor cells inside the ring that a way joins, to put the marks on");
    EXPECT_EQ(apart.refusalGerman(StepKind::PlaceJoined),
              "zwei Bodenfelder innerhalb des Rings, die ein Weg verbindet, für Start und Ziel");
    const maze::LabState before = apart.state();
    EXPECT_EQ(apart.placeJoined(3), 0u);
    EXPECT_EQ(apart.state(), before);
}

TEST(Edits, MoveAMarkAndNeverLeaveTwo) {
    maze::Session session = after("empty start=3:3 finish=9:9");
    ASSERT_TRUE(session.putStart(5, 5));
    // Works only because moving the start to 5:5 turned 3:3 back into floor; a finish is refused
    // on a cell that holds the start.
    ASSERT_TRUE(session.putFinish(3, 3)); // where the start was
    EXPECT_EQ(countCells(session.state().LabGrid, cell::Start), 1);
    EXPECT_EQ(countCells(session.state().LabGrid, cell::Finish), 1);
    EXPECT_EQ(session.state().LabGrid.at(5, 5), cell::Start);
    EXPECT_EQ(session.state().LabGrid.at(3, 3), cell::Finish);
    EXPECT_EQ(session.state().LabGrid.at(9, 9), cell::Empty);
    EXPECT_FALSE(session.putStart(5, 5)); // there already: no step
    EXPECT_EQ(session.stepsLine(), "empty start=3:3 finish=9:9 start=5:5 finish=3:3");

    // A new maze takes the marks away; placing puts them anew, wherever they were put by hand.
    maze::Session placed = after("empty start=3:3 place=7");
    EXPECT_EQ(countCells(placed.state().LabGrid, cell::Start), 1);
    EXPECT_EQ(countCells(placed.state().LabGrid, cell::Finish), 1);
    EXPECT_EQ(placed.phase(), Phase::Marked);
}

// Random edits, solves between them: the steps' line and the shortest line both make the same
// maze again on a fresh session, undo walks back through every state and redo forward again.
TEST(Edits, AreStepsThatMakeTheMazeAgainAndUndoWalksBackThroughThem) {
    // A fixed seed makes a failure repeat with the same standard library; how
    // uniform_int_distribution maps the numbers may differ between libraries.
    std::mt19937 random(20261218);
    for (int round = 0; round < 6; ++round) {
        maze::Session session = after(round % 3 == 0   ? "create=11"
                                      : round % 3 == 1 ? "empty"
                                                       : "walls");
        // Entry 0 is the new maze, entry i the state after the i-th edit that took effect. The two
        // lists grow together and are what undo is checked against.
        std::vector<maze::LabState> states{session.state()};
        std::vector<std::string> lines{session.stepsLine()};
        // Rows and columns run from 0 to 49, so the ring is hit too and those edits are refused.
        // Of ten kinds, four set a wall, four a floor, one the start and one the finish.
        std::uniform_int_distribution<int> cellOf(0, maze::GridSize - 1), kindOf(0, 9);
        // Stopping at 90 states leaves 89 edits and the new maze to undo, which stays below the
        // hundred points the session keeps. With more, the walk back could not reach the
        // beginning.
        for (int edit = 0; edit < 300 && states.size() < 90; ++edit) {
            const int row = cellOf(random), col = cellOf(random);
            const int kind = kindOf(random);
            bool done = false;
            if (kind < 4)
                done = session.setCell(row, col, cell::Wall);
            else if (kind < 8)
                done = session.setCell(row, col, cell::Empty);
            else if (kind == 8)
                done = session.putStart(row, col);
            else
                done = session.putFinish(row, col);
            // A refused edit, or one that changes nothing, adds no step and no undo point, so
            // recording it would shift the lists against the undo history.
            if (!done)
                continue;
            // A solve makes no undo point of its own. It is run before the state is recorded, so
            // one entry covers the edit together with its solve.
            if (session.phase() == Phase::Marked && edit % 7 == 0) {
                const maze::LabState before = session.state();
                const auto expected = bfs_model::expect(before);
                session.solve();
                ASSERT_EQ(bfs_model::checkPath(before, session.state(), expected), "")
                    << session.stepsLine();
            }
            states.push_back(session.state());
            lines.push_back(session.stepsLine());
        }
        ASSERT_GT(states.size(), 60u);
        EXPECT_EQ(after(session.stepsLine()).state(), session.state());
        const std::string shortest = session.shareLine();
        EXPECT_LE(shortest.size(), session.stepsLine().size());
        // The grid holds path, numbers and marks besides the walls, so the shortest line has to
        // carry a standing solve as well.
        EXPECT_EQ(after(shortest).state().LabGrid, session.state().LabGrid) << shortest;
        EXPECT_EQ(after(shortest).hasStart(), session.hasStart());
        EXPECT_EQ(after(shortest).hasFinish(), session.hasFinish());

        const maze::LabState last = session.state();
        // Starts at the state before the last one and includes entry 0. With three states i takes
        // the values 1 and 0; testing before the decrement avoids an endless loop with an unsigned
        // index.
        for (std::size_t i = states.size() - 1; i-- > 0;) {
            ASSERT_TRUE(session.undo());
            ASSERT_EQ(session.state(), states[i]) << "undo to edit " << i;
            ASSERT_EQ(session.stepsLine(), lines[i]);
        }
        // Back to the new maze; undo once more takes that back too, then there is nothing.
        EXPECT_TRUE(session.undo());
        EXPECT_EQ(session.phase(), Phase::Empty);
        EXPECT_FALSE(session.canUndo());
        EXPECT_FALSE(session.undo());
        while (session.redo()) {
        }
        EXPECT_EQ(session.state(), last);
        EXPECT_EQ(session.stepsLine(), lines.back());
    }
}

TEST(Undo, TakesBackAStrokeAtOnceAndANewEditEndsRedo) {
    maze::Session session = after("empty");
    ASSERT_TRUE(session.setCell(5, 1, cell::Wall));
    // Join adds the edit to the undo point of the one before, so the three cells of row 5 form one
    // point and the wall at 8:8 a second.
    ASSERT_TRUE(session.setCell(5, 2, cell::Wall, maze::Undo::Join));
    ASSERT_TRUE(session.setCell(5, 3, cell::Wall, maze::Undo::Join));
    ASSERT_TRUE(session.setCell(8, 8, cell::Wall));
    ASSERT_TRUE(session.undo());
    ASSERT_TRUE(session.undo()); // the stroke, all three cells
    // Compared with a fresh empty field and not with zero, because the ring's walls are counted
    // too.
    EXPECT_EQ(countCells(session.state().LabGrid, cell::Wall),
              countCells(after("empty").state().LabGrid, cell::Wall));
    EXPECT_EQ(session.stepsLine(), "empty");
    EXPECT_TRUE(session.canRedo());
    // A new edit after an undo drops the undone steps for good, from redo and from the steps' line
    // alike.
    ASSERT_TRUE(session.setCell(1, 1, cell::Wall));
    EXPECT_FALSE(session.canRedo());
    EXPECT_EQ(session.stepsLine(), "empty wall=1:1");

    // Undo brings back a solve with its wave, as it was before the edit after it.
    maze::Session solved = after("create=5 place=6 solve");
    // Held over the edit and the undo, so that the wave brought back can be compared with it by
    // content.
    const auto wave = solved.wave();
    ASSERT_TRUE(solved.setCell(1, 3, cell::Wall));
    ASSERT_TRUE(solved.undo());
    ASSERT_NE(solved.wave(), nullptr);
    EXPECT_EQ(solved.wave()->frontCount(), wave->frontCount());
    EXPECT_EQ(solved.wave()->path().size(), wave->path().size());
    for (int k = 0; k < maze::CellCount; ++k)
        ASSERT_EQ(solved.wave()->number(k), wave->number(k)) << k;
    ASSERT_NE(solved.timeline(), nullptr);
    EXPECT_EQ(solved.state(), after("create=5 place=6 solve").state());
    EXPECT_EQ(solved.shareLine(), "create=5 place=6 solve");
}

TEST(Undo, KeepsTheLastHundredPoints) {
    maze::Session session = after("empty");
    // Each wall lands on a floor cell and none is joined, so there are 144 points, and one more
    // for the new field itself. The 45 oldest fall away, that field's among them, so undo can no
    // longer return to a session without a maze.
    for (int col = 1; col <= 48; ++col)
        for (int row = 1; row <= 3; ++row)
            ASSERT_TRUE(session.setCell(row, col, cell::Wall));
    int undone = 0;
    while (session.undo())
        ++undone;
    EXPECT_EQ(undone, 100);
    // The oldest edits stay: 144 made, 100 taken back.
    EXPECT_EQ(countCells(session.state().LabGrid, cell::Wall),
              countCells(after("empty").state().LabGrid, cell::Wall) + 44);
}

TEST(ShareLine, IsTheCodeWithMarksAndSolveWhereEditsMadeTheStepsLonger) {
    maze::Session session = after("create=5 place=6 solve");
    EXPECT_EQ(session.shareLine(), "create=5 place=6 solve");
    // Opens rows 1 to 12, above both marks at 43:46 and 16:10. Cells that are floor already return
    // false and add no step, so the result is not checked; the walls among the 576 cells still
    // make the steps far longer than the code's line of 804 characters.
    for (int col = 1; col <= 48; ++col)
        for (int row = 1; row <= 12; ++row)
            session.setCell(row, col, cell::Empty);
    session.solve();
    const std::string line = session.shareLine();
    // The code leaves out marks and path, so both marks and the solve have to follow it as steps.
    EXPECT_EQ(line, "maze=" + maze::mazeCode(session.state().LabGrid) +
                        " start=43:46 finish=16:10 solve");
    const maze::Session again = after(line);
    EXPECT_EQ(again.state(), session.state());
    // Only the last outcomes are compared: this session solved twice, the replayed one once.
    EXPECT_EQ(again.solves().back(), session.solves().back());
}

} // namespace
