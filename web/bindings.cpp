// The maze library for the page: sessions of steps, as plain functions its script calls with
// the handle labNewSession gives. Cells come out all at once, in display order, as the
// library's codes: wave numbers as themselves, marks as negative numbers (maze/grid.h).

#include <animation/apng_file.h>
#include <animation/gif_file.h>
#include <maze/cell_kinds.h>
#include <maze/edit_words.h>
#include <maze/lesson.h>
#include <maze/maze_file.h>
#include <maze/player.h>
#include <maze/practice.h>
#include <maze/relatives.h>
#include <maze/session.h>
#include <maze/step_words.h>
#include <maze/steps.h>
#include <maze/stroke.h>
#include <maze/wave_view.h>
#include <picture/lesson_picture.h>
#include <picture/svg_picture.h>

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

struct PageSession {
    maze::Session session;
    std::array<maze::CellCode, maze::CellCount> cells{};
    std::string svg;
    std::string text; // the last text asked for, kept until the next
    std::array<std::uint16_t, maze::CellCount> numbers{};
    bool seeded = false;                        // the page's address gave the first seed
    std::vector<std::string> replayed;          // the address's steps, handed in one by one
    std::optional<maze::Lesson> lesson;         // the last solve's lesson, while the page shows it
    maze::LessonBoard board;                    // its field at the step asked for last
    std::array<double, maze::CellCount> keys{}; // what each cell of it shows, for the page
    std::optional<maze::Practice> practice;     // "Selbst probieren" on that lesson
    bool allPaths = false;                      // the other shortest paths shown
    std::optional<maze::ShortestPaths> paths;   // of the lesson's maze, once asked for
    std::array<std::uint8_t, maze::CellCount> others{}; // of the board: 1 on another one
    std::array<std::int32_t, maze::CellCount> fills{};
    std::array<std::uint8_t, maze::CellCount> fronts{}; // of the board: 1 the front just reached
    bool refusedOnCell = false; // the last replay's refused step came in order, on a wrong cell
    // "Animation speichern": the encoder of the animation under way, the RGBA pixels of the
    // frame the page draws next, and the finished file.
    std::unique_ptr<animation::FrameWriter> animation;
    std::vector<std::uint8_t> rgba;
    animation::Frame frame;
    std::string animationBytes;
    // "Vergleichen": every relative of Lee's on the maze shown, and the fills of a field.
    std::vector<maze::SearchResult> comparison;
    std::array<std::int32_t, maze::CellCount> searchFills{};
};

// Found once for the lesson's maze: every step and pace of it has the same paths.
const maze::ShortestPaths& shortestPaths(PageSession* page) {
    if (!page->paths)
        page->paths = maze::lessonShortestPaths(*page->lesson);
    return *page->paths;
}

const char* kept(PageSession* page, std::string text) {
    page->text = std::move(text);
    return page->text.c_str();
}

} // namespace

