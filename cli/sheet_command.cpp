/*
 * Collects solved mazes for worksheets, words their title and writes the finished bytes to disk.
 * Whatever the source (steps, maze files, seeds or a search), sheetMazes turns it into a list of
 * steps, and solvedMaze runs that list and makes a SheetMaze of it. Steps that cannot run leave as
 * an InputError, while writeWholeFile returns its failure as text, empty on success.
 */
#include "sheet_command.h"

#include "find_command.h"
#include "open_step.h"
#include "run_command.h"
#include "stats_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace cli {

namespace {

picture::SheetMaze solvedMaze(std::vector<Step> steps) {
    // runCheckedSteps is asked to keep the wave and then refuses steps that do not end in a solve,
    // so one is added where it is missing.
    if (steps.empty() || steps.back().kind != Step::Kind::Solve)
        steps.push_back(Step{Step::Kind::Solve, std::nullopt, 0, 0, nullptr, "solve"});
    return picture::sheetMaze(runCheckedSteps(steps, true, "sheet"));
}

// The mark seed is the maze seed + 1: seed 7 gives create=7 and place=8, and 4294967295 wraps
// round to place=0.
std::vector<Step> seedSteps(std::uint32_t seed) {
    return {Step{Step::Kind::Create, seed, 0, 0, nullptr, "create=" + std::to_string(seed)},
            Step{Step::Kind::Place, seed + 1, 0, 0, nullptr, "place=" + std::to_string(seed + 1)},
            Step{Step::Kind::Solve, std::nullopt, 0, 0, nullptr, "solve"}};
}

} // namespace

// The mazes come out in a fixed order: steps, files, seeds, then search results. `stop` reaches
// the search only.
SheetMazes sheetMazes(const SheetOptions& options, const std::atomic<bool>* stop) {
    SheetMazes result;
    if (!options.steps.empty())
        result.mazes.push_back(solvedMaze(options.steps));
    for (const std::string& file : options.files)
        result.mazes.push_back(solvedMaze({openStep(std::string(OpenWord) + file)}));
    for (const std::uint32_t seed : options.seeds)
        result.mazes.push_back(solvedMaze(seedSteps(seed)));
    if (options.find) {
        const FindReport report =
            runFind(options.search, options.search.threads.value_or(usableCpus()), stop);
        // An interrupted search still adds the mazes it had found.
        result.interrupted = report.interrupted;
        result.found = report.found.size();
        for (const FoundMaze& found : report.found)
            result.mazes.push_back(solvedMaze(seedSteps(found.seed)));
        result.shortfall = shortfall(report, options.search);
    }
    return result;
}

std::string sheetTitle(const std::vector<picture::SheetMaze>& mazes) {
    if (mazes.size() == 1)
        return "Labyrinth: Arbeitsblatt, " + mazes.front().steps;
    return "Labyrinth: " + std::to_string(mazes.size()) + " Arbeitsblätter mit Lösungen";
}

// The target keeps its old content until the rename, so a failed write leaves it as it was.
std::string writeWholeFile(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code error;
    if (fs::is_directory(target, error))
        return "is a folder";
    // A name of its own beside the target, so that the rename stays on one file system.
    const fs::path temporary = target.parent_path() / (".~" + target.filename().string() + "." +
                                                       std::to_string(std::random_device{}()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return std::strerror(errno);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the check below.
        out.flush();
        if (!out) {
            // Copied first, because close and remove may change errno.
            const std::string why = std::strerror(errno);
            out.close();
            fs::remove(temporary, error);
            return why;
        }
    }
    // The block above has closed the stream by now; Windows does not rename a file that is still
    // open for writing this way.
    fs::rename(temporary, target, error);
    if (error) {
        // Taken before remove overwrites `error`.
        const std::string why = error.message();
        fs::remove(temporary, error);
        return why;
    }
    return {};
}

} // namespace cli
