#pragma once

#include "cell_weights.h"
#include "operations.h"
#include "timeline.h"
#include "wave_view.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace maze {

// The steps: the window's three, and the edits of a maze of one's own. EmptyField and WallField
// start a maze without a seed (the ring alone, or all walls), Maze one given cell by cell; Wall
// and Floor set one interior cell, Start and Finish put a mark on a floor cell, moving it; Cost
// gives a floor cell what entering it costs (cell_weights.h).
enum class StepKind {
    Create,
    Perfect, // a perfect maze (perfect_maze.h): one way between any two floor cells
    Place,
    PlaceJoined, // as Place, on two cells a way joins
    Solve,
    ClearPath, // the numbers and the path of a solve taken off, walls and marks kept
    EmptyField,
    WallField,
    Maze,
    Wall,
    Floor,
    Start,
    Finish,
    Cost,
    Size,     // the size the next new maze has (create, perfect, empty, walls)
    WallShare // the wall share the next create draws
};

// Where a maze stands between steps, which is what the window's buttons follow: nothing yet, a
// maze without both marks (new, or edited to lack one), or a maze with its marks (solved or
// not).
enum class Phase { Empty, Generated, Marked };

// The order of steps, as the window enforces it with its buttons: a maze first, marks once on
// each new maze, solving on marks (again as often as wanted); edits on a maze. refusal() says
// what a step that may not come now still needs, as the words after "needs " ("a maze: put
// 'create' before it"); it is empty where the step may come. phaseAfter() knows no cells: after
// Start or Finish it keeps the phase, which the session then sets by the marks it finds.
std::string_view refusal(Phase phase, StepKind step);
Phase phaseAfter(Phase phase, StepKind step);

// What a click or Space makes of a cell in edit mode: a wall or a " " cell floor, floor (a
// solve's numbers and path included) a wall; none for a mark, which is moved, not toggled. A
// stroke of the pointer paints the kind its first cell was given.
std::optional<CellCode> toggledCell(CellCode c);

// An edit begins a new undo point, or joins the one before (the cells of one stroke of the
// pointer, undone at once).
enum class Undo { NewPoint, Join };

// A solve's outcome in words: "path found: 66 cells" or "no path: the finish cannot be reached".
std::string describe(const SolveOutcome& outcome);

// One maze worked on step by step, as in the window: the maze state, the steps' order, the
// seeds they used and the outcome of each solve. A step the order does not allow changes
// nothing (the buttons never offer one; check refusal() first).
class Session {
  public:
    using SeedSource = std::function<std::uint32_t()>;

    // Steps without a seed of their own read `source` each, the tick counter by default.
    explicit Session(SeedSource source = {});
    // Steps without a seed of their own: the first takes `first` (the tick counter without
    // one), each later one the seed of the step before it + 1, so that no two draw alike.
    static Session countingOn(std::optional<std::uint32_t> first = std::nullopt);
    // A fresh grid that draws its seeds as this session does and keeps waves as it does: where
    // steps from elsewhere (a link's) are run to take the place of the maze shown.
    Session freshAlike() const;

    Phase phase() const { return phase_; }
    // What a step still needs on this maze, or nothing: the order of steps first, then the
    // cells: placing needs two floor cells, an edit a cell inside the ring (row, col), a mark a
    // floor cell, a wall or floor cell no mark.
    std::string refusal(StepKind step, int row = 0, int col = 0) const;
    // The same in German, as the page says it ("einen Start: erst start=ZEILE:SPALTE").
    std::string refusalGerman(StepKind step, int row = 0, int col = 0) const;
    bool allows(StepKind step, int row = 0, int col = 0) const {
        return refusal(step, row, col).empty();
    }

    // Each returns the seed it used.
    std::uint32_t create(std::optional<std::uint32_t> seed = std::nullopt);
    std::uint32_t createPerfect(std::optional<std::uint32_t> seed = std::nullopt);
    std::uint32_t place(std::optional<std::uint32_t> seed = std::nullopt);
    // Placement that keeps only marks a way joins (CreateStarFinJoined).
    std::uint32_t placeJoined(std::optional<std::uint32_t> seed = std::nullopt);
    // Where solves keep their wave (as the window, the page and --svg --wave need it), each
    // solve notes its fronts and its path, and the session holds them with the solve's timeline
    // until the next step: wave() and timeline(). A session that only counts (stats) keeps none.
    void keepWaves(bool keep = true) { keepWaves_ = keep; }
    SolveOutcome solve();
    // "Weg löschen": the numbers and the path of the last solve off the maze, its walls and
    // marks kept, as an undo point. False, changing nothing, where no solve's cells are shown.
    bool clearPath();
    // Whether the maze shows a solve's cells (wave numbers or the path): what clearPath takes off.
    bool showsSolve() const;

