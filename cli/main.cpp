// labyrinth-cli: the maze operations of the window, driven from the command line with explicit
// seeds, and statistics over many mazes.

#include "command_line.h"
#include "find_command.h"
#include "output.h"
#include "report.h"
#include "run_command.h"
#ifdef LABYRINTH_ANIMATION
#include "run_animation.h"
#endif
#ifdef LABYRINTH_SHEETS
#include "sheet_command.h"
#include "whole_file.h"

#include <pdf/worksheet_pdf.h>
#endif
#include "compare_command.h"
#include "relative_stats.h"
#include "stats_command.h"
#include "terminal.h"

#include <maze/tick_count.h>
#include <picture/svg_picture.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <new>
#include <string>

namespace {

constexpr int Failure = 1;
constexpr int BadInput = 2;
constexpr std::uint64_t ProgressFrom = 100'000; // cycles; smaller runs end too soon to watch

// Ctrl-C or a polite kill during stats: the workers stop between batches, and the program says
// how far it got and ends as shells expect of a program stopped by that signal.
std::atomic<bool> stopRequested{false};
volatile std::sig_atomic_t stopSignal = 0;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void requestStop(int signal) {
    stopSignal = signal;
    stopRequested.store(true, std::memory_order_relaxed);
}

struct Interrupted {
    std::uint64_t done, count;
    const char* what = "mazes";
};

// What a command prints: its output, and a line for standard error once that is written, and
// the status it ends with.
struct Printed {
    std::string text;
    std::string notice;
    int status = 0;
};

Printed runOutput(const cli::RunOptions& options) {
    const maze::Session run = cli::runCheckedSteps(
        options.steps, options.wave || options.lessonWords || options.animated());
#ifdef LABYRINTH_ANIMATION
    if (options.animated()) {
        std::string typed;
        for (const cli::Step& step : options.steps)
            typed += (typed.empty() ? "" : " ") + step.text;
        cli::writeAnimation(options,
                            cli::runAnimation(options, run, picture::lessonTitle(run, typed)));
        return {};
    }
#endif
    const maze::LessonPace pace =
        options.cells ? maze::LessonPace::Cells : maze::LessonPace::Passes;
    if (options.lessonWords)
        return {options.json ? cli::lessonJson(run, pace).dump() + '\n'
                             : cli::lessonText(run, pace),
                {}};
    if (options.json)
        return {cli::toJson(run).dump() + '\n', {}};
    if (options.maze)
        return {cli::mazeFileOf(run), {}};
    const std::vector<maze::SolveOutcome>& solves = run.solves();
    if (options.svg) {
        // A picture says nothing of a failed solve at a glance; the text output's line does.
        const bool unsolved =
            !solves.empty() && solves.back().result == maze::SolveResult::NoSolution;
        std::string typed;
        for (const cli::Step& step : options.steps)
            typed += (typed.empty() ? "" : " ") + step.text;
        const std::string notice = unsolved ? maze::describe(solves.back()) + '\n' : std::string();
        if (options.algorithm)
            return {cli::searchPicture(run, *options.algorithm, picture::runTitle(run, typed)), {}};
        if (options.lesson())
            return {cli::lessonPicture(run, picture::lessonTitle(run, typed), options.step, pace,
                                       {.numbers = options.numbers, .legend = options.legend}),
                    notice};
        return {picture::svg(run.state().LabGrid, picture::runTitle(run, typed), run.wave().get()),
                notice};
    }
    std::string text;
    for (const maze::SolveOutcome& solve : solves)
        text += maze::describe(solve) + '\n';
    return {text + cli::renderPicture(run.state()), {}};
}

Printed statsOutput(const cli::StatsOptions& options) {
    const std::uint32_t seed = options.seed.value_or(maze::TickCount());
    const unsigned threads = options.threads.value_or(cli::usableCpus());
    if (options.algorithm) {
        std::signal(SIGINT, requestStop);
        std::signal(SIGTERM, requestStop);
        const cli::RelativeStats report = cli::runRelativeStats(
            *options.algorithm, seed, options.count, threads, &stopRequested, options.shape);
        if (report.interrupted)
            throw Interrupted{report.mazes, options.count};
        return {options.json ? cli::relativeStatsJson(report) : cli::relativeStatsText(report), {}};
    }
    const bool progress = options.count >= ProgressFrom && cli::errorsGoToTerminal();
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    const cli::StatsReport report =
        cli::runStats(seed, options.count, threads, progress, &stopRequested, options.shape);
    if (report.interrupted)
        throw Interrupted{report.totals.mazes, options.count};
    return {options.json ? cli::toJson(report).dump(2) + '\n' : cli::toTable(report), {}};
}

// The mazes are printed as they are found, so that a long search shows its first finds at once
// and holds none of them. Fewer than asked for are said on standard error and end with status
// 1, as grep ends when it finds nothing; a stop still ends the JSON whole.
Printed findOutput(const cli::FindOptions& options) {
    const unsigned threads = options.threads.value_or(cli::usableCpus());
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    bool written = true;
    const auto print = [&written](const std::string& text) {
        if (written && !cli::writeOutput(text)) {
            written = false;
            stopRequested.store(true, std::memory_order_relaxed);
        }
    };
    cli::FoundJsonWriter json(options, print);
    const cli::FindReport report =
        cli::runFind(options, threads, &stopRequested, [&](const cli::FoundMaze& found) {
            if (options.json)
                json.add(found);
            else
                print(cli::toLine(found));
        });
    if (options.json)
        json.finish(report, options);
    if (!written)
        return {{}, {}, Failure};
    if (report.interrupted)
        throw Interrupted{report.count, options.count, "mazes found"};
    std::string notice = cli::shortfall(report, options);
    const int status = notice.empty() ? 0 : Failure;
    return {{}, std::move(notice), status};
}

#ifdef LABYRINTH_SHEETS
// The PDF goes to its file whole, or to standard output for "-o -". A stop before it is written
// leaves nothing behind.
Printed sheetOutput(const cli::SheetOptions& options) {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    const cli::SheetMazes set = cli::sheetMazes(options, &stopRequested);
    if (set.interrupted)
        throw Interrupted{set.made, set.asked};
    // Mazes left out for having no way are said, the sheet made of the rest.
    const std::string leftOut = set.leftOutNotice();
    const std::string notice =
        (leftOut.empty() ? std::string() : "labyrinth-cli: sheet: " + leftOut + "\n") +
        set.shortfall;
    if (set.mazes.empty())
        return {{}, notice, Failure};
    std::string error;
    std::string pdf =
        pdf::worksheetPdf(picture::worksheet(set.mazes, {.paper = options.paper,
                                                         .fronts = options.fronts,
                                                         .askReachable = options.keepNoWay,
                                                         .task = options.task.task,
                                                         .upTo = options.task.upTo,
                                                         .expand = options.task.expand}),
                          cli::sheetTitle(set.mazes), error, &stopRequested);
    if (stopRequested.load(std::memory_order_relaxed))
        throw Interrupted{set.mazes.size(), set.asked, "mazes, before the PDF was written"};
    if (!error.empty())
        throw std::runtime_error("cannot make the PDF: " + error);
    const int status = set.shortfall.empty() ? 0 : Failure;
    if (options.output == "-")
        return {std::move(pdf), notice, status};
    if (const std::string why = cli::writeWholeFile(options.output, pdf); !why.empty())
        throw std::runtime_error("cannot write " + cli::printable(options.output) + ": " + why);
    return {{}, notice, status};
}
#endif

struct Output {
    Printed operator()(const cli::RunOptions& options) const { return runOutput(options); }
    Printed operator()(const cli::StatsOptions& options) const { return statsOutput(options); }
    Printed operator()(const cli::FindOptions& options) const { return findOutput(options); }
    Printed operator()(const cli::CompareOptions& options) const {
        return {cli::compareOutput(options), {}};
    }
#ifdef LABYRINTH_SHEETS
    Printed operator()(const cli::SheetOptions& options) const {
        return sheetOutput(options);
    }
#else
    Printed operator()(const cli::SheetOptions&) const {
        return {};
    } // never parsed
#endif
    Printed operator()(const cli::Printout& printout) const {
        return {printout.text, {}};
    }
};

} // namespace

int main(int argc, char** argv) {
    try {
        // Everything is computed before anything is printed: output is whole or absent.
        const Printed printed = std::visit(Output{}, cli::parseCommandLine(argc, argv));
        if (!cli::writeOutput(printed.text))
            return Failure;
        std::fputs(printed.notice.c_str(), stderr);
        return printed.status;
    } catch (const cli::InputError& e) {
        const std::string help = e.command.empty() ? "--help" : e.command + " --help";
        return cli::report(std::string(e.what()) + " (see 'labyrinth-cli " + help + "')", BadInput);
    } catch (const Interrupted& e) {
        return cli::report("interrupted after " + std::to_string(e.done) + " of " +
                               std::to_string(e.count) + " " + e.what,
                           128 + stopSignal);
    } catch (const std::bad_alloc&) {
        return cli::report("not enough memory", Failure);
    } catch (const std::exception& e) {
        // Not the user's fault (out of memory, no threads to be had): say so, status 1.
        return cli::report(e.what(), Failure);
    }
}
