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
};

// Runs the steps in order on a fresh maze; throws InputError for an impossible sequence before
// anything has run.
RunOutcome runSteps(const std::vector<Step>& steps);

// The picture as the window shows it: 50 lines of 50 characters, blanks for every cell that is
// not "#", "S", "F" or "X".
std::string renderPicture(const maze::LabState& state);

// One line per solve: the message of the window, or the length of the path found.
std::string describeSolve(const SolveRecord& solve);

nlohmann::json toJson(const RunOutcome& outcome);

} // namespace cli
