// Fuzz target: builds an arbitrary grid from the input (any mix of cell kinds, leftovers of an
// earlier solve included, "S" and "F" on interior cells, and further "F" cells anywhere) and
// solves it twice. The solver must end, stay inside the grid, find a way exactly when a
// breadth-first search reaches an "F", answer the same twice, with one "F" draw a shortest
// path, and with any number of them leave every cell as the readable rules (maze/rules) do,
// through the recorded solve every edition runs, whose timeline is the rules' own log, test for
// test. Then it generates and places a maze from seeds of the input, as the rules do.

#include "bfs_model.h"
#include "timeline_log.h"

#include <maze/rules/text_maze.h>

#include <maze/operations.h>
#include <maze/timeline.h>
#include <maze/wave_view.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr maze::CellCode Kinds[] = {
    maze::cell::Empty, maze::cell::Empty, maze::cell::Empty, maze::cell::Wall,
    maze::cell::Wall,  maze::cell::Block, maze::cell::Path,  7};

constexpr std::uint8_t ExtraFinish = 255;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "solver_fuzzer: %s\n", what.c_str());
    std::abort();
}

// Input: start row, start column, finish row, finish column (each folded into 1 … 48), then
// one byte per cell in display order: 255 is a further "F", any other byte one of Kinds. Cells
// the input does not reach are walls.
maze::LabState gridFrom(const std::uint8_t* data, std::size_t size) {
    maze::LabState state;
    auto take = [&](std::size_t i, std::uint8_t otherwise) {
        return i < size ? data[i] : otherwise;
    };
    state.StartRow = 1 + take(0, 1) % 48;
    state.StartCol = 1 + take(1, 1) % 48;
    state.FinRow = 1 + take(2, 2) % 48;
    state.FinCol = 1 + take(3, 2) % 48;
    for (int k = 0; k < maze::CellCount; ++k) {
        const std::size_t i = 4 + static_cast<std::size_t>(k);
        const maze::CellCode c = i >= size                ? maze::cell::Wall
                                 : data[i] == ExtraFinish ? maze::cell::Finish
                                                          : Kinds[data[i] % 8];
        state.LabGrid.set(k / 50, k % 50, c);
    }
    if (state.StartRow == state.FinRow && state.StartCol == state.FinCol)
        state.FinCol = state.FinCol % 48 + 1;
    state.LabGrid.set(state.StartRow, state.StartCol, maze::cell::Start);
    state.LabGrid.set(state.FinRow, state.FinCol, maze::cell::Finish);
    return state;
}

// One input in four, by a hash of its bytes; every input of the seed corpus's replay.
bool checkedByTheRules(const std::uint8_t* data, std::size_t size) {
    static const bool everyInput = std::getenv("SOLVER_FUZZ_EVERY_INPUT") != nullptr;
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return everyInput || hash % 4 == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    maze::LabState state = gridFrom(data, size);
    const maze::LabState before = state;
    const bfs_model::Expectation expected = bfs_model::expect(before);

    const maze::SolveResult first = maze::WorkLab(state);
    if ((first == maze::SolveResult::Found) != expected.reachable)
        fail(expected.reachable ? "no solution, but the finish is reachable"
                                : "found, but the finish is not reachable");
    // With several "F" cells the finish test takes any of them, while the way back starts at
    // the recorded one; there is no shortest path to check then.
    if (maze::countCells(before.LabGrid, maze::cell::Finish) == 1) {
        if (const std::string problem = bfs_model::checkPath(before, state, expected);
            !problem.empty())
            fail(problem);
    }
    // Cell for cell as the rules, on the same grid with its ring closed, as every generated grid
    // has it (the rules look past the ring's cells otherwise): the same numbers, where the last
    // pass stopped included, and the same path; and the timeline of the recorded solve, which
    // the lesson, the wave view and practice read, is the rules' log. The rules scan every cell
    // for every pass, a hundred times the solver's work, so they check one input in four, chosen
    // by the input itself so that a finding replays; the seed corpus runs them on each.
    if (checkedByTheRules(data, size)) {
        maze::LabState ringed = before;
        maze::closeRing(ringed.LabGrid);
        maze::rules::Maze rules = maze::rules::fromState(ringed);
        maze::rules::SolveLog log;
        const bool rulesFound = maze::rules::WorkLab(rules, &log);
        maze::WaveRecord record;
        const maze::SolveOutcome outcome = maze::Solve(ringed, &record);
        if (rulesFound != (outcome.result == maze::SolveResult::Found))
            fail("the rules give another outcome");
        if (std::string difference; !maze::rules::sameAs(rules, ringed, &difference))
            fail("not as the rules: " + difference);
        const maze::Timeline timeline(ringed, maze::WaveView(record, outcome));
        if (const std::string difference =
                timeline_log::difference(timeline_log::asLog(timeline), log);
            !difference.empty())
            fail("the timeline is not the rules' log: " + difference);
    }

    // Generation and placement from seeds of the input, on this grid (its ring open or closed
    // as the input left it), as the rules do them: the same cells, the same marks.
    const auto seed = [&](std::size_t at) {
        std::uint32_t s = 0;
        for (std::size_t i = 0; i < 4; ++i)
            s = s << 8 | (size > at + i ? data[size - 1 - at - i] : 0U);
        return s;
    };
    if (checkedByTheRules(data, size)) {
        maze::LabState made = before;
        maze::rules::Maze rules = maze::rules::fromState(made);
        maze::CreateLab(made, seed(0));
        maze::rules::CreateLab(rules, seed(0));
        if (std::string difference; !maze::rules::sameAs(rules, made, &difference))
            fail("generated otherwise than by the rules: " + difference);
        if (maze::CreateStarFin(made, seed(4))) {
            maze::rules::CreateStarFin(rules, seed(4));
            if (std::string difference; !maze::rules::sameAs(rules, made, &difference))
                fail("placed otherwise than by the rules: " + difference);
        }
    }

    const maze::LabState solved = state;
    if (maze::WorkLab(state) != first || !(state == solved))
        fail("a second solve gave another answer");
    return 0;
}