extern "C" {

// Steps take seeds from the tick counter; with `seeded`, the first takes `first` and each later
// one the seed before it + 1, as `labyrinth --seed N` does.
EMSCRIPTEN_KEEPALIVE PageSession* labNewSession(int seeded, std::uint32_t first) {
    auto* page = new PageSession();
    page->seeded = seeded != 0;
    if (page->seeded)
        page->session = maze::Session::countingOn(first);
    page->session.keepWaves();
    return page;
}

EMSCRIPTEN_KEEPALIVE void labCreate(PageSession* page) {
    page->session.create();
}

// The size of the maze shown, and what the next new maze is: its size and its wall share.
EMSCRIPTEN_KEEPALIVE int labWidth(const PageSession* page) {
    return page->session.state().LabGrid.width();
}
EMSCRIPTEN_KEEPALIVE int labHeight(const PageSession* page) {
    return page->session.state().LabGrid.height();
}
EMSCRIPTEN_KEEPALIVE int labNextWidth(const PageSession* page) {
    return page->session.nextSize().width;
}
EMSCRIPTEN_KEEPALIVE int labNextHeight(const PageSession* page) {
    return page->session.nextSize().height;
}
EMSCRIPTEN_KEEPALIVE int labWallShare(const PageSession* page) {
    return page->session.wallShare();
}

// The size and wall share of the next new mazes, as the steps size=WxH and walls=P set them:
// 0 done; 1 where one is none, nothing changed, and why in German from labText.
EMSCRIPTEN_KEEPALIVE int labSetShape(PageSession* page, int width, int height, int walls) {
    const std::string size = "size=" + std::to_string(width) + "x" + std::to_string(height);
    const std::string share = "walls=" + std::to_string(walls);
    for (const std::string& step : {size, share})
        if (!maze::parseStep(step)) {
            page->text = maze::stepFaultGerman(step);
            return 1;
        }
    page->session.setSize({width, height});
    page->session.setWallShare(walls);
    return 0;
}

// A perfect maze (maze/perfect_maze.h), as the step perfect makes it.
EMSCRIPTEN_KEEPALIVE void labCreatePerfect(PageSession* page) {
    page->session.createPerfect();
}

// The marks, as "Start/Zielmarke Setzen" puts them; `joined`: only on two cells a way joins
// (the step joined).
EMSCRIPTEN_KEEPALIVE void labPlace(PageSession* page, int joined) {
    if (joined)
        page->session.placeJoined();
    else
        page->session.place();
}

// "Weg löschen" (Session::clearPath): 1 where a solve's numbers and path were taken off.
EMSCRIPTEN_KEEPALIVE int labClearPath(PageSession* page) {
    return page->session.clearPath() ? 1 : 0;
}

// The path's length, or -1 when the finish cannot be reached.
EMSCRIPTEN_KEEPALIVE int labSolve(PageSession* page) {
    const maze::SolveOutcome outcome = page->session.solve();
    return outcome.result == maze::SolveResult::Found ? outcome.pathCells : -1;
}

// The address's steps, handed in one at a time with their length, so that any byte of one
// (a NUL or a line break among them) stays inside it.
EMSCRIPTEN_KEEPALIVE void labReplayAdd(PageSession* page, const char* bytes, int length) {
    page->replayed.emplace_back(bytes, static_cast<std::size_t>(length));
}

// Runs the steps handed in, as labyrinth-cli run takes them, only where every one is a step and
// their order allows them all: 0 then; k > 0 where step k is none, -k where the order refuses
// step k, and nothing is run. Unless the address gave a seed, the first step without one takes
// the tick counter and each later one the seed before it + 1, as in labyrinth-cli run.
EMSCRIPTEN_KEEPALIVE int labReplayRun(PageSession* page) {
    const std::vector<std::string> texts = std::move(page->replayed);
    page->replayed.clear();
    std::vector<maze::Step> steps;
    for (const std::string& text : texts) {
        const auto step = maze::parseStep(text);
        if (!step) {
            // A maze code cut short or changed is said to be damaged, and how (labText).
            page->text = maze::stepFaultGerman(text);
            return static_cast<int>(steps.size()) + 1;
        }
        steps.push_back(*step);
    }
    // The steps run on a copy, which takes the session's place once all have run. The session
    // keeps the wave where the maze shown was solved: the last step is a solve.
    maze::Session run = page->seeded ? page->session : maze::Session::countingOn();
    run.keepWaves();
    if (const auto refused = maze::runSteps(run, steps)) {
        const maze::Step& step = steps[refused->index];
        page->text = run.refusalGerman(step.kind, step.row, step.col); // labText
        page->refusedOnCell = maze::refusal(run.phase(), steps[refused->index].kind).empty();
        return -static_cast<int>(refused->index) - 1;
    }
    page->session = std::move(run);
    return 0;
}

// Whether the step the last replay refused came in order but on a cell that does not allow it.
EMSCRIPTEN_KEEPALIVE int labReplayOnCell(const PageSession* page) {
    return page->refusedOnCell ? 1 : 0;
}

// The steps so far as labyrinth-cli run takes them, every seed written out.
EMSCRIPTEN_KEEPALIVE const char* labStepsLine(PageSession* page) {
    return kept(page, page->session.stepsLine());
}

// The last solve's wave: its highest number N, or -1 where the maze shown is not solved.
EMSCRIPTEN_KEEPALIVE int labWaveFronts(const PageSession* page) {
    return page->session.wave() ? page->session.wave()->frontCount() : -1;
}

EMSCRIPTEN_KEEPALIVE int labWaveFound(const PageSession* page) {
    return page->session.wave() && page->session.wave()->found() ? 1 : 0;
}

// Each cell's wave number in display order, 0 where the wave never came (the path's cells
// numbered from the start): a view into the module's memory until the next step.
EMSCRIPTEN_KEEPALIVE const std::uint16_t* labWaveNumbers(PageSession* page) {
    const maze::WaveView* wave = page->session.wave().get();
    for (int k = 0; k < maze::CellCount; ++k)
        page->numbers[static_cast<std::size_t>(k)] =
            static_cast<std::uint16_t>(wave ? wave->number(k) : 0);
    return page->numbers.data();
}

// What the wave view says at front k: 0 its announcement, 1 its counter; 2 the colour of wave
// number k, 3 what a screen reader calls cell `cell` at front k, 4 what it calls every cell at
// front k, a line each in display order (one call for the whole field).
EMSCRIPTEN_KEEPALIVE const char* labWaveText(PageSession* page, int what, int k, int cell) {
    if (!page->session.wave())
        return kept(page, {});
    const maze::WaveView& wave = *page->session.wave();
    switch (what) {
    case 0:
        return kept(page, wave.announcement(k));
    case 1:
        return kept(page, wave.counter(k));
    case 2:
        return kept(page, maze::hex(maze::waveColour(k, wave.frontCount())));
    case 4: {
        std::string names;
        names.reserve(maze::CellCount * 10);
        const maze::MazeGrid& grid = page->session.state().LabGrid;
        for (int c = 0; c < maze::CellCount; ++c) {
            const maze::CellCode code =
                grid.at(maze::rowOfDisplayIndex(c), maze::colOfDisplayIndex(c));
            names += wave.cellName(c, k, maze::kindOf(code).spoken, code == maze::cell::Path);
            names += '\n';
        }
        return kept(page, std::move(names));
    }
    default: {
        const maze::CellCode code = page->session.state().LabGrid.at(maze::rowOfDisplayIndex(cell),
                                                                     maze::colOfDisplayIndex(cell));
        return kept(page,
                    wave.cellName(cell, k, maze::kindOf(code).spoken, code == maze::cell::Path));
    }
    }
}

// Which steps may come next, as bits: 1 placing, 2 solving, 4 editing (there is a maze), 8
// undoing, 16 redoing, 32 placing joined marks, 64 clearing a solve (its cells are shown).
EMSCRIPTEN_KEEPALIVE int labAllowed(const PageSession* page) {
    const maze::Session& session = page->session;
    return (session.allows(maze::StepKind::Place) ? 1 : 0) |
           (session.allows(maze::StepKind::PlaceJoined) ? 32 : 0) |
           (session.showsSolve() ? 64 : 0) | (session.allows(maze::StepKind::Solve) ? 2 : 0) |
           (session.phase() != maze::Phase::Empty ? 4 : 0) | (session.canUndo() ? 8 : 0) |
           (session.canRedo() ? 16 : 0);
}

// The shortest steps that make the maze shown again (Session::shareLine): the page's address.
EMSCRIPTEN_KEEPALIVE const char* labShareLine(PageSession* page) {
    return kept(page, page->session.shareLine());
}

// An edit of the cell at row, col: 0 a wall, 1 floor, 2 the start, 3 the finish put there, 4 to
// 12 the cost 1 to 9 given to a floor cell;
// `join` adds it to the undo point before (a stroke of the pointer). 1 where it changed the
// maze, 0 where it is refused or changes nothing.
EMSCRIPTEN_KEEPALIVE int labEdit(PageSession* page, int what, int row, int col, int join) {
    const maze::Undo undo = join ? maze::Undo::Join : maze::Undo::NewPoint;
    maze::Session& session = page->session;
    switch (what) {
    case 0:
        return session.setCell(row, col, maze::cell::Wall, undo) ? 1 : 0;
    case 1:
        return session.setCell(row, col, maze::cell::Empty, undo) ? 1 : 0;
    case 2:
        return session.putStart(row, col, undo) ? 1 : 0;
    case 3:
        return session.putFinish(row, col, undo) ? 1 : 0;
    default:
        return what >= 4 && what < 4 + maze::MostWeight && session.setCost(row, col, what - 3, undo)
                   ? 1
                   : 0;
    }
}

// A stroke of the pointer seen at one cell and then another: wall (0) or floor (1) painted on
// every cell between them with a brush `brush` cells wide (maze::paintStroke), joined to the
// stroke's undo point. How many cells changed.
EMSCRIPTEN_KEEPALIVE int labStroke(PageSession* page, int what, int fromRow, int fromCol, int toRow,
                                   int toCol, int brush) {
    if (what != 0 && what != 1)
        return 0;
    return maze::paintStroke(page->session, what == 0 ? maze::cell::Wall : maze::cell::Empty,
                             {fromRow, fromCol}, {toRow, toCol}, brush);
}

// What a drag with tool `tool` (0 freehand, 1 a line, 2 a rectangle; maze::DrawingTool) has
// drawn from one cell to another with the brush, wall (0) or floor (1), as a new undo point
// (maze::shapeCells, maze::paintCells). How many cells changed.
EMSCRIPTEN_KEEPALIVE int labPaintShape(PageSession* page, int what, int tool, int brush,
                                       int fromRow, int fromCol, int toRow, int toCol) {
    if ((what != 0 && what != 1) || tool < 0 || tool > 2)
        return 0;
    return maze::paintCells(page->session, what == 0 ? maze::cell::Wall : maze::cell::Empty,
                            maze::shapeCells(static_cast<maze::DrawingTool>(tool),
                                             {fromRow, fromCol}, {toRow, toCol}, brush),
                            maze::Undo::NewPoint);
}

// What a click makes of a cell of this code (maze::toggledCell): 0 a wall, 1 floor, -1 nothing
// (a mark, which is carried instead).
EMSCRIPTEN_KEEPALIVE int labToggled(int code) {
    const auto kind = maze::toggledCell(static_cast<maze::CellCode>(code));
    return !kind ? -1 : *kind == maze::cell::Wall ? 0 : 1;
}

// A field of one's own: the ring alone (0) or walls everywhere (1).
EMSCRIPTEN_KEEPALIVE void labNewField(PageSession* page, int walls) {
    if (walls)
        page->session.wallField();
    else
        page->session.emptyField();
}

// Undo (0) or redo (1) one step; 1 where there was one.
EMSCRIPTEN_KEEPALIVE int labUndo(PageSession* page, int redo) {
    return (redo ? page->session.redo() : page->session.undo()) ? 1 : 0;
}

// The most bytes of a maze file worth handing in: one more tells a file too large.
EMSCRIPTEN_KEEPALIVE int labMazeFileMostBytes() {
    return static_cast<int>(maze::MazeFileMostBytes);
}

// Opens a maze file's bytes: 0 done; 1 where it is none, and nothing changed, with why in German
// (its line and column) from labText.
EMSCRIPTEN_KEEPALIVE int labOpenMaze(PageSession* page, const char* bytes, int length) {
    auto read = maze::readMazeFile(std::string_view(bytes, static_cast<std::size_t>(length)));
    if (const auto* error = std::get_if<maze::MazeFileError>(&read)) {
        page->text = maze::describeGerman(*error);
        return 1;
    }
    const auto& file = std::get<maze::MazeFile>(read);
    page->session.loadMaze(file.grid, file.start, file.finish, file.weights);
    return 0;
}

// The maze shown as a maze file, without the numbers and path of a solve.
EMSCRIPTEN_KEEPALIVE const char* labMazeFile(PageSession* page) {
    maze::MazeGrid grid = page->session.state().LabGrid;
    maze::clearSolve(grid);
    return kept(page, maze::writeMazeFile(grid, page->session.weights()));
}

// The last text a call left for the page: why a file did not open, what a step needs.
EMSCRIPTEN_KEEPALIVE const char* labText(PageSession* page) {
    return page->text.c_str();
}

// What the 2500 labels show, in display order (maze::labelCode): the window's picture. Beside a
// smaller maze they show the storage's walls, which are no part of it, as the window's do.
EMSCRIPTEN_KEEPALIVE const maze::CellCode* labLabelCodes(PageSession* page) {
    const maze::MazeGrid& grid = page->session.state().LabGrid;
    for (int k = 0; k < maze::CellCount; ++k)
        page->cells[static_cast<std::size_t>(k)] =
            maze::labelCode(grid.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k)));
    return page->cells.data();
}

