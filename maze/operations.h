#pragma once

#include "grid.h"
#include "wave_record.h"

#include <cstdint>

namespace maze {

// Fills the grid with a new random maze: about 39 % walls in the interior, every solid wall
// block broken up, and a closed wall ring. Rewrites all 2500 cells; the mark positions stay.
// A grid of another size is filled the same way: its rows 1 … H − 2 and columns 1 … W − 2.
void CreateLab(LabState& state, std::uint32_t seed);

// The wall share P of a generation, 0 to 60 percent: an interior cell becomes a wall where
// Random(500) < 5 × P (39 gives the 195 of every 50 × 50 maze).
inline constexpr int DefaultWallShare = 39;
inline constexpr int MostWallShare = 60;
void CreateLab(LabState& state, std::uint32_t seed, int wallShare);

// What a run of new mazes is made as: their size and their wall share.
struct MazeShape {
    MazeSize size = FullSize;
    int wallShare = DefaultWallShare;
    friend bool operator==(const MazeShape&, const MazeShape&) = default;
};
inline constexpr MazeShape DefaultShape{};

// Removes the marks of an earlier placement and puts "S", then "F", on two random empty
// interior cells, recording their positions. Returns false, changing nothing, when the grid
// has fewer than two interior cells to choose from (the draws would never end).
bool CreateStarFin(LabState& state, std::uint32_t seed);

// How many interior cells placement could choose from on this grid, counted up to `enough`.
int PlaceableCells(const LabState& state, int enough = CellCount);

// The same draws as CreateStarFin, keeping only marks a way joins: "S" on the first empty
// interior cell drawn from which the floor leads to another one, "F" on the next cell drawn
// that it leads to, so that a solve always finds a path. Where CreateStarFin's own two marks
// are joined, it puts them on the same cells. Returns false, changing nothing, when no two
// empty interior cells are joined.
bool CreateStarFinJoined(LabState& state, std::uint32_t seed);
// Whether two empty interior cells are joined, the marks' cells counted as empty: whether
// CreateStarFinJoined finds its marks.
bool JoinedCellsExist(const LabState& state);

enum class SolveResult { Found, NoSolution };

struct SolveOutcome {
    SolveResult result;
    int pathCells; // the "X" cells it marked: the path's length, 0 without a path

    friend bool operator==(const SolveOutcome&, const SolveOutcome&) = default;
};

// Floods the floor from the start with wave numbers and marks one shortest path to the finish
// with "X". Wave numbers and path marks of an earlier solve are cleared first, so solving again
// gives the same result. A finish next to the start is found at once, with no "X" cells.
// The mark positions must lie inside the field, as placement leaves them. Given a record, it
// also notes there what each front and the path were.
SolveOutcome Solve(LabState& state, WaveRecord* record = nullptr);

// The same, reporting only whether the finish was reached.
inline SolveResult WorkLab(LabState& state) {
    return Solve(state).result;
}

} // namespace maze
