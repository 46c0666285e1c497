// The compare command: Lee's relatives (maze/relatives.h) on the maze the steps leave marked.

#include "compare_command.h"

#include "run_command.h"

#include <picture/svg_picture.h>

#include <nlohmann/json.hpp>

#include <cstdio>

namespace cli {

namespace {

// Gives the cells as [row, col] pairs in path order. The array is made explicitly because a
// default json value is null: an empty path must come out as [].
nlohmann::json pathJson(const std::vector<int>& path) {
    nlohmann::json cells = nlohmann::json::array();
    for (const int k : path)
        cells.push_back({maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k)});
    return cells;
}

std::string table(const std::vector<maze::SearchResult>& results) {
    std::string out = "algorithm      found  length  cost  visited  expanded  scanned  queue  "
                      "bits   shortest\n";
    char line[160];
    for (const maze::SearchResult& r : results) {
        // The widths follow the header by hand: %-13s and two spaces put the second column after
        // 15 characters, where "found" starts. A heading that changes needs its width changed here
        // too. snprintf cuts a line that outgrows the buffer, which would also cost it its
        // newline.
        std::snprintf(line, sizeof line, "%-13s  %-5s  %6d  %4d  %7d  %8d  %7lld  %5d  %5lld  %s\n",
                      std::string(maze::algorithmName(r.algorithm)).c_str(), r.found ? "yes" : "no",
                      r.length, r.cost, r.visited, r.expanded, static_cast<long long>(r.scanned),
                      r.queue, static_cast<long long>(r.bits),
                      !r.found     ? "-"
                      : r.shortest ? "yes"
                                   : "no");
        out += line;
    }
    return out;
}

// Both marks must be there before a search is run. The command only decides which help the error
// points to.
void needMarks(const maze::Session& run, const std::string& command) {
    if (!run.hasStart() || !run.hasFinish())
        throw InputError("the maze needs S and F: end the steps with 'place' or put both marks",
                         command);
}

} // namespace

// Searches afresh with the one algorithm and draws the result on a copy of the grid, so the
// session keeps its own. The copy is cleared before the loop writes this search's path into it.
std::string searchPicture(const maze::Session& run, maze::Algorithm algorithm,
                          const std::string& title) {
    needMarks(run, "run");
    const maze::SearchResult r = maze::search(algorithm, run.state(), run.weights());
    maze::MazeGrid grid = run.state().LabGrid;
    maze::clearSolve(grid);
    // The path's first and last cells keep what they hold: of five cells, 1 to 3 are marked.
    // Written as i + 1 < size because size() - 1 would wrap round for the empty path.
    for (std::size_t i = 1; i + 1 < r.path.size(); ++i)
        grid.set(maze::rowOfDisplayIndex(r.path[i]), maze::colOfDisplayIndex(r.path[i]),
                 maze::cell::Path);
    const std::string said =
        std::string(maze::algorithmName(algorithm)) + ": " +
        (r.found ? "path " + std::to_string(r.length) + " cells" : std::string("no path")) + ", " +
        std::to_string(r.visited) + " cells visited";
    return picture::svg(grid, title + " - " + said, nullptr, -1, r.order, &run.weights());
}

// Runs the steps, checks the marks, then searches; only after that does the output split into text
// or JSON, so both report the same results.
std::string compareOutput(const CompareOptions& options) {
    const maze::Session run = runCheckedSteps(options.steps, false, "compare");
    needMarks(run, "compare");
    const std::vector<maze::SearchResult> results =
        maze::compare(options.algorithms, run.state(), run.weights());
    // Unlike the searches above, the codes are worked out from the state alone, without the
    // weights.
    const std::vector<maze::CodedTrace> codes = maze::codedTraces(run.state());
    if (!options.json) {
        std::string text =
            table(results) + "\nLee's wave in fewer bits (the trace from the codes alone):\n";
        for (const maze::CodedTrace& c : codes)
            text += "  " + std::string(maze::waveCodeName(c.code)) + ": " +
                    std::to_string(c.bitsPerCell) + " bits a cell, " + std::to_string(c.bits) +
                    " in all, " +
                    (c.samePath ? "traced back to the solve's path" : "no path to trace") + "\n";
        return text;
    }
    nlohmann::json algorithms = nlohmann::json::array();
    // Each inner list is a name and a value, so nlohmann::json makes an object of them. Here
    // shortest is written as it stands even when found is false, where the table prints "-".
    for (const maze::SearchResult& r : results)
        algorithms.push_back({{"name", maze::algorithmName(r.algorithm)},
                              {"found", r.found},
                              {"path", pathJson(r.path)},
                              {"length", r.length},
                              {"cost", r.cost},
                              {"visited", r.visited},
                              {"expanded", r.expanded},
                              {"scanned", r.scanned},
                              {"queue", r.queue},
                              {"bits_per_cell", r.bitsPerCell},
                              {"bits", r.bits},
                              {"shortest", r.shortest}});
    nlohmann::json coded = nlohmann::json::array();
    for (const maze::CodedTrace& c : codes)
        coded.push_back({{"code", maze::waveCodeName(c.code)},
                         {"bits_per_cell", c.bitsPerCell},
                         {"bits", c.bits},
                         {"same_path", c.samePath}});
    // dump() without an indent keeps the whole document on one line, ended by the newline added
    // here.
    return nlohmann::json{{"algorithms", std::move(algorithms)}, {"codes", std::move(coded)}}
               .dump() +
           '\n';
}

} // namespace cli