// What entering each cell costs, 1 to 9, in display order (maze/cell_weights.h): a view into
// the module's memory until the next step.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* labCosts(PageSession* page) {
    return page->session.weights().data();
}

// All 2500 cells, in display order: a view into the module's memory until the next step.
EMSCRIPTEN_KEEPALIVE const maze::CellCode* labCells(PageSession* page) {
    const maze::MazeGrid& grid = page->session.state().LabGrid;
    for (int k = 0; k < maze::CellCount; ++k)
        page->cells[static_cast<std::size_t>(k)] =
            grid.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k));
    return page->cells.data();
}

// The picture as labyrinth-cli run --svg prints it for the same steps; with a front of the wave
// (0 or more), the wave drawn up to it, as --svg --wave draws it at the last.
EMSCRIPTEN_KEEPALIVE const char* labSvg(PageSession* page, int front) {
    const maze::Session& session = page->session;
    const maze::WaveView* wave = front >= 0 ? session.wave().get() : nullptr;
    page->svg = picture::svg(session.state().LabGrid,
                             picture::runTitle(session, session.stepsLine()), wave, front);
    return page->svg.c_str();
}

// The wave view's player, by the rules every edition follows (maze/player.h).
EMSCRIPTEN_KEEPALIVE maze::Player* labPlayerNew(int last, int speed) {
    return new maze::Player(last, speed);
}

