#pragma once

#include "arguments.h"
#include "help_formatter.h"

#include <maze/relatives.h>

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace cli {

// labyrinth-cli run [--json | --maze | --svg [--wave [LESSON]] | --lesson [--cells]
//                   | (--gif | --apng) FILE [LESSON] [--delay MS] [--force]] STEP...
struct RunOptions {
    bool json = false;
    bool maze = false; // the final maze as a maze file
    bool svg = false;
    bool wave = false; // with svg: the last solve's wave under the path
    // With svg and wave, the lesson's picture instead: at a step (its last without one), with
    // numbers, legend, stepping cell by cell.
    std::optional<int> step;
    bool numbers = false;
    bool legend = false;
    bool cells = false;
    bool lesson() const { return step || numbers || legend || cells; }
    // --gif FILE, --apng FILE: the lesson's pictures as an animation, a frame a step, of
    // --step A..B (every step without it), each --delay MS; an existing file only with --force.
    std::string gif, apng;
    std::optional<int> stepLast; // B of --step A..B
    int delayMs = 200;
    bool delayGiven = false;
    bool force = false;
    bool animated() const { return !gif.empty() || !apng.empty(); }
    // The lesson as words instead of a picture: every step's sentence (with json, more).
    bool lessonWords = false;
    // With svg: the maze as one of Lee's relatives searches it: its path over the cells it
    // labelled (maze/relatives.h).
    std::optional<maze::Algorithm> algorithm;
    std::vector<Step> steps;
    std::vector<std::string> unused; // never filled; see addRunCommand
};

CLI::App* addRunCommand(CLI::App& app, HelpFormatter& formatter, RunOptions& run);
// The STEP... arguments of a command, open=FILE included, into `steps`; `unused`, where given,
// keeps "--" inside the command.
CLI::Option* addStepArguments(CLI::App* command, std::vector<Step>& steps,
                              std::vector<std::string>* unused);
// The options that exclude or need each other, once parsed.
void checkRunOptions(const RunOptions& run);

} // namespace cli
