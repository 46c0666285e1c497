// The compare command's options: the algorithms, the output, the steps.

#include "compare_options.h"

#include "parsed_into.h"
#include "run_options.h"

#include <string>

namespace cli {

namespace {

// "lee,bfs,astar": names of algorithms, each once, none empty.
std::optional<std::vector<maze::Algorithm>> parseAlgorithms(std::string_view text) {
    // The names are kept in the order given, since the list sets the order of the algorithms.
    std::vector<maze::Algorithm> chosen;
    while (true) {
        // Without a comma, find gives npos, which min turns into the text's size: that marks the
        // last name. In "lee,bfs" the comma is at 3 of 7; then "bfs" gives 3 of 3 and the loop
        // ends.
        const std::size_t comma = std::min(text.find(','), text.size());
        const auto algorithm = maze::algorithmNamed(text.substr(0, comma));
        if (!algorithm || std::find(chosen.begin(), chosen.end(), *algorithm) != chosen.end())
            return std::nullopt;
        chosen.push_back(*algorithm);
        if (comma == text.size())
            return chosen;
        // The comma lies inside the text here, so comma + 1 is at most its size. After "lee,"
        // nothing is left, and the next round looks up an empty name.
        text.remove_prefix(comma + 1);
    }
}

// Joined with ", " for reading only: parseAlgorithms strips no spaces, so one after a comma would
// be looked up as part of the name.
std::string allNames() {
    std::string names;
    for (const maze::Algorithm a : maze::Algorithms)
        names += (names.empty() ? "" : ", ") + std::string(maze::algorithmName(a));
    return names;
}

} // namespace

// The options write into `compare` during parsing, so it must outlive the parse.
CLI::App* addCompareCommand(CLI::App& app, HelpFormatter& formatter, CompareOptions& compare) {
    CLI::App* command =
        app.add_subcommand("compare", "Run Lee's relatives on one maze, side by side")
            ->group("Commands");
    formatter.setUsage(command, "[--json] [--algorithms LIST] STEP...");
    command->add_flag("--json", compare.json,
                      "Print one JSON object: each algorithm's path (the\n"
                      "cells from S to F) and figures");
    // Without this option the list keeps CompareOptions' initial value, which holds all of
    // maze::Algorithms.
    command
        ->add_option_function<std::string>(
            "--algorithms",
            parsedInto(compare.algorithms, parseAlgorithms,
                       "a list of algorithms (each of " + allNames() + " once, by commas)"),
            "The algorithms, in this order (default all):\n" + allNames())
        ->option_text("LIST");
    addStepArguments(command, compare.steps, nullptr)->required();
    command->footer(
        "The steps must leave the maze marked with S and F (a solve on it is ignored).\n"
        "length: the path's cells between the marks; cost: what entering its cells\n"
        "costs (each cell 1 here); visited: cells labelled; expanded: cells whose\n"
        "neighbours were looked at; scanned: cells read; queue: the largest queue or\n"
        "front; bits: what the labels need, for all 2500 cells; shortest: whether the\n"
        "path is a shortest one.\n\n"
        "Examples:\n"
        "  labyrinth-cli compare create=5 place=6\n"
        "  labyrinth-cli compare --json --algorithms lee,astar,soukup create=5 place=6");
    return command;
}

} // namespace cli
