/*
 * Gathers the solved mazes for worksheets from up to four sources in a fixed order: the steps
 * given, maze files, seeds, and a search. Each source is turned into a list of steps, and
 * solvedMaze runs that list and makes the sheet's maze from the session. The stop flag is looked
 * at between mazes, so an interrupted call returns those finished so far.
 */
#include "sheet_command.h"

#include "find_command.h"
#include "open_step.h"
#include "run_command.h"
#include "stats_command.h"

namespace cli {

namespace {

// Takes the steps by value because it may add a solve. Steps that already end in one are left
// alone, so the maze is not solved twice; either way the wave can be kept, which runCheckedSteps
// allows only after a final solve.
picture::SheetMaze solvedMaze(std::vector<Step> steps) {
    if (steps.empty() || steps.back().kind != Step::Kind::Solve)
        steps.push_back(*maze::parseStep("solve"));
    return picture::sheetMaze(runCheckedSteps(steps, true, "sheet"));
}

// Maze SEED of `shape`, as find's steps make it again.
std::vector<Step> seedSteps(std::uint32_t seed, const maze::MazeShape& shape) {
    std::vector<Step> steps;
    const std::string line = foundSteps(FoundMaze{seed, {}, shape});
    for (std::size_t at = 0; at < line.size();) {
        // At the last word find gives npos, which min cuts to the line's size. For "create=5
        // place=6", 16 characters, end is 8 and then 16, and at becomes 9 and then 17, which ends
        // the loop.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        steps.push_back(*maze::parseStep(line.substr(at, end - at)));
        at = end + 1;
    }
    return steps;
}

} // namespace

SheetMazes sheetMazes(const SheetOptions& options, const std::atomic<bool>* stop) {
    SheetMazes result;
    // Steps count as one maze however many there are: steps, 2 files, 3 seeds and a search for 10
    // make 16.
    result.asked = (options.steps.empty() ? 0 : 1) + options.files.size() + options.seeds.size() +
                   (options.find ? options.search.count : 0);
    // Not a plain query: each call also records the interruption and the mazes made so far, so a
    // return right after it hands back a filled result. A null stop never interrupts.
    const auto stopped = [&] {
        result.interrupted = stop && stop->load(std::memory_order_relaxed);
        result.made = result.mazes.size();
        return result.interrupted;
    };
    // Whether F is reached is the reachable task's own question: its sets keep every maze.
    const bool keepNoWay = options.keepNoWay || options.task.task == picture::SheetTask::Reachable;
    if (!options.steps.empty())
        result.mazes.push_back(solvedMaze(options.steps));
    for (const std::string& file : options.files) {
        if (stopped())
            return result;
        result.mazes.push_back(solvedMaze({openStep(std::string(OpenWord) + file, "sheet")}));
    }
    for (const std::uint32_t seed : options.seeds) {
        if (stopped())
            return result;
        picture::SheetMaze maze = solvedMaze(seedSteps(seed, options.search.shape));
        // Only mazes from seeds are left out and noted; those from steps or files stay even
        // without a way.
        if (!keepNoWay && !maze.wave->found())
            result.leftOut.push_back(seed);
        else
            result.mazes.push_back(std::move(maze));
    }
    if (options.find) {
        FindOptions search = options.search;
        // The search works on a copy, so the rule about mazes without a way reaches it while the
        // caller's options stay unchanged.
        search.withAWay = !keepNoWay;
        const FindReport report = runFind(search, search.threads.value_or(usableCpus()), stop);
        if (report.interrupted) {
            result.interrupted = true;
            result.made = report.count;
            return result;
        }
        for (const FoundMaze& found : report.found) {
            if (stopped())
                return result;
            // Each find is made again from its seed and shape, through the same path as a seed
            // given by hand.
            result.mazes.push_back(solvedMaze(seedSteps(found.seed, found.shape)));
        }
        result.shortfall = shortfall(report, search);
    }
    return result;
}

// Empty when nothing was left out. Seeds 3 and 8 give "left out 2 mazes without a way from S to F:
// 3, 8" and the hint.
std::string SheetMazes::leftOutNotice() const {
    if (leftOut.empty())
        return {};
    std::string seeds;
    for (const std::uint32_t seed : leftOut)
        seeds += (seeds.empty() ? "" : ", ") + std::to_string(seed);
    return "left out " + std::to_string(leftOut.size()) +
           (leftOut.size() == 1 ? " maze" : " mazes") + " without a way from S to F: " + seeds +
           " (--keep-no-way keeps them)";
}

// A single maze is titled with its own steps, so the sheet says how to make it again; several get
// only their number.
std::string sheetTitle(const std::vector<picture::SheetMaze>& mazes) {
    if (mazes.size() == 1)
        return "Labyrinth: Arbeitsblatt, " + mazes.front().steps;
    return "Labyrinth: " + std::to_string(mazes.size()) + " Arbeitsblätter mit Lösungen";
}

} // namespace cli
