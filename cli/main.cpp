// labyrinth-cli: the maze operations of the window, driven from the command line with explicit
// seeds, and statistics over many mazes.

#include "command_line.h"
#include "output.h"
#include "run_command.h"
#include "stats_command.h"

#include <maze/lab_random.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr int Failure = 1;
constexpr int BadInput = 2;
constexpr std::uint64_t ProgressFrom = 100'000; // cycles; smaller runs end too soon to watch

int reportBadInput(std::string message) {
    std::replace_if(
        message.begin(), message.end(), [](char ch) { return ch == '\n' || ch == '\r'; }, ' ');
    std::fprintf(stderr, "labyrinth-cli: %s\n", message.c_str());
    return BadInput;
}

std::string runOutput(const cli::RunOptions& options) {
    const cli::RunOutcome outcome = cli::runSteps(options.steps);
    if (options.json)
        return cli::toJson(outcome).dump() + '\n';
    std::string text;
    for (const cli::SolveRecord& solve : outcome.solves)
        text += cli::describeSolve(solve) + '\n';
    return text + cli::renderPicture(outcome.state);
}

std::string statsOutput(const cli::StatsOptions& options) {
    const std::uint32_t seed = options.seed.value_or(maze::TickCount());
    const unsigned threads =
        options.threads.value_or(std::max(1u, std::thread::hardware_concurrency()));
    const bool progress = options.count >= ProgressFrom && isatty(STDERR_FILENO);
    const cli::StatsReport report = cli::runStats(seed, options.count, threads, progress);
    return options.json ? cli::toJson(report).dump(2) + '\n' : cli::toTable(report);
}

struct Output {
    std::string operator()(const cli::RunOptions& options) const { return runOutput(options); }
    std::string operator()(const cli::StatsOptions& options) const { return statsOutput(options); }
    std::string operator()(const cli::Printout& printout) const { return printout.text; }
};

} // namespace

int main(int argc, char** argv) {
    try {
        // Everything is computed before anything is printed: output is whole or absent.
        const std::string text = std::visit(Output{}, cli::parseCommandLine(argc, argv));
        return cli::writeOutput(text) ? 0 : Failure;
    } catch (const cli::InputError& e) {
        return reportBadInput(e.what());
    } catch (const std::exception& e) {
        // Not the user's fault (out of memory, no threads to be had): say so, status 1.
        std::fprintf(stderr, "labyrinth-cli: %s\n", e.what());
        return Failure;
    }
}
