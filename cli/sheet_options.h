#pragma once

#include "arguments.h"
#include "find_options.h"
#include "help_formatter.h"

#include <picture/worksheet.h>

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

// labyrinth-cli sheet -o FILE.pdf [--paper a4|letter] [--fronts K]
//     (STEP... | --seeds A,B,... | --files FILE... | --find [CRITERION...]):
// worksheets to print, each maze followed by its answer key.
// A maze page's task and, for fronts=K, its K.
struct SheetTaskChoice {
    picture::SheetTask task = picture::SheetTask::Wave;
    int upTo = 0;
    maze::Algorithm expand = maze::Algorithm::AStar; // expand=NAME
};

struct SheetOptions {
    std::string output; // "-" for standard output
    picture::Paper paper = picture::A4;
    int fronts = 0;
    // --task wave|fronts=K|trace|reachable|expand=NAME: what the maze page asks.
    SheetTaskChoice task;
    std::vector<Step> steps;
    std::vector<std::uint32_t> seeds;
    std::vector<std::string> files;
    bool find = false;
    FindOptions search;
    // --keep-no-way: a set from --seeds or --find keeps mazes without a way (their task asks
    // whether F can be reached); without it they are left out, and --seeds says which.
    bool keepNoWay = false;
};

// The most mazes one sheet command writes: a class set, not a book.
inline constexpr std::uint64_t MostSheetMazes = 500;

CLI::App* addSheetCommand(CLI::App& app, HelpFormatter& formatter, SheetOptions& sheet);
// The options that exclude or need each other, once parsed.
void checkSheetOptions(const SheetOptions& sheet);

} // namespace cli
