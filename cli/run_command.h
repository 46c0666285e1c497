#pragma once

#include "arguments.h"

#include <maze/grid.h>
#include <maze/operations.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

struct SolveRecord {
    maze::SolveResult result;
    int pathCells; // "X" cells in the grid after this solve
};

struct RunOutcome {
    maze::LabState state; // starts fresh, as in the window
    std::vector<SolveRecord> solves;
    std::vector<std::uint32_t> seeds; // the seed of each create and place step, in order
    bool marked = false;              // the current maze has its start and finish marks
};

// Runs the steps in order on a fresh maze; throws InputError, before anything has run, for steps
// out of the window's order: 'create' first, 'place' once on each new maze, 'solve' on marks.
RunOutcome runSteps(const std::vector<Step>& steps);

// What a cell looks like in the window: '#', 'S', 'F', 'X', or ' ' for everything else.
char pictureChar(maze::CellCode c);

// The picture as the window shows it: 50 lines of 50 characters, blanks for every cell that is
// not "#", "S", "F" or "X".
std::string renderPicture(const maze::LabState& state);

// One line per solve: the length of the path found, or that there is none.
std::string describeSolve(const SolveRecord& solve);

nlohmann::json toJson(const RunOutcome& outcome);

} // namespace cli
