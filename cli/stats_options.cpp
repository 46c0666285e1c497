// The stats command and its options.

#include "stats_options.h"

#include "parsed_into.h"
#include "shape_options.h"

namespace cli {

// Ties the options to fields of `stats`, which must outlive the parse. A seed, thread count or
// algorithm not given stays an empty optional, so the caller can tell it from a given value and
// choose the default itself.
CLI::App* addStatsCommand(CLI::App& app, HelpFormatter& formatter, StatsOptions& stats) {
    CLI::App* statsCommand =
        app.add_subcommand("stats", "Run COUNT maze cycles and report figures")->group("Commands");
    formatter.setUsage(statsCommand, "[--json] [--seed SEED] [--threads N] COUNT");
    statsCommand->add_flag("--json", stats.json, "Print the figures as one JSON object");
    // With SEED 7, cycle 0 uses 7 and 8, cycle 1 uses 9 and 10. runCycles reckons in 32 bits, so
    // after 4294967295 the seeds go on from 0.
    statsCommand
        ->add_option_function<std::string>(
            "--seed", parsedInto(stats.seed, parseSeed, "a seed (a number from 0 to 4294967295)"),
            "First seed (default: the tick counter); cycle i creates\n"
            "with SEED + 2i and places with SEED + 2i + 1")
        ->option_text("SEED");
    // The sums don't depend on N because a cycle's seeds follow from its index alone; runStats
    // cuts N down to COUNT where it is larger.
    statsCommand
        ->add_option_function<std::string>(
            "--threads", parsedInto(stats.threads, parseThreads, "a thread count (1 to 1024)"),
            "Threads to share the cycles (default: the CPUs this\n"
            "process may use); the figures stay the same")
        ->option_text("N");
    statsCommand
        ->add_option_function<std::string>(
            "--algorithm",
            parsedInto(stats.algorithm, maze::algorithmNamed,
                       "an algorithm (lee, bfs, bidirectional, hadlock, astar, soukup or "
                       "dijkstra)"),
            "The means of one of Lee's relatives over the mazes\n"
            "(see labyrinth-cli compare): found, length, visited,\n"
            "expanded, scanned, queue")
        ->option_text("NAME");
    addShapeOptions(statsCommand, stats.shape);
    // Without dashes the name makes a positional argument. Being required and at least 1, it keeps
    // the field's default of 0 from runStats, whose clamp of the threads to 1 … count needs a
    // count of 1 or more.
    statsCommand
        ->add_option_function<std::string>(
            "COUNT",
            parsedInto(stats.count, parseCount,
                       "a count (a whole number from 1 to " + std::to_string(MaxCount) + ")"),
            "How many mazes, from 1 to " + std::to_string(MaxCount))
        ->type_name("")
        ->required();
    statsCommand->footer("Examples:\n"
                         "  labyrinth-cli stats 100000\n"
                         "  labyrinth-cli stats --seed 1 20000\n"
                         "  labyrinth-cli stats --json --seed 7 --threads 1 5000\n"
                         "  labyrinth-cli stats --algorithm astar --seed 1 10000\n"
                         "  labyrinth-cli stats --size 20x20 --walls 30 100000");

    return statsCommand;
}

} // namespace cli
