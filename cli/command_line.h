#pragma once

#include "arguments.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cli {

struct RunOptions {
    bool json = false;
    bool svg = false;
    bool wave = false; // with svg: the last solve's wave under the path
    std::vector<Step> steps;
    std::vector<std::string> unused; // never filled; see parseCommandLine
};

struct StatsOptions {
    bool json = false;
    std::optional<std::uint32_t> seed; // none: the tick counter
    std::optional<unsigned> threads;   // none: the CPUs the process may run on
    std::uint64_t count = 0;
};

// --help, help or --version: the text to print, and nothing to run.
struct Printout {
    std::string text;
};

using CommandLine = std::variant<RunOptions, StatsOptions, Printout>;

// Throws InputError for anything the commands cannot be run with.
CommandLine parseCommandLine(int argc, const char* const* argv);

} // namespace cli
