#include "run_command.h"

#include <maze/lab_random.h>

namespace cli {

namespace {

void checkSequence(const std::vector<Step>& steps) {
    bool placed = false;
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::Place)
            placed = true;
        if (step.kind == Step::Kind::Solve && !placed)
            throw InputError("'solve' needs a 'place' step before it");
    }
}

// The window shows "#", "S", "F" and "X"; everything else looks blank.
char pictureChar(maze::CellCode c) {
    const std::string_view text = maze::cell::isWave(c) ? "" : maze::markText(c);
    return text.empty() ? ' ' : text.front();
}

} // namespace

RunOutcome runSteps(const std::vector<Step>& steps) {
    checkSequence(steps);
    RunOutcome outcome;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Create:
            outcome.seeds.push_back(step.seed.value_or(maze::TickCount()));
            maze::CreateLab(outcome.state, outcome.seeds.back());
            break;
        case Step::Kind::Place:
            outcome.seeds.push_back(step.seed.value_or(maze::TickCount()));
            if (!maze::CreateStarFin(outcome.state, outcome.seeds.back()))
                throw InputError("'place' needs at least two empty interior cells");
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
        return "Keine Lösung möglich!";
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
    return {{"cells", std::move(cells)},
            {"start", {state.StartRow, state.StartCol}},
            {"finish", {state.FinRow, state.FinCol}},
            {"solves", std::move(solves)},
            {"path_cells", std::move(pathCells)},
            {"seeds", outcome.seeds}};
}

} // namespace cli
