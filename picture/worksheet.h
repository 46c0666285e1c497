#pragma once

#include <maze/grid.h>
#include <maze/measures.h>
#include <maze/relatives.h>
#include <maze/wave_view.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maze {
class Session;
}

namespace picture {

// A worksheet to print: for each maze a page to work on (the maze with S and F, the first fronts
// numbered by choice) and its answer key (every number of the wave, the path shaded). Laid out
// here once, in millimetres, as boxes and lines of text; the PDF writer and the window's printing
// each only draw them.
struct Paper {
    std::string_view name;
    double width, height; // mm
};
inline constexpr Paper A4{"a4", 210.0, 297.0};
inline constexpr Paper Letter{"letter", 215.9, 279.4};
std::optional<Paper> paperNamed(std::string_view name);

// The side of a cell on paper: room for a number written by hand, and for four printed digits.
// A smaller maze fills the same 180 mm with larger cells (18 mm for 10 × 10), cellSideOf.
inline constexpr double CellSide = 3.6; // mm
inline constexpr double FieldSide = maze::GridSize * CellSide;
inline double cellSideOf(const maze::MazeGrid& grid) {
    return FieldSide / std::max(grid.width(), grid.height());
}

struct SheetBox {
    double x, y, width, height;
    double fill; // grey: 1 white … 0 black; below 0 for none
    double line; // outline's width in mm, black; 0 for none
};
enum class Align { Left, Centre };
struct SheetText {
    double x, y; // the baseline's start, or its middle where centred
    double size; // the font's size (its em) in mm
    std::string text;
    Align align = Align::Left;
    bool bold = false;
};
struct SheetPage {
    double width, height;
    std::vector<SheetBox> boxes; // drawn first, in order
    std::vector<SheetText> texts;
};

// One maze of a worksheet: how to make it again, and its solve.
struct SheetMaze {
    std::string steps; // the steps that rebuild it, as labyrinth-cli run takes them
    maze::MazeGrid solved;
    std::shared_ptr<const maze::WaveView> wave;
    maze::Measures measures;
    maze::CellWeights weights = maze::evenWeights(); // its floor's costs, for Dijkstra's task
};
// The maze of a session whose last step solved it with its wave kept.
SheetMaze sheetMaze(const maze::Session& solved);

// What the maze page asks of the student:
//   Wave       the whole wave, then the way back (the first `fronts` fronts may be given);
//   Fronts     only the fronts 1 to `upTo`, the first `fronts` of them given;
//   Trace      only the way back: every number of the wave is given;
//   Reachable  whether the wave reaches F at all, ticked yes or no;
//   Expand     which cells one of Lee's relatives (`expand`) expands, in its order.
enum class SheetTask { Wave, Fronts, Trace, Reachable, Expand };

struct SheetOptions {
    Paper paper = A4;
    int fronts = 0; // the fronts numbered on the maze page
    // The task asks whether F can be reached at all, for a set that may hold mazes without a way
    // (each task the same, so that none gives its answer away); a maze without a way always
    // asks it.
    bool askReachable = false;
    SheetTask task = SheetTask::Wave;
    int upTo = 0;                                    // the last front the Fronts task asks for
    maze::Algorithm expand = maze::Algorithm::AStar; // the Expand task's
};

// The maze page and the key page of maze `index` (from 0) of `count`.
SheetPage mazePage(const SheetMaze& maze, const SheetOptions& options, int index, int count);
SheetPage keyPage(const SheetMaze& maze, const SheetOptions& options, int index, int count);
// Every maze followed by its key.
std::vector<SheetPage> worksheet(const std::vector<SheetMaze>& mazes, const SheetOptions& options);

// The lines a text breaks into at spaces (and inside a word longer than a line) where each line
// holds `perLine` characters at most.
std::vector<std::string> wrapped(std::string_view text, std::size_t perLine);

} // namespace picture