EMSCRIPTEN_KEEPALIVE void labPlayerDelete(maze::Player* player) {
    delete player;
}

// What a control does: 0 first, 1 back, 2 forward, 3 last, 4 play or pause, 5 pause, 6 a tick
// of the clock. Returns the position.
EMSCRIPTEN_KEEPALIVE int labPlayerDo(maze::Player* player, int control) {
    switch (control) {
    case 0:
        player->first();
        break;
    case 1:
        player->back();
        break;
    case 2:
        player->forward();
        break;
    case 3:
        player->toLast();
        break;
    case 4:
        player->playOrPause();
        break;
    case 5:
        player->pause();
        break;
    case 6:
        player->tick();
        break;
    default:
        break;
    }
    return player->position();
}

EMSCRIPTEN_KEEPALIVE void labPlayerStepTo(maze::Player* player, int k) {
    player->stepTo(k);
}

EMSCRIPTEN_KEEPALIVE int labPlayerPosition(const maze::Player* player) {
    return player->position();
}

// A key of the view: 0 Left, 1 Right, 2 Home, 3 End, 4 Space, 5 Escape. Returns the answer:
// 0 moved, 1 playing or paused now, 2 the view is to end, 3 nothing.
EMSCRIPTEN_KEEPALIVE int labPlayerPress(maze::Player* player, int key) {
    return static_cast<int>(player->press(static_cast<maze::Player::Key>(key)));
}

EMSCRIPTEN_KEEPALIVE void labPlayerSetSpeed(maze::Player* player, int stepsPerSecond) {
    player->setSpeed(stepsPerSecond);
}

// The player's state as bits: 1 playing, 2 can go back, 4 can go forward, 8 can play.
EMSCRIPTEN_KEEPALIVE int labPlayerState(const maze::Player* player) {
    return (player->playing() ? 1 : 0) | (player->canGoBack() ? 2 : 0) |
           (player->canGoForward() ? 4 : 0) | (player->canPlay() ? 8 : 0);
}

EMSCRIPTEN_KEEPALIVE int labPlayerTickMilliseconds(const maze::Player* player) {
    return player->tickMilliseconds();
}

// The lesson of the last solve (maze/lesson.h), stepping cell by cell with `byCell`: its last
// step, or -1 where the maze shown is not solved.
EMSCRIPTEN_KEEPALIVE int labLessonOpen(PageSession* page, int byCell) {
    page->paths.reset();
    page->lesson =
        maze::lessonOf(page->session, byCell ? maze::LessonPace::Cells : maze::LessonPace::Passes);
    return page->lesson ? page->lesson->last() : -1;
}

