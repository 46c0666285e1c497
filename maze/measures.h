#pragma once

// What a solved maze is like, for choosing mazes by difficulty: measured from the solve as the
// program runs it (its wave, front by front) and from the maze's floor.

#include "grid.h"
#include "operations.h"
#include "wave_record.h"

#include <cstdint>

namespace maze {

struct Measures {
    bool found = false;
    int pathCells = 0; // the "X" cells: the shortest path's length between the marks
    int flooded = 0;   // cells the wave numbered before it stopped
    int fronts = 0;    // the highest wave number written
    int deadEnds = 0;  // floor cells inside the ring with a single way on (marks not counted)
    std::uint64_t shortestPaths = 0; // countShortestPaths: 0 without a path
};

// A solve's measures from its outcome and its record (maze/wave_record.h).
int floodedCells(const WaveRecord& record);

// The same two read off the solved grid alone, without a record: every numbered cell and every
// "X" (the path's cells carried the numbers 1 to pathCells before they were marked), and the
// highest number among them. One pass over the grid, for labyrinth-cli find.
struct WaveExtent {
    int flooded;
    int fronts;
};
WaveExtent waveExtent(const MazeGrid& solved, const SolveOutcome& outcome);

// Floor cells inside the ring (a solve's numbers and path count as floor) with exactly one
// neighbour that is floor or a mark: the ends of blind corridors.
int countDeadEnds(const MazeGrid& grid);

// Every measure of a maze with both marks, solved or not: a copy is solved with a record.
Measures measure(const LabState& state);

} // namespace maze
