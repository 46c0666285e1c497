#pragma once

#include "help_formatter.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace cli {

// --help, help or --version: the text to print, and nothing to run.
struct Printout {
    std::string text;
};

CLI::App* addHelpCommand(CLI::App& app, HelpFormatter& formatter);

// The help a line starting with "help" asks for. It is read before CLI11 parses, since CLI11
// 2.1.2 would read a command's name after "help" as a second command: everything after "help"
// is its topic.
std::optional<Printout> helpAsked(const CLI::App& app, const CLI::App& helpCommand, int argc,
                                  const char* const* argv);

} // namespace cli