EMSCRIPTEN_KEEPALIVE int labLessonLast(const PageSession* page) {
    return page->lesson ? page->lesson->last() : -1;
}

EMSCRIPTEN_KEEPALIVE void labLessonClose(PageSession* page) {
    page->practice.reset();
    page->paths.reset();
    page->lesson.reset();
}

// Step k's moment in the other pace: the step there whose events hold step k's first.
EMSCRIPTEN_KEEPALIVE int labLessonRepace(PageSession* page, int k, int byCell) {
    if (!page->lesson)
        return -1;
    const int event = page->lesson->firstEvent(k);
    page->lesson.emplace(
        page->lesson->withPace(byCell ? maze::LessonPace::Cells : maze::LessonPace::Passes));
    return page->lesson->stepOfEvent(event);
}

// The field at step k, made ready for the calls below: each cell's fill as 0xRRGGBB, -1 for
// unreached floor (maze::lessonFill).
// Step -1 is the practice's board instead (labPracticeStart). The other shortest paths are on
// it where they are shown (labLessonAllPaths), in practice once it is done.
EMSCRIPTEN_KEEPALIVE const std::int32_t* labLessonFills(PageSession* page, int k) {
    const bool practising = k < 0 && page->practice;
    page->board = practising ? page->practice->board() : page->lesson->board(k);
    if (page->allPaths && (!practising || page->practice->stage() == maze::Practice::Stage::Done))
        page->board.otherPaths = shortestPaths(page).others;
    for (int c = 0; c < maze::CellCount; ++c)
        page->others[static_cast<std::size_t>(c)] =
            page->board.otherPaths[static_cast<std::size_t>(c)];
    for (int c = 0; c < maze::CellCount; ++c) {
        const auto fill = maze::lessonFill(page->board, c, page->lesson->highest());
        page->fills[static_cast<std::size_t>(c)] =
            fill ? (fill->r << 16) | (fill->g << 8) | fill->b : -1;
        page->fronts[static_cast<std::size_t>(c)] = maze::lessonFront(page->board, c) ? 1 : 0;
    }
    return page->fills.data();
}

// Of that field: the cells of the front just reached (1), painted within a margin of floor
// maze::lessonFrontMargin(cell) pixels wide.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* labLessonFronts(PageSession* page) {
    return page->fronts.data();
}
EMSCRIPTEN_KEEPALIVE int labLessonFrontMargin(int cell) {
    return maze::lessonFrontMargin(cell);
}

