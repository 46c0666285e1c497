#pragma once

#include "arguments.h"

#include "help_formatter.h"
#include <maze/operations.h>

#include <CLI/CLI.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// A range of a measure, A..B, A.. or ..B (both ends belong to it), or one value A.
struct Range {
    std::uint64_t low = 0;
    std::uint64_t high = std::numeric_limits<std::uint64_t>::max();
    bool holds(std::uint64_t value) const { return low <= value && value <= high; }
    friend bool operator==(const Range&, const Range&) = default;
};
std::optional<Range> parseRange(std::string_view text);

// labyrinth-cli find [--json] [--seed SEED] [--count K] [--within N] [--threads N] [CRITERIA]:
// the first seeds N, counting up, whose maze create=N place=N+1 solve meets every criterion.
struct FindOptions {
    bool json = false;
    std::uint32_t seed = 1;
    std::uint64_t count = 10;
    std::uint64_t within = 1'000'000; // seeds tried at most
    std::optional<unsigned> threads;
    std::optional<Range> path, flooded, fronts, deadEnds, shortestPaths;
    bool withAWay = false; // only mazes whose finish the solve reaches (a sheet's search)
    maze::MazeShape shape; // --size, --walls: what each maze is
};

CLI::App* addFindCommand(CLI::App& app, HelpFormatter& formatter, FindOptions& find);
// --seed, --count, --within, --threads, --size, --walls and the criteria (in `group`) of a
// search, on `command`.
// The criterion of fronts is --fronts or --wave-fronts, only the second where `frontsTaken` (the
// sheet command numbers fronts with --fronts K).
void addSearchOptions(CLI::App* command, FindOptions& find, const std::string& group,
                      bool frontsTaken);
// Whether any criterion was given.
bool anyCriterion(const FindOptions& find);

} // namespace cli
