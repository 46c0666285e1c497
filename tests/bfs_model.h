#pragma once

// An independent model of what a solve must find: a plain breadth-first search from the start
// through empty cells, and a check of the drawn path against it.

#include <maze/grid.h>

#include <cstdint>
#include <string>

namespace bfs_model {

struct Expectation {
    bool reachable = false; // the finish touches the start or a floor cell the flood reaches
    int pathCells = 0;      // shortest number of floor cells between start and finish
};

// Looks at the grid as it stands before the solve: floor is empty cells, and also wave numbers
// and path marks of an earlier solve, which the solver clears first.
Expectation expect(const maze::LabState& before);

// Floor cells with exactly one neighbour to walk on (floor, "S" or "F"), counted cell by cell.
int deadEnds(const maze::LabState& before);

// How many shortest ways lead from "S" to "F": layer by layer of the search, each cell the sum
// of its neighbours one layer nearer the start; 1 for marks side by side, 0 without a way.
std::uint64_t shortestPaths(const maze::LabState& before);

// Empty when the grid after the solve shows a correct shortest path; otherwise what is wrong.
std::string checkPath(const maze::LabState& before, const maze::LabState& after,
                      const Expectation& expected);

// Empty when the state table holds: a closed wall ring, interior cells of the allowed kinds, at
// most one "S" and one "F" at the recorded positions, and no two " " cells side by side.
std::string checkGeneratedState(const maze::LabState& state, bool marked);

} // namespace bfs_model