    // A maze of one's own. Every edit first clears the numbers and the path of an earlier solve
    // (walls and marks stay), so that the next solve runs on a clean grid. Each step that
    // changes nothing, or that refusal() refuses, changes nothing and returns false.
    void emptyField(); // the ring alone
    void wallField();  // walls everywhere
    // The grid's walls, floor and " " cells, its ring closed (marks, numbers and path as floor),
    // with the marks given, each put where it is floor inside the ring.
    // Its floor cells cost what `weights` gives them.
    void loadMaze(const MazeGrid& grid, std::optional<std::pair<int, int>> start = std::nullopt,
                  std::optional<std::pair<int, int>> finish = std::nullopt,
                  const CellWeights& weights = evenWeights());
    // Wall or floor (cell::Wall or cell::Empty) at an interior cell without a mark.
    bool setCell(int row, int col, CellCode kind, Undo undo = Undo::NewPoint);
    // Puts the start or the finish on a floor cell, taking it from where it was.
    bool putStart(int row, int col, Undo undo = Undo::NewPoint);
    bool putFinish(int row, int col, Undo undo = Undo::NewPoint);
    bool hasStart() const;
    bool hasFinish() const;
    // What entering a floor cell inside the ring costs, 1 to 9 (cell_weights.h): an edit, though
    // only the searches that weigh read it. A new maze costs 1 everywhere; a cell made a wall or
    // given a mark loses its cost.
    bool setCost(int row, int col, int cost, Undo undo = Undo::NewPoint);
    const CellWeights& weights() const { return weights_; }

    // What the next create, perfect, empty and walls make: a maze of `size` (5 × 5 to 50 × 50),
    // and for create `wallShare` percent walls (0 to 60); they stay until changed, 50 × 50 and
    // 39 % at first. A new size starts from a fresh grid, all floor, as the program starts, so
    // that its first generation reads a ring of floor. Each is a step and an undo point; false,
    // changing nothing, where the value is none or what it is already.
    bool setSize(MazeSize size);
    bool setWallShare(int wallShare);
    MazeSize nextSize() const { return size_; }
    int wallShare() const { return wallShare_; }

    // Every step but a solve is an undo point (or joins one), so that undo takes back edits,
    // new mazes and placements alike, the steps' line and the solves after them included.
    bool canUndo() const { return !history_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    bool undo();
    bool redo();

    const LabState& state() const { return state_; }
    // The steps so far as labyrinth-cli run takes them, every seed written out
    // ("create=5 place=6 solve"): they make the same maze again.
    const std::string& stepsLine() const { return stepsLine_; }
    // The shortest steps that make this maze with its marks again, solved where it is: the
    // steps' line, or where edits made it longer, "maze=CODE start=R,C finish=R,C solve"
    // (maze_code.h). What the page's address and "Schritte kopieren" give. Without edits it is
    // the steps' line, however long, so that their seeds stay.
    std::string shareLine() const;
    const std::vector<std::uint32_t>& seeds() const { return seeds_; }
    const std::vector<SolveOutcome>& solves() const { return solves_; }
    // The wave of the last solve of the maze shown now, and everything that solve did step by
    // step: null before a solve, after a step that changes the maze or its marks, or where
    // waves are not kept. Shared, so that a view showing them keeps them while it is open.
    const std::shared_ptr<const WaveView>& wave() const { return wave_; }
    const std::shared_ptr<const Timeline>& timeline() const { return timeline_; }

  private:
    std::string needs(StepKind step, int row, int col, bool german) const;
    std::uint32_t generate(StepKind kind, std::optional<std::uint32_t> seed);
    std::uint32_t placeMarks(StepKind kind, std::optional<std::uint32_t> seed);
    // All that undo takes back. Steps only ever add to the steps' line, the seeds and the
    // solves, so an undo point keeps how long they were, not a copy; what redo brings back
    // again is kept whole (Undone), and only until the next step. A solve's wave is made again
    // from the grid where it is brought back: kept, a hundred of them would fill a page's memory.
    struct Snapshot {
        LabState state;
        CellWeights weights;
        MazeSize size;
        int wallShare;
        Phase phase;
        bool unseededYet;
        std::size_t seeds;
        std::size_t stepsLength;
        std::size_t solves;
        bool solved; // with a wave of its solve
        bool solvedLast;
        bool edited;
    };
    struct Undone {
        Snapshot point;
        std::vector<std::uint32_t> seeds;
        std::string stepsLine;
        std::vector<SolveOutcome> solves;
    };
    static constexpr std::size_t MostUndoPoints = 100;

    std::uint32_t seedFor(std::optional<std::uint32_t> seed);
    void note(std::string_view step);
    void forgetWave();
    Snapshot snapshot() const;
    void restore(const Snapshot& from);
    void beginStep(Undo undo);
    void beginSetting();
    void clearSolve();
    bool putMark(CellCode mark, int row, int col, Undo undo);

    LabState state_;
    CellWeights weights_ = evenWeights();
    MazeSize size_ = FullSize;
    int wallShare_ = DefaultWallShare;
    Phase phase_ = Phase::Empty;
    SeedSource source_;
    bool countOn_ = false;
    std::optional<std::uint32_t> first_;
    bool unseededYet_ = false;
    std::vector<std::uint32_t> seeds_;
    std::string stepsLine_;
    std::vector<SolveOutcome> solves_;
    bool keepWaves_ = false;
    std::shared_ptr<const WaveView> wave_;
    std::shared_ptr<const Timeline> timeline_;
    bool solvedLast_ = false; // the last step was a solve
    bool edited_ = false;     // a step of a maze of one's own came
    std::deque<Snapshot> history_;
    std::vector<Undone> undone_;
};

} // namespace maze
