#pragma once

// How many shortest paths a maze has from its start to its finish: the solver marks one of them
// (the one its trace's test order chooses), and a maze may have many of the same length. They
// are counted as the wave numbers them: the start's neighbours on floor are 1 away, theirs 2,
// and the paths to a cell n away are the sum of those to its neighbours n − 1 away.

#include "grid.h"

#include <bitset>
#include <cstdint>

namespace maze {

// The number of shortest paths from "S" to "F" through floor (numbers and path marks of a solve
// count as floor, " " cells and walls do not): 0 where the finish cannot be reached, 1 where it
// lies beside the start. Counts past UINT64_MAX stay at UINT64_MAX. The grid needs one "S" and
// one "F" at the recorded places.
std::uint64_t countShortestPaths(const LabState& state);

// The cells that lie on any shortest path from "S" to "F" (the marks not among them), by display
// index: those whose distance from the start and from the finish add up to the path's. Empty
// where the finish cannot be reached. The path the solver marks is one of them.
std::bitset<CellCount> shortestPathCells(const LabState& state);

} // namespace maze
