#pragma once

#include "arguments.h"

#include <CLI/CLI.hpp>

#include <string>

namespace cli {

// What CLI11 found wrong, as the tool's one-line message (checked against CLI11 2.1.2, whose
// words are read here and nowhere else).
InputError inputErrorFrom(const CLI::ParseError& e, const CLI::App& app, int argc,
                          const char* const* argv);

// "unknown command 'x'", with the nearest command where one is near enough to be meant.
std::string unknownCommand(const CLI::App& app, const std::string& word);

// Slips CLI11 reads otherwise than meant, refused before it parses: --version after a command
// (CLI11 would report a missing argument of the command), a flag given a value ("--json=0"
// would switch JSON off), and an option written with "=" and nothing after it ("--threads= 10"
// would take the 10).
void rejectVersionAfterCommand(const CLI::App& app, int argc, const char* const* argv);
void rejectMisplacedValues(const CLI::App& app, int argc, const char* const* argv);
// An option of the command given twice, after parsing (CLI11 keeps the last).
void rejectRepeatedOptions(const CLI::App& command);

// Exposed for the messages' own use.
const CLI::App* parsedCommand(const CLI::App& app);
std::string nameOf(const CLI::App* command);
InputError unexpectedArguments(const CLI::App& app);
InputError missingArgument(const CLI::App& app, int argc, const char* const* argv);
// "run, stats, find or sheet": the commands that do something.
std::string commandList(const CLI::App& app);

} // namespace cli
