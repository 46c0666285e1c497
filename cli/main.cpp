// labyrinth-cli: the maze operations of the window, driven from the command line with explicit
// seeds, and statistics over many mazes.

#include "arguments.h"
#include "run_command.h"
#include "stats_command.h"

#include <maze/lab_random.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace {

constexpr int BadInput = 2;
constexpr std::uint64_t ProgressFrom = 100'000; // cycles; smaller runs end too soon to watch

int reportBadInput(const std::string& message) {
    std::string line = message;
    for (char& ch : line)
        if (ch == '\n' || ch == '\r')
            ch = ' ';
    std::cerr << "labyrinth-cli: " << line << '\n';
    return BadInput;
}

CLI::Validator seedValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (cli::parseSeed(text))
                return {};
            return "'" + cli::printable(text) + "' is not a seed (a number from 0 to 4294967295)";
        },
        "SEED");
}

CLI::Validator stepValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (cli::parseStep(text))
                return {};
            return "'" + cli::printable(text) +
                   "' is not a step (create, create=SEED, place, place=SEED or solve; SEED from "
                   "0 to 4294967295)";
        },
        "STEP");
}

CLI::Validator countValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (cli::parseCount(text))
                return {};
            return "'" + cli::printable(text) + "' is not a count (a whole number from 1 to " +
                   std::to_string(cli::MaxCount) + ")";
        },
        "COUNT");
}

CLI::Validator threadsValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto count = cli::parseCount(text);
            if (count && *count <= 1024)
                return {};
            return "'" + cli::printable(text) + "' is not a thread count (1 to 1024)";
        },
        "N");
}

unsigned defaultThreads() {
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Random 50 x 50 mazes, marked with a start and a finish and solved by Lee's wave "
                 "algorithm, as in the Labyrinth window.",
                 "labyrinth-cli"};
    app.set_version_flag("--version", std::string("labyrinth-cli ") + LABYRINTH_VERSION);

    bool runJson = false;
    std::vector<std::string> stepTexts;
    CLI::App* run = app.add_subcommand("run", "Run steps on a fresh grid and print the maze");
    run->add_flag("--json", runJson, "Print one JSON object with every cell's text");
    run->add_option("STEP", stepTexts, "create[=SEED], place[=SEED] or solve")
        ->required()
        ->check(stepValidator());

    bool statsJson = false;
    std::string seedText;
    std::string countText;
    std::string threadsText;
    CLI::App* stats = app.add_subcommand("stats", "Run COUNT maze cycles and report figures");
    stats->add_flag("--json", statsJson, "Print the figures as one JSON object");
    stats->add_option("--seed", seedText, "First seed (default: the tick counter)")
        ->check(seedValidator());
    stats->add_option("--threads", threadsText, "Threads to use (default: all cores)")
        ->check(threadsValidator());
    stats->add_option("COUNT", countText, "How many mazes")->required()->check(countValidator());

    for (CLI::App* command : {&app, run, stats})
        for (CLI::Option* option : command->get_options())
            option->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    run->get_option("STEP")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return reportBadInput(std::string(e.what()) + " (see labyrinth-cli --help)");
    }

    if (!*run && !*stats)
        return reportBadInput("a command is needed: run or stats (see labyrinth-cli --help)");

    try {
        if (*run) {
            std::vector<cli::Step> steps;
            steps.reserve(stepTexts.size());
            for (const std::string& text : stepTexts)
                steps.push_back(*cli::parseStep(text));
            const cli::RunOutcome outcome = cli::runSteps(steps);
            if (runJson) {
                std::cout << cli::toJson(outcome).dump() << '\n';
            } else {
                for (const cli::SolveRecord& solve : outcome.solves)
                    std::cout << cli::describeSolve(solve) << '\n';
                std::cout << cli::renderPicture(outcome.state);
            }
        } else {
            const std::uint32_t seed =
                seedText.empty() ? maze::TickCount() : *cli::parseSeed(seedText);
            const std::uint64_t count = *cli::parseCount(countText);
            const unsigned threads = threadsText.empty()
                                         ? defaultThreads()
                                         : static_cast<unsigned>(*cli::parseCount(threadsText));
            const bool progress = count >= ProgressFrom && isatty(STDERR_FILENO);
            const cli::StatsReport report = cli::runStats(seed, count, threads, progress);
            if (statsJson)
                std::cout << cli::toJson(report).dump(2) << '\n';
            else
                std::cout << cli::toTable(report);
        }
    } catch (const cli::InputError& e) {
        return reportBadInput(e.what());
    } catch (const std::exception& e) {
        // Not the user's fault (out of memory, no threads to be had): say so, status 1.
        std::cerr << "labyrinth-cli: " << e.what() << '\n';
        return 1;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
