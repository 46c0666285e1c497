#pragma once

#include "arguments.h"
#include "help_formatter.h"

#include <maze/operations.h>
#include <maze/relatives.h>

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>

namespace cli {

// labyrinth-cli stats [--json] [--seed SEED] [--threads N] [--algorithm NAME] [--size WxH]
//                    [--walls P] COUNT
struct StatsOptions {
    bool json = false;
    std::optional<std::uint32_t> seed; // none: the tick counter
    std::optional<unsigned> threads;   // none: the CPUs the process may run on
    std::uint64_t count = 0;
    // --algorithm NAME: the means of one of Lee's relatives over the mazes instead.
    std::optional<maze::Algorithm> algorithm;
    maze::MazeShape shape; // --size, --walls
};

CLI::App* addStatsCommand(CLI::App& app, HelpFormatter& formatter, StatsOptions& stats);

} // namespace cli
