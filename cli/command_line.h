#pragma once

#include "compare_options.h"
#include "find_options.h"
#include "help_command.h"
#include "run_options.h"
#include "sheet_options.h"
#include "stats_options.h"

#include <variant>

namespace cli {

using CommandLine =
    std::variant<RunOptions, StatsOptions, FindOptions, SheetOptions, CompareOptions, Printout>;

// Throws InputError for anything the commands cannot be run with.
CommandLine parseCommandLine(int argc, const char* const* argv);

} // namespace cli
