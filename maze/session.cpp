/*
 * Runs one maze through its steps and writes each accepted step to a text line that makes the same
 * maze again. The free functions hold the order of steps as a small state machine over Phase;
 * Session::needs() adds the tests that read the grid, and the step methods that can be refused ask
 * it through allows() before they touch anything. An accepted step other than a solve or a setting
 * goes through beginStep(), which saves a snapshot and takes the old solve off, then changes the
 * grid, then calls note() and settles the phase. Undo and redo rely on that order, since a
 * snapshot holds the state before the step and only the lengths of the growing lists.
 */
#include "session.h"

#include "maze_code.h"
#include "perfect_maze.h"
#include "tick_count.h"

#include <algorithm>

namespace maze {

namespace {

// What the order of steps asks before `step`, in both languages' words.
struct OrderNeed {
    // The views point at string literals, so they stay valid after orderNeed() returns.
    std::string_view english, german;
};

// Looks at the phase alone, never at cells. An empty pair means that the order permits the step:
// Place is refused on Empty and on Marked, so it can come only on Generated, while Solve needs
// Marked.
OrderNeed orderNeed(Phase phase, StepKind step) {
    switch (step) {
    case StepKind::Create:
    case StepKind::Perfect:
    case StepKind::EmptyField:
    case StepKind::WallField:
    case StepKind::Maze:
    case StepKind::Size:
    case StepKind::WallShare:
        return {};
    case StepKind::Wall:
    case StepKind::Floor:
    case StepKind::Start:
    case StepKind::Finish:
    case StepKind::Cost:
        if (phase == Phase::Empty)
            return {"a maze: put 'create', 'empty', 'walls' or 'maze=CODE' before it",
                    "ein Labyrinth: erst create, empty, walls oder maze=CODE"};
        return {};
    case StepKind::Place:
    case StepKind::PlaceJoined:
        if (phase == Phase::Empty)
            return {"a maze: put 'create' before it", "ein Labyrinth: erst create"};
        if (phase == Phase::Marked)
            return {"a new maze: put 'create' before it", "ein neues Labyrinth: erst create"};
        return {};
    case StepKind::Solve:
        if (phase == Phase::Empty)
            return {"a maze and marks: put 'create' and 'place' before it",
                    "ein Labyrinth und seine Marken: erst create, dann place"};
        if (phase == Phase::Generated)
            return {"marks: put 'place' after the last 'create'",
                    "Start und Ziel: erst place nach dem letzten create"};
        return {};
    case StepKind::ClearPath:
        if (phase == Phase::Empty)
            return {"a maze: put 'create' before it", "ein Labyrinth: erst create"};
        return {};
    }
    // The switch has no default, so a compiler can warn when a new StepKind has no case; this
    // return serves only values outside the enumerators.
    return {};
}

} // namespace

std::string_view refusal(Phase phase, StepKind step) {
    return orderNeed(phase, step).english;
}

// A refused step leaves the phase as it was, so a whole line of steps can be checked by feeding
// each result into the next call. From Empty, Create gives Generated, Place then gives Marked, and
// a second Place stays Marked because it is refused; another Create leads back to Generated.
Phase phaseAfter(Phase phase, StepKind step) {
    if (!refusal(phase, step).empty())
        return phase;
    switch (step) {
    case StepKind::Create:
    case StepKind::Perfect:
    case StepKind::EmptyField:
    case StepKind::WallField:
    case StepKind::Maze:
        return Phase::Generated;
    case StepKind::Place:
    case StepKind::PlaceJoined:
        return Phase::Marked;
    case StepKind::Solve:
    case StepKind::ClearPath:
    case StepKind::Wall:
    case StepKind::Floor:
    case StepKind::Start:
    case StepKind::Finish:
    case StepKind::Cost:
    case StepKind::Size:
    case StepKind::WallShare:
        return phase;
    }
    return phase;
}

namespace {

// Written as ROW:COL, such as "3:7". The steps' line uses the same form as the messages, so a
// change here changes the recorded steps too.
std::string cellPlace(int row, int col) {
    return std::to_string(row) + ":" + std::to_string(col);
}

} // namespace

std::optional<CellCode> toggledCell(CellCode c) {
    if (c == cell::Start || c == cell::Finish)
        return std::nullopt;
    return cell::isFloor(c) ? cell::Wall : cell::Empty;
}

std::string Session::refusal(StepKind step, int row, int col) const {
    return needs(step, row, col, false);
}

std::string Session::refusalGerman(StepKind step, int row, int col) const {
    return needs(step, row, col, true);
}

// Tests run from the general to the particular, and the first need found is the one reported: the
// order of steps, then the ring, then what the cell holds. An empty string means that nothing is
// missing. Both language versions are built at each say() and one is returned, so a new message
// needs both texts.
std::string Session::needs(StepKind step, int row, int col, bool german) const {
    const auto say = [german](std::string english, std::string inGerman) {
        return german ? std::move(inGerman) : std::move(english);
    };
    if (const OrderNeed order = orderNeed(phase_, step); !order.english.empty()) {
        // A maze edited by hand may lack one mark only: it needs that one.
        if (step == StepKind::Solve && phase_ == Phase::Generated && (hasStart() || hasFinish()))
            return hasStart() ? say("a finish: put 'finish=ROW:COL' before it",
                                    "ein Ziel: erst finish=ZEILE:SPALTE")
                              : say("a start: put 'start=ROW:COL' before it",
                                    "einen Start: erst start=ZEILE:SPALTE");
        return std::string(german ? order.german : order.english);
    }
    const MazeGrid& grid = state_.LabGrid;
    switch (step) {
    // placeMarks() ignores what its draws return and depends on this test and the next one for
    // there being cells to find.
    case StepKind::Place:
        if (PlaceableCells(state_, 2) < 2)
            return say("two floor cells inside the ring to put the marks on",
                       "zwei Bodenfelder innerhalb des Rings für Start und Ziel");
        return {};
    case StepKind::PlaceJoined:
        if (!JoinedCellsExist(state_))
            return say("two floor cells inside the ring that a way joins, to put the marks on",
                       "zwei Bodenfelder innerhalb des Rings, die ein Weg verbindet, für Start "
                       "und Ziel");
        return {};
    case StepKind::Wall:
    case StepKind::Floor:
    case StepKind::Start:
    case StepKind::Finish:
    case StepKind::Cost: {
        const std::string place = cellPlace(row, col);
        if (!isInterior(grid, row, col)) {
            const MazeSize s = grid.size();
            // Row 0 and the last row belong to the ring, so a height of 50 gives rows 1 to 48.
            const std::string rows = std::to_string(s.height - 2);
            const std::string cols = std::to_string(s.width - 2);
            if (s.width == s.height)
                return say("a cell inside the ring: rows and columns 1 to " + rows + ", not " +
                               place,
                           "ein Feld innerhalb des Rings: Zeilen und Spalten 1 bis " + rows +
                               ", nicht " + place);
            return say("a cell inside the ring: rows 1 to " + rows + " and columns 1 to " + cols +
                           ", not " + place,
                       "ein Feld innerhalb des Rings: Zeilen 1 bis " + rows +
                           " und Spalten 1 bis " + cols + ", nicht " + place);
        }
        // Read only after the isInterior() test above, so row and col are known to lie inside the
        // grid here.
        const CellCode here = grid.at(row, col);
        const bool mark = step == StepKind::Start || step == StepKind::Finish;
        if (!mark && (here == cell::Start || here == cell::Finish))
            return here == cell::Start
                       ? say("a cell without a mark: " + place + " holds the start; move it first",
                             "ein Feld ohne Marke: auf " + place +
                                 " steht der Start; erst ihn versetzen")
                       : say("a cell without a mark: " + place + " holds the finish; move it first",
                             "ein Feld ohne Marke: auf " + place +
                                 " steht das Ziel; erst es versetzen");
        if (step == StepKind::Cost && !mayCost(here))
            return here == cell::Wall
                       ? say("a floor cell: " + place + " is a wall, which costs nothing",
                             "ein Bodenfeld: " + place + " ist eine Wand, die nichts kostet")
                       : say("a floor cell: " + place + " is a \" \" cell, which costs nothing",
                             "ein Bodenfeld: " + place + " ist ein „ “-Feld, das nichts kostet");
        // For wall, floor and cost steps this value means nothing, and the condition below reads
        // it only when a mark is being put. A mark on its own cell is not refused here; putMark()
        // answers that case with false as no change.
        const CellCode own = step == StepKind::Start ? cell::Start : cell::Finish;
        if (mark && here != own && !cell::isFloor(here))
            return say("a floor cell: " + place + " holds " +
                           (here == cell::Start    ? "the start"
                            : here == cell::Finish ? "the finish"
                            : here == cell::Wall   ? "a wall"
                                                   : "a \" \" cell"),
                       "ein Bodenfeld: auf " + place + " steht " +
                           (here == cell::Start    ? "der Start"
                            : here == cell::Finish ? "das Ziel"
                            : here == cell::Wall   ? "eine Wand"
                                                   : "ein „ “-Feld"));
        return {};
    }
    // The remaining steps depend on the order alone. For ClearPath that makes an empty answer
    // weaker than it looks: clearPath() also wants a solve's cells on the grid.
    default:
        return {};
    }
}

std::string describe(const SolveOutcome& outcome) {
    if (outcome.result == SolveResult::NoSolution)
        return "no path: the finish cannot be reached";
    return "path found: " + std::to_string(outcome.pathCells) +
           (outcome.pathCells == 1 ? " cell" : " cells");
}

// An empty function is replaced by TickCount, so source_ can be called without a test later on.
Session::Session(SeedSource source) : source_(source ? std::move(source) : SeedSource(TickCount)) {}

Session Session::countingOn(std::optional<std::uint32_t> first) {
    Session session;
    session.countOn_ = true;
    session.first_ = first;
    return session;
}

// The copy starts with no steps, and unseededYet_ is not carried over: a counting copy begins
// again at first_. The chosen size and wall share stay behind too.
Session Session::freshAlike() const {
    Session session(source_);
    session.countOn_ = countOn_;
    session.first_ = first_;
    session.keepWaves_ = keepWaves_;
    return session;
}

// The tick counter stands still within a millisecond: where steps come faster than that (a
// command line), each counts on from the one before instead of reading it again.
std::uint32_t Session::seedFor(std::optional<std::uint32_t> seed) {
    if (seed)
        return *seed;
    if (!countOn_)
        return source_();
    // With first_ = 5, create() takes 5 and place() takes 6. A given seed moves the count as well:
    // after those, create(20) is followed by 21. A seed given before the first unseeded step does
    // not, since that step still takes first_.
    const bool first = !unseededYet_;
    unseededYet_ = true;
    if (first)
        return first_ ? *first_ : source_();
    // seeds_ has an entry here because the step that set unseededYet_ also stored its seed, and
    // undo puts both back together. The sum is unsigned, so the highest seed is followed by 0.
    return seeds_.back() + 1;
}

std::uint32_t Session::create(std::optional<std::uint32_t> seed) {
    return generate(StepKind::Create, seed);
}

std::uint32_t Session::createPerfect(std::optional<std::uint32_t> seed) {
    return generate(StepKind::Perfect, seed);
}

// A new maze drawn from a seed: the random fill (create) or the perfect maze (perfect).
std::uint32_t Session::generate(StepKind kind, std::optional<std::uint32_t> seed) {
    // Must come before seedFor(), which may set unseededYet_: the snapshot then holds the old
    // flag, and a counting session that undoes its first create draws the same seed again.
    beginStep(Undo::NewPoint);
    const std::uint32_t used = seedFor(seed);
    const bool perfect = kind == StepKind::Perfect;
    // With the size unchanged, the generator gets the grid as the last step left it, without a
    // solve's cells. A size chosen by setSize() takes effect here, not when it is set.
    if (state_.LabGrid.size() != size_)
        state_.LabGrid = MazeGrid(size_); // a new size: a fresh grid, its ring floor
    if (perfect)
        CreatePerfectLab(state_, used);
    else
        CreateLab(state_, used, wallShare_);
    weights_ = evenWeights();
    seeds_.push_back(used);
    note((perfect ? "perfect=" : "create=") + std::to_string(used));
    phase_ = phaseAfter(phase_, kind);
    return used;
}

std::uint32_t Session::place(std::optional<std::uint32_t> seed) {
    return placeMarks(StepKind::Place, seed);
}

std::uint32_t Session::placeJoined(std::optional<std::uint32_t> seed) {
    return placeMarks(StepKind::PlaceJoined, seed);
}

// Returns 0 when refused, which is also a possible seed, so a caller that must tell the two apart
// asks allows() first.
std::uint32_t Session::placeMarks(StepKind kind, std::optional<std::uint32_t> seed) {
    if (!allows(kind))
        return 0;
    // Begun only once the step is accepted; a refused one would otherwise leave an undo point and
    // lose what redo could bring back.
    beginStep(Undo::NewPoint);
    const std::uint32_t used = seedFor(seed);
    const bool joined = kind == StepKind::PlaceJoined;
    // allows() made sure that the draws find their cells.
    if (joined)
        (void)CreateStarFinJoined(state_, used);
    else
        (void)CreateStarFin(state_, used);
    seeds_.push_back(used);
    note((joined ? "joined=" : "place=") + std::to_string(used));
    phase_ = phaseAfter(phase_, kind);
    return used;
}

// A refused solve returns the same result as an unreachable finish, but adds nothing to solves()
// or the steps' line.
SolveOutcome Session::solve() {
    if (!allows(StepKind::Solve))
        return {SolveResult::NoSolution, 0};
    SolveOutcome outcome{};
    if (keepWaves_) {
        WaveRecord record;
        outcome = Solve(state_, &record);
        // The record is moved into the view, and the timeline is built from that view and the
        // solved grid, so these two lines cannot change places.
        wave_ = std::make_shared<const WaveView>(std::move(record), outcome);
        timeline_ = std::make_shared<const Timeline>(state_, *wave_);
    } else {
        outcome = Solve(state_);
    }
    solves_.push_back(outcome);
    note("solve");
    solvedLast_ = true;
    return outcome;
}

bool Session::showsSolve() const {
    bool shown = false;
    state_.LabGrid.forEachCell(
        [&shown](int, int, CellCode c) { shown = shown || cell::isWave(c) || c == cell::Path; });
    return shown;
}

bool Session::clearPath() {
    // The order test alone would let this through on any maze; showsSolve() keeps a call with
    // nothing to take off from adding an undo point and a "clear" to the line.
    if (!allows(StepKind::ClearPath) || !showsSolve())
        return false;
    beginStep(Undo::NewPoint); // which clears the solve
    note("clear");
    return true;
}

void Session::emptyField() {
    beginStep(Undo::NewPoint);
    edited_ = true;
    state_.LabGrid = MazeGrid(size_);
    closeRing(state_.LabGrid);
    weights_ = evenWeights();
    note("empty");
    phase_ = phaseAfter(phase_, StepKind::EmptyField);
}

// Needs no closeRing(), since the ring's cells are set to walls along with the rest.
void Session::wallField() {
    beginStep(Undo::NewPoint);
    edited_ = true;
    state_.LabGrid = MazeGrid(size_);
    state_.LabGrid.forEachCell(
        [&](int row, int col, CellCode) { state_.LabGrid.set(row, col, cell::Wall); });
    weights_ = evenWeights();
    note("walls");
    phase_ = phaseAfter(phase_, StepKind::WallField);
}

// The grid goes through its own code and back, so the maze shown is the one that the noted "maze="
// step makes again. This relies on mazeOfCode() accepting whatever mazeCode() writes. Encoding
// comes before beginStep(), so the text is taken from the arguments before this session changes
// anything.
void Session::loadMaze(const MazeGrid& grid, std::optional<std::pair<int, int>> start,
                       std::optional<std::pair<int, int>> finish, const CellWeights& weights) {
    const std::string code = mazeCode(grid, weights);
    beginStep(Undo::NewPoint);
    edited_ = true;
    // The code keeps exactly what a maze is: its walls, " " cells and floor, and the floor's costs.
    const CodedMaze coded = *mazeOfCode(code);
    state_.LabGrid = coded.grid;
    weights_ = coded.weights;
    size_ = coded.grid.size(); // the next new maze as large as the one opened
    note("maze=" + code);
    phase_ = phaseAfter(phase_, StepKind::Maze);
    // Marks come after the phase is set, because allows() refuses them on Empty. Joining puts the
    // maze and both marks under one undo. A mark on an unsuitable cell is silently left out: a
    // finish given on the start's cell is refused and the start stays.
    if (start)
        putStart(start->first, start->second, Undo::Join);
    if (finish)
        putFinish(finish->first, finish->second, Undo::Join);
}

bool Session::setCell(int row, int col, CellCode kind, Undo undo) {
    // Any kind but a wall maps to Floor here, so the next test must also turn away kinds that are
    // neither.
    const StepKind step = kind == cell::Wall ? StepKind::Wall : StepKind::Floor;
    if ((kind != cell::Wall && kind != cell::Empty) || !allows(step, row, col))
        return false;
    const CellCode here = state_.LabGrid.at(row, col);
    // Painting floor over a solve's number or path counts as no change, so the solve stays on
    // show. A " " cell is not floor and does become floor.
    if (here == kind || (kind == cell::Empty && cell::isFloor(here)))
        return false;
    beginStep(undo);
    state_.LabGrid.set(row, col, kind);
    // Costs belong to floor cells, so a wall made floor again later starts at the least cost, not
    // at an old one.
    weights_[static_cast<std::size_t>(displayIndex(row, col))] = LeastWeight;
    edited_ = true;
    note((kind == cell::Wall ? "wall=" : "floor=") + cellPlace(row, col));
    return true;
}

// The shown grid keeps its size; only later new mazes read size_. Until then the two may differ,
// which shareLine() has to write out.
bool Session::setSize(MazeSize size) {
    if (!isMazeSize(size) || size == size_)
        return false;
    beginSetting();
    size_ = size;
    note("size=" + sizeText(size));
    return true;
}

bool Session::setWallShare(int wallShare) {
    if (wallShare < 0 || wallShare > MostWallShare || wallShare == wallShare_)
        return false;
    beginSetting();
    wallShare_ = wallShare;
    note("walls=" + std::to_string(wallShare));
    return true;
}

// A setting changes no cell: an undo point that keeps the maze shown, its solve and its wave.
void Session::beginSetting() {
    // Unlike beginStep(), this leaves solvedLast_ alone, so shareLine() still ends the maze's part
    // with "solve" after a setting is changed.
    if (history_.size() == MostUndoPoints)
        history_.pop_front();
    history_.push_back(snapshot());
    undone_.clear();
}

bool Session::setCost(int row, int col, int cost, Undo undo) {
    if (cost < LeastWeight || cost > MostWeight || !allows(StepKind::Cost, row, col))
        return false;
    // The range was tested on the int above, before the narrowing to 8 bits, where 257 would turn
    // into 1. The reference stays good across beginStep(), which copies weights_ but does not
    // replace it.
    std::uint8_t& weight = weights_[static_cast<std::size_t>(displayIndex(row, col))];
    if (weight == cost)
        return false;
    beginStep(undo);
    weight = static_cast<std::uint8_t>(cost);
    edited_ = true;
    note("cost=" + cellPlace(row, col) + ":" + std::to_string(cost));
    return true;
}

bool Session::putStart(int row, int col, Undo undo) {
    return putMark(cell::Start, row, col, undo);
}

bool Session::putFinish(int row, int col, Undo undo) {
    return putMark(cell::Finish, row, col, undo);
}

// Serves both marks. Putting a mark where it already stands returns false and leaves no undo
// point.
bool Session::putMark(CellCode mark, int row, int col, Undo undo) {
    const bool start = mark == cell::Start;
    if (!allows(start ? StepKind::Start : StepKind::Finish, row, col) ||
        state_.LabGrid.at(row, col) == mark)
        return false;
    const bool had = start ? hasStart() : hasFinish();
    beginStep(undo);
    edited_ = true;
    std::int32_t& markRow = start ? state_.StartRow : state_.FinRow;
    std::int32_t& markCol = start ? state_.StartCol : state_.FinCol;
    // The stored coordinates count only if the mark is really there. After a new field they still
    // name the old cell, and clearing it unasked could knock a hole in a wall.
    if (had)
        state_.LabGrid.set(markRow, markCol, cell::Empty);
    state_.LabGrid.set(row, col, mark);
    weights_[static_cast<std::size_t>(displayIndex(row, col))] = LeastWeight;
    markRow = row;
    markCol = col;
    note((start ? "start=" : "finish=") + cellPlace(row, col));
    // Found from the grid, as phaseAfter() cannot see cells: with one mark the phase is Generated,
    // with both it is Marked and solving may come.
    phase_ = hasStart() && hasFinish() ? Phase::Marked : Phase::Generated;
    return true;
}

// Coordinates outlive the mark they belonged to, since a new field replaces the grid but not
// StartRow and StartCol. The cell itself therefore decides, and contains() comes first to guard
// the read.
bool Session::hasStart() const {
    return MazeGrid::contains(state_.StartRow, state_.StartCol) &&
           state_.LabGrid.at(state_.StartRow, state_.StartCol) == cell::Start;
}

bool Session::hasFinish() const {
    return MazeGrid::contains(state_.FinRow, state_.FinCol) &&
           state_.LabGrid.at(state_.FinRow, state_.FinCol) == cell::Finish;
}

// Every step but a solve: its undo point (unless it joins the one before), and a maze without
// the numbers and path of the solve before it.
void Session::beginStep(Undo undo) {
    // Join with no history still makes a point, so the edit can be undone. For a stroke over three
    // cells, the first passes NewPoint and the others Join: one snapshot, taken before the first
    // cell, takes back all three.
    if (undo == Undo::NewPoint || history_.empty()) {
        if (history_.size() == MostUndoPoints)
            history_.pop_front();
        // Taken before clearSolve(), so undo brings the numbers and the path back as well.
        history_.push_back(snapshot());
    }
    // What redo holds followed from the state before this step and would no longer fit after it.
    undone_.clear();
    clearSolve();
    solvedLast_ = false;
}

void Session::clearSolve() {
    forgetWave();
    // The qualifier is needed: the member of the same name hides the free function.
    maze::clearSolve(state_.LabGrid);
}

// Filled by position, so the values must follow the order of Snapshot's members; several
// neighbours convert into each other, and a swap could compile unnoticed.
Session::Snapshot Session::snapshot() const {
    return {state_,         weights_,         size_,         wallShare_,
            phase_,         unseededYet_,     seeds_.size(), stepsLine_.size(),
            solves_.size(), wave_ != nullptr, solvedLast_,   edited_};
}

// The lines, seeds and solves are cut back (undo) or already whole (redo) before this.
void Session::restore(const Snapshot& from) {
    // Settings of the session itself, such as keepWaves_ and the seed source, are not part of a
    // snapshot and stay as they are now.
    state_ = from.state;
    weights_ = from.weights;
    size_ = from.size;
    wallShare_ = from.wallShare;
    phase_ = from.phase;
    unseededYet_ = from.unseededYet;
    solvedLast_ = from.solvedLast;
    edited_ = from.edited;
    forgetWave();
    // Solving the solved grid again gives its wave again, and the same grid.
    if (from.solved && keepWaves_) {
        WaveRecord record;
        const SolveOutcome outcome = Solve(state_, &record);
        wave_ = std::make_shared<const WaveView>(std::move(record), outcome);
        timeline_ = std::make_shared<const Timeline>(state_, *wave_);
    }
}

bool Session::undo() {
    if (history_.empty())
        return false;
    // The lists are saved whole before they are cut, as the cut loses their ends.
    undone_.push_back({snapshot(), seeds_, stepsLine_, solves_});
    // A reference into history_, so the entry may be removed only after restore() has read it.
    const Snapshot& back = history_.back();
    seeds_.resize(back.seeds);
    // "create=5" is 8 characters long. Undoing the place in "create=5 place=6 solve" cuts back to
    // those 8, which takes the solve away with it.
    stepsLine_.resize(back.stepsLength);
    solves_.resize(back.solves);
    restore(back);
    history_.pop_back();
    return true;
}

bool Session::redo() {
    if (undone_.empty())
        return false;
    // Needs no test against MostUndoPoints: each entry in undone_ took one out of history_, and a
    // new step empties undone_, so together they stay within 100.
    history_.push_back(snapshot());
    Undone& again = undone_.back();
    seeds_ = std::move(again.seeds);
    stepsLine_ = std::move(again.stepsLine);
    solves_ = std::move(again.solves);
    restore(again.point);
    undone_.pop_back();
    return true;
}

// edited_ stays set when a new maze is created and goes back only through undo, so a seeded maze
// after an edit is weighed here too.
std::string Session::shareLine() const {
    if (!edited_ || phase_ == Phase::Empty)
        return stepsLine_;
    std::string line = "maze=" + mazeCode(state_.LabGrid, weights_);
    if (hasStart())
        line += " start=" + cellPlace(state_.StartRow, state_.StartCol);
    if (hasFinish())
        line += " finish=" + cellPlace(state_.FinRow, state_.FinCol);
    // Set by the last solve even where it found no path, so that outcome is repeated as well.
    if (solvedLast_)
        line += " solve";
    // What the next new maze is, where it differs from the maze shown.
    if (size_ != state_.LabGrid.size())
        line += " size=" + sizeText(size_);
    // A session starts with the default share, so only another value has to be written. The size
    // needs words only where it differs, because a "maze=" step sets it to its own.
    if (wallShare_ != DefaultWallShare)
        line += " walls=" + std::to_string(wallShare_);
    // On equal length the steps as they were taken win, which keeps their seeds.
    return line.size() < stepsLine_.size() ? line : stepsLine_;
}

// Dropped as a pair, since the timeline is built from the wave; a view that shares them keeps its
// own hold.
void Session::forgetWave() {
    wave_.reset();
    timeline_.reset();
}

// The space goes before a step, not after it, so cutting back to an earlier length leaves no blank
// at the end.
void Session::note(std::string_view step) {
    if (!stepsLine_.empty())
        stepsLine_ += ' ';
    stepsLine_ += step;
}

} // namespace maze