// Of that field: each cell's number (0 none) and mark, and where the step stands and tests.
EMSCRIPTEN_KEEPALIVE const std::uint16_t* labLessonNumbers(PageSession* page) {
    return page->board.numbers.data();
}
EMSCRIPTEN_KEEPALIVE const maze::CellCode* labLessonMarks(PageSession* page) {
    return page->board.marks.data();
}
EMSCRIPTEN_KEEPALIVE int labLessonAt(const PageSession* page, int tested) {
    return tested ? page->board.tested : page->board.at;
}
// Of that field too: the learner's answers (maze::PracticeMark), typed numbers, and the cells
// of the other shortest paths (1).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* labLessonAnswers(PageSession* page) {
    return page->board.answers.data();
}
EMSCRIPTEN_KEEPALIVE const std::uint16_t* labLessonTyped(PageSession* page) {
    return page->board.typed.data();
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* labLessonOthers(PageSession* page) {
    return page->others.data();
}
// Of that field: what each cell shows as one number (maze::lessonCellKey), which the page
// compares to repaint and rename the cells that changed.
EMSCRIPTEN_KEEPALIVE const double* labLessonKeys(PageSession* page) {
    for (int c = 0; c < maze::CellCount; ++c)
        page->keys[static_cast<std::size_t>(c)] =
            static_cast<double>(maze::lessonCellKey(page->board, c));
    return page->keys.data();
}

// "Alle kürzesten Wege": shown or not; what they are in words.
EMSCRIPTEN_KEEPALIVE void labLessonAllPaths(PageSession* page, int shown) {
    page->allPaths = shown != 0;
}
EMSCRIPTEN_KEEPALIVE const char* labLessonPathsText(PageSession* page) {
    return kept(page, shortestPaths(page).said);
}

// "Selbst probieren" (maze/practice.h) on the open lesson, begun anew, or ended.
// Practice begun (on) from the lesson's step `step`, of part `part` (0 the wave and the trace, 1
// the wave alone, 2 the trace alone; maze::PracticePart), or ended.
EMSCRIPTEN_KEEPALIVE void labPracticeStart(PageSession* page, int on, int part, int step) {
    if (on && page->lesson)
        page->practice.emplace(*page->lesson,
                               static_cast<maze::PracticePart>(std::clamp(part, 0, 2)),
                               maze::Practice::firstFrontAt(*page->lesson, step));
    else
        page->practice.reset();
}
// Tries a step has before its answer is shown (maze::Practice::setTries), 1 to 3.
EMSCRIPTEN_KEEPALIVE void labPracticeSetTries(PageSession* page, int tries) {
    if (page->practice)
        page->practice->setTries(tries);
}
// "Bericht kopieren": the practice's report (maze::Practice::report) after `seconds`, the maze
// named as the lesson's pictures name it.
EMSCRIPTEN_KEEPALIVE const char* labPracticeReport(PageSession* page, int seconds) {
    return kept(page, page->practice->report(
                          picture::lessonTitle(page->session, page->session.stepsLine()), seconds));
}
// 1 where leaving would lose a score: steps answered, the practice not done.
EMSCRIPTEN_KEEPALIVE int labPracticeHasScore(const PageSession* page) {
    return page->practice && page->practice->score().steps > 0 &&
                   page->practice->stage() != maze::Practice::Stage::Done
               ? 1
               : 0;
}
// 0 a front asked, 1 the trace, 2 done.
EMSCRIPTEN_KEEPALIVE int labPracticeStage(const PageSession* page) {
    return static_cast<int>(page->practice->stage());
}
// Picks cell k or takes the pick back: 1 done, 0 refused.
EMSCRIPTEN_KEEPALIVE int labPracticeToggle(PageSession* page, int k) {
    return page->practice->toggle(k) ? 1 : 0;
}
// A digit typed into cell k after its others (-1 takes one back): 1 done, 0 refused.
EMSCRIPTEN_KEEPALIVE int labPracticeTypeDigit(PageSession* page, int k, int digit) {
    return page->practice->typeDigit(k, digit) ? 1 : 0;
}
// Its texts: 0 the question, 1 why cell k cannot be picked, 2 the score after `k` seconds,
// 3 the heading, 4 what the hint of cell k says, 5 the question beside the clicking.
EMSCRIPTEN_KEEPALIVE const char* labPracticeText(PageSession* page, int what, int k) {
    const maze::Practice& p = *page->practice;
    return kept(page, what == 0   ? p.prompt()
                      : what == 1 ? p.whyNotPickable(k)
                      : what == 2 ? p.scoreLine(k)
                      : what == 3 ? p.heading()
                      : what == 4 ? p.hintSentence(k)
                                  : p.question().text);
}
// The line of the rules at work.
EMSCRIPTEN_KEEPALIVE int labPracticeLine(const PageSession* page) {
    return page->practice->line();
}
// "Prüfen": what it found, in a sentence.
EMSCRIPTEN_KEEPALIVE const char* labPracticeCheck(PageSession* page) {
    return kept(page, page->practice->check().sentence);
}
EMSCRIPTEN_KEEPALIVE int labPracticeHint(PageSession* page) {
    return page->practice->hint();
}
// Shows the step; says what it showed.
EMSCRIPTEN_KEEPALIVE const char* labPracticeGiveUp(PageSession* page) {
    return kept(page, page->practice->giveUp());
}
// The trace's answer, side 1 below, 2 above, 3 right, 4 left: "1" or "0" for right or wrong,
// a tab, and why.
EMSCRIPTEN_KEEPALIVE const char* labPracticePick(PageSession* page, int side) {
    const maze::TraceAnswer answer = page->practice->pick(static_cast<maze::Side>(side));
    return kept(page, std::string(answer.right ? "1\t" : "0\t") + answer.sentence);
}
// The number answered to the question beside the clicking: "1\t…" right, "0\t…" not.
EMSCRIPTEN_KEEPALIVE const char* labPracticeAnswer(PageSession* page, int number) {
    const maze::QuestionAnswer answer = page->practice->answerQuestion(number);
    return kept(page, std::string(answer.right ? "1\t" : "0\t") + answer.sentence);
}
EMSCRIPTEN_KEEPALIVE const char* labPracticePickCell(PageSession* page, int k) {
    const maze::TraceAnswer answer = page->practice->pickCell(k);
    return kept(page, std::string(answer.right ? "1\t" : "0\t") + answer.sentence);
}

// What a screen reader calls cell k of that field ("Welle 17", "Weg, Welle 17", "Wand").
EMSCRIPTEN_KEEPALIVE const char* labLessonCellName(PageSession* page, int k) {
    return kept(page, maze::lessonCellName(page->board, k));
}

// The line of the rules step k lights, and a line's text.
EMSCRIPTEN_KEEPALIVE int labLessonLine(const PageSession* page, int k) {
    return page->lesson->line(k);
}
EMSCRIPTEN_KEEPALIVE int labLessonLines() {
    return static_cast<int>(maze::LessonCode.size());
}
EMSCRIPTEN_KEEPALIVE const char* labLessonCode(PageSession* page, int line) {
    return kept(page, std::string(maze::LessonCode[static_cast<std::size_t>(line)]));
}

// What step k says: 0 its sentence, 1 its counter, 2 its counters' line.
EMSCRIPTEN_KEEPALIVE const char* labLessonText(PageSession* page, int what, int k) {
    const maze::Lesson& lesson = *page->lesson;
    return kept(page, what == 0   ? lesson.sentence(k)
                      : what == 1 ? lesson.counter(k)
                                  : lesson.countsLine(k));
}

// The colour of wave number n in the lesson, as "#rrggbb".
EMSCRIPTEN_KEEPALIVE const char* labLessonWaveColour(PageSession* page, int n) {
    const int highest = page->lesson ? page->lesson->highest() : 1;
    return kept(page, maze::hex(maze::lessonWaveColour(n, highest)));
}

// Item i of the legend beside the scale (maze::LessonLegend): "#rrggbb", the letter on its
// swatch and its words, a tab between each.
EMSCRIPTEN_KEEPALIVE const char* labLessonLegend(PageSession* page, int i) {
    const maze::LessonLegendItem& item = maze::LessonLegend[static_cast<std::size_t>(i)];
    return kept(page, maze::hex(item.fill) + '\t' + std::string(item.inside) + '\t' +
                          std::string(item.words) + '\t' + (item.front ? "1" : "0"));
}

// What is said of editing (maze::EditWords), item i.
// What the page says after a step of the buttons, as the window says it: 0 a new maze, 1 the
// marks, 2 the last solve, 3 the path cleared (maze/step_words.h).
EMSCRIPTEN_KEEPALIVE const char* labStepWords(PageSession* page, int step) {
    if (step == 0)
        return maze::CreatedWords.data(); // literals, ended by a NUL
    if (step == 1)
        return maze::PlacedWords.data();
    if (step == 3)
        return maze::ClearedWords.data();
    const auto& solves = page->session.solves();
    return kept(page, solves.empty() ? std::string() : maze::solvedWords(solves.back()));
}

EMSCRIPTEN_KEEPALIVE const char* labEditWords(int i) {
    return maze::EditWords[static_cast<std::size_t>(i)].data(); // literals, ended by a NUL
}

// The smallest cell that shows its number, and a number's pixel size in a cell, as every
// edition has them (maze::LessonLegibleCell, maze::lessonDigitSize).
EMSCRIPTEN_KEEPALIVE int labLessonLegibleCell() {
    return maze::LessonLegibleCell;
}
// How the lesson gets its numbers while its cells of `cell` pixels are too small; "" once shown.
EMSCRIPTEN_KEEPALIVE const char* labLessonNumbersHint(PageSession* page, int cell) {
    return kept(page, maze::numbersHint(cell, "F11 füllt den Bildschirm"));
}
EMSCRIPTEN_KEEPALIVE int labLessonDigitSize(int cell, int digits) {
    return maze::lessonDigitSize(cell, digits);
}

// The marks over a cell the legend names (maze::LessonMarks): how many, and the words of each.
EMSCRIPTEN_KEEPALIVE int labLessonMarkCount() {
    return static_cast<int>(maze::LessonMarks.size());
}
EMSCRIPTEN_KEEPALIVE int labLessonStepMarkCount() {
    return maze::LessonStepMarks; // the first marks; those after them are practice's
}
EMSCRIPTEN_KEEPALIVE const char* labLessonMarkWords(PageSession* page, int i) {
    return kept(page, std::string(maze::LessonMarks[static_cast<std::size_t>(i)].words));
}

// The numbers of the legend's scale, at most `most` (maze::lessonScale), as "1 8 15".
EMSCRIPTEN_KEEPALIVE const char* labLessonScale(PageSession* page, int most) {
    std::string numbers;
    for (const int n : maze::lessonScale(page->lesson ? page->lesson->highest() : 1, most))
        numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
    return kept(page, numbers);
}

// The ink, black or white, that reads on a fill given as 0xRRGGBB: 0 black, 1 white.
EMSCRIPTEN_KEEPALIVE int labLessonInk(std::int32_t fill) {
    const maze::Rgb ink = maze::inkOn(maze::rgb(static_cast<std::uint32_t>(fill)));
    return ink.r == 0 ? 0 : 1;
}

// The lesson's picture at step k, as labyrinth-cli run --svg --wave --numbers --legend --step K
// prints it for the same steps.
EMSCRIPTEN_KEEPALIVE const char* labLessonSvg(PageSession* page, int k) {
    page->svg = picture::lessonSvg(*page->lesson, k,
                                   picture::lessonTitle(page->session, page->session.stepsLine()),
                                   {.numbers = true, .legend = true});
    return page->svg.c_str();
}

// "Animation speichern": an animation of `frames` frames of width × height pixels begun (0 a
// GIF, 1 an APNG), each shown `delayMs`. Returns where the page writes each frame's RGBA pixels
// before labAnimationFrame takes it.
EMSCRIPTEN_KEEPALIVE std::uint8_t* labAnimationBegin(PageSession* page, int format, int frames,
                                                     int width, int height, int delayMs) {
    if (format == 0)
        page->animation = std::make_unique<animation::GifWriter>(delayMs);
    else
        page->animation = std::make_unique<animation::ApngWriter>(frames, delayMs);
    page->animationBytes.clear();
    page->frame = {width, height, {}};
    page->frame.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    page->rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return page->rgba.data();
}
// The frame the page drew (opaque) added: 1, or 0 where it could not be.
EMSCRIPTEN_KEEPALIVE int labAnimationFrame(PageSession* page) {
    for (std::size_t i = 0, o = 0; i < page->rgba.size(); i += 4, o += 3) {
        page->frame.rgb[o] = page->rgba[i];
        page->frame.rgb[o + 1] = page->rgba[i + 1];
        page->frame.rgb[o + 2] = page->rgba[i + 2];
    }
    return page->animation && page->animation->add(page->frame) ? 1 : 0;
}
// The file finished: its length in bytes (labAnimationBytes holds them), or -1 where it failed.
EMSCRIPTEN_KEEPALIVE int labAnimationEnd(PageSession* page) {
    if (!page->animation)
        return -1;
    std::string error;
    page->animationBytes = page->animation->finish(error);
    page->animation.reset();
    page->rgba = {};
    page->frame = {};
    return page->animationBytes.empty() ? -1 : static_cast<int>(page->animationBytes.size());
}
EMSCRIPTEN_KEEPALIVE const char* labAnimationBytes(PageSession* page) {
    return page->animationBytes.data();
}

// "Vergleichen": 1 where the maze shown has S and F.
EMSCRIPTEN_KEEPALIVE int labCompareMay(const PageSession* page) {
    return page->session.hasStart() && page->session.hasFinish() ? 1 : 0;
}
// Every relative on the maze shown, in maze::Algorithms' order: how many (0 without marks).
EMSCRIPTEN_KEEPALIVE int labCompareRun(PageSession* page) {
    page->comparison.clear();
    if (labCompareMay(page) == 1)
        page->comparison =
            maze::compare(maze::Algorithms, page->session.state(), page->session.weights());
    return static_cast<int>(page->comparison.size());
}
// Relative i's figures: name, title, found, length, visited, expanded, scanned, queue, bits,
// shortest (1 or 0) and its steps, by tabs.
EMSCRIPTEN_KEEPALIVE const char* labCompareRow(PageSession* page, int i) {
    const maze::SearchResult& r = page->comparison.at(static_cast<std::size_t>(i));
    std::string row = std::string(maze::algorithmName(r.algorithm)) + '\t' +
                      std::string(maze::algorithmTitle(r.algorithm));
    for (const std::int64_t n : {std::int64_t{r.found}, std::int64_t{r.length},
                                 std::int64_t{r.visited}, std::int64_t{r.expanded}, r.scanned,
                                 std::int64_t{r.queue}, r.bits, std::int64_t{r.shortest},
                                 static_cast<std::int64_t>(r.steps.size()), std::int64_t{r.cost}})
        row += '\t' + std::to_string(n);
    return kept(page, row);
}
// Relative i at `step`: each cell's colour (0xRRGGBB) and its counters.
EMSCRIPTEN_KEEPALIVE const std::int32_t* labCompareFills(PageSession* page, int i, int step) {
    const maze::SearchResult& r = page->comparison.at(static_cast<std::size_t>(i));
    const std::vector<maze::SearchShows> shows = maze::searchCellsAt(r, step);
    const maze::LabState& state = page->session.state();
    for (int k = 0; k < maze::CellCount; ++k) {
        const maze::CellCode c =
            state.LabGrid.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k));
        const maze::Rgb fill =
            maze::searchFill(c, shows[static_cast<std::size_t>(k)],
                             page->session.weights()[static_cast<std::size_t>(k)]);
        page->searchFills[static_cast<std::size_t>(k)] = (fill.r << 16) | (fill.g << 8) | fill.b;
    }
    return page->searchFills.data();
}
// Lee and its relatives: how many, and algorithm i as "name\ttitle" ("bfs\tWelle mit
// Warteschlange").
EMSCRIPTEN_KEEPALIVE int labAlgorithmCount() {
    return static_cast<int>(maze::Algorithms.size());
}
EMSCRIPTEN_KEEPALIVE const char* labAlgorithm(PageSession* page, int i) {
    const maze::Algorithm a = maze::Algorithms.at(static_cast<std::size_t>(i));
    return kept(page,
                std::string(maze::algorithmName(a)) + '\t' + std::string(maze::algorithmTitle(a)));
}

