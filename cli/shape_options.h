#pragma once

// --size WxH and --walls P, for the commands that make mazes of their own (stats, find, sheet):
// what each maze they make is, as the steps size=WxH and walls=P set it for run.

#include <maze/operations.h>

#include <CLI/CLI.hpp>

#include <string>

namespace cli {

void addShapeOptions(CLI::App* command, maze::MazeShape& shape);

// The steps that set a run up for mazes of `shape`: none for 50 × 50 at 39 %.
std::string shapeSteps(const maze::MazeShape& shape);

} // namespace cli
