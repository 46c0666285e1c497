// The find command and its options: the search's bounds and a range for each measure.

#include "find_options.h"

#include "parsed_into.h"
#include "shape_options.h"

#include <limits>

namespace cli {

// One value or a range, told apart by the first "..". An end left out keeps Range's default, 0 or
// the largest 64-bit number: "60.." becomes 60 to that maximum, "..90" becomes 0 to 90.
std::optional<Range> parseRange(std::string_view text) {
    const auto dots = text.find("..");
    Range range;
    if (dots == std::string_view::npos) {
        const auto value = parseDecimal<std::uint64_t>(text);
        if (!value)
            return std::nullopt;
        // A lone value is a range with equal ends, so "--path 0" holds 0 and nothing else.
        return Range{*value, *value};
    }
    const std::string_view low = text.substr(0, dots);
    // dots + 2 is at most the text's size, so substr cannot throw: in "60.." it is 4 of 4 and
    // gives an empty end.
    const std::string_view high = text.substr(dots + 2);
    // ".." alone would hold every value, so it is refused as no range at all.
    if (low.empty() && high.empty())
        return std::nullopt;
    if (!low.empty()) {
        const auto value = parseDecimal<std::uint64_t>(low);
        if (!value)
            return std::nullopt;
        range.low = *value;
    }
    if (!high.empty()) {
        const auto value = parseDecimal<std::uint64_t>(high);
        // The low end must be read by now, as the high one is checked against it: "80..60" is
        // refused, "60..60" passes. With no low end, range.low is 0 and refuses nothing.
        if (!value || *value < range.low)
            return std::nullopt;
        range.high = *value;
    }
    return range;
}

// Maze N is placed with seed N + 1, so the last seed a search can start from is one below the
// last seed there is.
std::optional<std::uint32_t> parseFirstSeed(std::string_view text) {
    const auto seed = parseSeed(text);
    // 4294967295 + 1 would wrap to 0 in 32 bits, so 4294967294 is the last seed taken, the same
    // bound as LastSeed in runFind.
    if (!seed || *seed == std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return seed;
}

// Shared by find and sheet. The defaults live in FindOptions and the help texts repeat them by
// hand, so a change to one needs the other.
void addSearchOptions(CLI::App* command, FindOptions& find, const std::string& group,
                      bool frontsTaken) {
    // find's own options; in sheet they serve the search alone, and stand with its criteria.
    const std::string searchGroup = frontsTaken ? group : std::string("Options");
    addShapeOptions(command, find.shape);
    command
        ->add_option_function<std::string>(
            "--seed",
            parsedInto(find.seed, parseFirstSeed, "a first seed (a number from 0 to 4294967294)"),
            "The first seed N to try (default 1); maze N is\n"
            "create=N place=N+1 solve, and N counts up")
        ->option_text("SEED")
        ->group(searchGroup);
    command
        ->add_option_function<std::string>(
            "--count",
            parsedInto(find.count, parseCount,
                       "a count (a whole number from 1 to " + std::to_string(MaxCount) + ")"),
            "How many mazes to find (default 10)")
        ->option_text("K")
        ->group(searchGroup);
    // An upper bound only: runFind also stops at its last seed, so --seed 4294967290 leaves 5
    // seeds to try, whatever is given here.
    command
        ->add_option_function<std::string>(
            "--within",
            parsedInto(find.within, parseCount,
                       "a count (a whole number from 1 to " + std::to_string(MaxCount) + ")"),
            "Try at most N seeds (default 1000000)")
        ->option_text("N")
        ->group(searchGroup);
    // find.threads stays empty when the option is absent, and the caller then picks the number of
    // threads.
    command
        ->add_option_function<std::string>(
            "--threads", parsedInto(find.threads, parseThreads, "a thread count (1 to 1024)"),
            "Threads to share the search (default: the CPUs this\n"
            "process may use); the mazes found stay the same")
        ->option_text("N")
        ->group(searchGroup);
    const std::string range = "a range (A..B, A.., ..B or A; whole numbers, A no more than B)";
    // A criterion that is not given leaves its optional empty, and tryMaze lets any value of that
    // measure pass.
    const auto criterion = [&](const char* name, std::optional<Range>& target, const char* what) {
        command->add_option_function<std::string>(name, parsedInto(target, parseRange, range), what)
            ->option_text("RANGE")
            ->group(group);
    };
    criterion("--path", find.path, "The path's cells between the marks (0 without a path)");
    criterion("--flooded", find.flooded, "The cells the wave numbered before it stopped");
    // CLI11 reads the comma as two names for one option, and throws when a name is already on the
    // command; so sheet, with its own --fronts, gets the long name alone.
    criterion(frontsTaken ? "--wave-fronts" : "--fronts,--wave-fronts", find.fronts,
              "The highest wave number written");
    criterion("--dead-ends", find.deadEnds, "Floor cells with a single way on");
    criterion("--shortest-paths", find.shortestPaths,
              "How many shortest paths lead from S to F (0 without one)");
}

CLI::App* addFindCommand(CLI::App& app, HelpFormatter& formatter, FindOptions& find) {
    CLI::App* findCommand =
        app.add_subcommand("find", "Find the seeds of mazes that meet measures")->group("Commands");
    formatter.setUsage(findCommand, "[--json] [--seed SEED] [--count K] [CRITERION...]");
    findCommand->add_flag("--json", find.json, "Print the mazes found as one JSON object");
    // With false, the search's own options are listed under "Options", and the measures apart from
    // them under "Criteria".
    addSearchOptions(findCommand, find, "Criteria", false);
    findCommand->footer("A RANGE is A..B, A.. (A or more), ..B (B or less) or A alone.\n\n"
                        "Examples:\n"
                        "  labyrinth-cli find --path 60..80 --shortest-paths 3.. --count 30\n"
                        "  labyrinth-cli find --json --seed 1000 --dead-ends ..90 --count 5\n"
                        "  labyrinth-cli find --path 0 --within 100 --threads 1");
    return findCommand;
}

// Asks whether a range was given, not whether it narrows anything: "--dead-ends 0.." counts,
// though every value meets it. The shape and withAWay do not count.
bool anyCriterion(const FindOptions& find) {
    return find.path || find.flooded || find.fronts || find.deadEnds || find.shortestPaths;
}

} // namespace cli