// What cell k of relative i's field shows at `step`, as a screen reader hears it.
EMSCRIPTEN_KEEPALIVE const char* labCompareCellName(PageSession* page, int i, int step, int k) {
    const maze::SearchResult& r = page->comparison.at(static_cast<std::size_t>(i));
    const auto at = static_cast<std::size_t>(std::clamp(k, 0, maze::CellCount - 1));
    const maze::CellCode c =
        page->session.state().LabGrid.at(maze::rowOfDisplayIndex(static_cast<int>(at)),
                                         maze::colOfDisplayIndex(static_cast<int>(at)));
    return kept(page, maze::searchCellName(c, maze::searchCellsAt(r, step)[at],
                                           page->session.weights()[at]));
}

// Relative i's sentence at `step`, the line of its rules at work there, and its rule `line`.
EMSCRIPTEN_KEEPALIVE const char* labCompareSentence(PageSession* page, int i, int step) {
    return kept(page,
                maze::relativeSentence(page->comparison.at(static_cast<std::size_t>(i)), step));
}
EMSCRIPTEN_KEEPALIVE int labCompareRuleLine(PageSession* page, int i, int step) {
    return maze::relativeRuleLine(page->comparison.at(static_cast<std::size_t>(i)), step);
}
EMSCRIPTEN_KEEPALIVE const char* labCompareRule(PageSession* page, int i, int line) {
    const auto rules =
        maze::relativeRules(page->comparison.at(static_cast<std::size_t>(i)).algorithm);
    return kept(page, std::string(rules[static_cast<std::size_t>(
                          std::clamp(line, 0, static_cast<int>(rules.size()) - 1))]));
}
EMSCRIPTEN_KEEPALIVE const char* labCompareCounters(PageSession* page, int i, int step) {
    return kept(page, maze::searchCounters(page->comparison.at(static_cast<std::size_t>(i)), step));
}

} // extern "C"
