#pragma once

#include "grid.h"

#include <cstdint>

namespace maze {

// A perfect maze: from every floor cell to every other there is exactly one way. Its rooms are
// the cells of odd row and odd column inside the ring (rows and columns 1, 3, …, 47: 24 × 24),
// joined by a depth-first backtracker: from the room at row 1, column 1 it carves on to a room
// two cells away not yet reached, drawn by Random(k) among the k there are (below, right,
// above, left in that order), opening the wall between; where none is left it goes back to the
// room before. Every room is reached, so 24 × 24 rooms and 24 × 24 − 1 openings are floor, all
// the rest walls (row 48 and column 48 too, beside the ring). Rewrites all 2500 cells; the mark
// positions stay, as after CreateLab.
void CreatePerfectLab(LabState& state, std::uint32_t seed);

inline constexpr int PerfectRoomsPerSide = (GridSize - 2) / 2;

} // namespace maze
