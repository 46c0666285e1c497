#pragma once

#include "arguments.h"
#include "help_formatter.h"

#include <maze/relatives.h>

#include <CLI/CLI.hpp>

#include <vector>

namespace cli {

// labyrinth-cli compare [--json] [--algorithms LIST] STEP...: Lee's relatives on the maze the
// steps leave marked, side by side.
struct CompareOptions {
    bool json = false;
    std::vector<maze::Algorithm> algorithms{maze::Algorithms.begin(), maze::Algorithms.end()};
    std::vector<Step> steps;
};

CLI::App* addCompareCommand(CLI::App& app, HelpFormatter& formatter, CompareOptions& compare);

} // namespace cli
