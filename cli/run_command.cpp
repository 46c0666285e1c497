#include "run_command.h"

#include <maze/tick_count.h>

namespace cli {

namespace {

// The window's order of steps: a maze first, marks on each new maze once, solving on marks
// (again as often as wanted). Anything else would report marks or a solve that are not there.
void checkSequence(const std::vector<Step>& steps) {
    enum class Phase { Empty, Generated, Marked } phase = Phase::Empty;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const std::string which =
            "step " + std::to_string(i + 1) + " '" + printable(step.text) + "' needs ";
        switch (step.kind) {
        case Step::Kind::Create:
            phase = Phase::Generated;
            break;
        case Step::Kind::Place:
            if (phase == Phase::Empty)
                throw InputError(which + "a maze: put 'create' before it", "run");
            if (phase == Phase::Marked)
                throw InputError(which + "a new maze: put 'create' before it", "run");
            phase = Phase::Marked;
            break;
        case Step::Kind::Solve:
            if (phase == Phase::Empty)
                throw InputError(which + "a maze and marks: put 'create' and 'place' before it",
                                 "run");
            if (phase == Phase::Generated)
                throw InputError(which + "marks: put 'place' after the last 'create'", "run");
            break;
        }
    }
}

} // namespace

char pictureChar(maze::CellCode c) {
    const std::string_view text = maze::cell::isWave(c) ? "" : maze::markText(c);
    return text.empty() ? ' ' : text.front();
}

RunOutcome runSteps(const std::vector<Step>& steps) {
    checkSequence(steps);
    RunOutcome outcome;
    // The tick counter stands still within a millisecond, so only the first step without a seed
    // reads it; each later one takes the seed before it + 1, as the window's --seed counts, and
    // draws afresh.
    bool ticked = false;
    const auto seedOf = [&](const Step& step) {
        if (step.seed)
            return *step.seed;
        const std::uint32_t seed = ticked ? outcome.seeds.back() + 1 : maze::TickCount();
        ticked = true;
        return seed;
    };
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Create:
            outcome.seeds.push_back(seedOf(step));
            maze::CreateLab(outcome.state, outcome.seeds.back());
            outcome.marked = false;
            break;
        case Step::Kind::Place:
            outcome.seeds.push_back(seedOf(step));
            // A generated grid always has far more than the two floor cells placement needs.
            (void)maze::CreateStarFin(outcome.state, outcome.seeds.back());
            outcome.marked = true;
            break;
        case Step::Kind::Solve: {
            const maze::SolveResult result = maze::WorkLab(outcome.state);
            outcome.solves.push_back(
                {result, maze::countCells(outcome.state.LabGrid, maze::cell::Path)});
            break;
        }
        }
    }
    return outcome;
}

std::string renderPicture(const maze::LabState& state) {
    std::string picture;
    picture.reserve(maze::CellCount + maze::GridSize);
    state.LabGrid.forEachCell([&](int, int col, maze::CellCode c) {
        picture += pictureChar(c);
        if (col == maze::GridSize - 1)
            picture += '\n';
    });
    return picture;
}

std::string describeSolve(const SolveRecord& solve) {
    if (solve.result == maze::SolveResult::NoSolution)
        return "no path: the finish cannot be reached";
    return "path found: " + std::to_string(solve.pathCells) + " cells";
}

nlohmann::json toJson(const RunOutcome& outcome) {
    const maze::LabState& state = outcome.state;
    nlohmann::json cells = nlohmann::json::array();
    for (int row = 0; row < maze::GridSize; ++row) {
        nlohmann::json line = nlohmann::json::array();
        for (int col = 0; col < maze::GridSize; ++col)
            line.push_back(state.LabGrid.text(row, col));
        cells.push_back(std::move(line));
    }
    nlohmann::json solves = nlohmann::json::array();
    nlohmann::json pathCells = nlohmann::json::array();
    for (const SolveRecord& solve : outcome.solves) {
        solves.push_back(solve.result == maze::SolveResult::Found ? "found" : "no solution");
        pathCells.push_back(solve.pathCells);
    }
    // Marks exist only after a placement on the current maze.
    const auto mark = [&](int row, int col) {
        return outcome.marked ? nlohmann::json::array({row, col}) : nlohmann::json();
    };
    return {{"cells", std::move(cells)},
            {"start", mark(state.StartRow, state.StartCol)},
            {"finish", mark(state.FinRow, state.FinCol)},
            {"solves", std::move(solves)},
            {"path_cells", std::move(pathCells)},
            {"seeds", outcome.seeds}};
}

} // namespace cli
