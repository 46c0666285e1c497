/*
 * Runs a list of steps on a new session and turns the finished session into what the run command
 * prints: text picture, maze file, SVG lesson picture, JSON, or the lesson in words.
 * runCheckedSteps comes first and yields the session; the other functions that take a session only
 * read it. The lesson outputs build a maze::Lesson from the session and throw InputError where
 * there is none, which is the case unless the last maze was solved. Errors in the steps or options
 * leave as InputError with the command whose help fits.
 */
#include "run_command.h"

#include <maze/cell_kinds.h>
#include <maze/maze_file.h>
#include <maze/measures.h>

namespace cli {

char pictureChar(maze::CellCode c) {
    return maze::kindOf(c).shown;
}

// A wave is there to draw only where the maze shown was solved: the last step is a solve.
void checkSolvedAtTheEnd(const std::vector<Step>& steps) {
    // Emptiness is tested first because back() on an empty vector is undefined. Only the last step
    // counts: create place solve clear is refused although it holds a solve.
    if (steps.empty() || steps.back().kind != Step::Kind::Solve)
        throw InputError("--wave needs the last maze solved: end the steps with 'solve'", "run");
}

// Every step in the window's order and on cells that allow it, or nothing is printed: a run that
// stopped half-way would report marks or a solve that are not there.
maze::Session runCheckedSteps(const std::vector<Step>& steps, bool keepWave,
                              const std::string& command) {
    // Checked before the session exists, so a missing solve is reported ahead of any step that is
    // out of order.
    if (keepWave)
        checkSolvedAtTheEnd(steps);
    maze::Session run = maze::Session::countingOn();
    // Set before the steps run, since the wave to keep is that of a solve among them.
    run.keepWaves(keepWave);
    // The index counts from 0 and the message from 1: a refusal at index 2 is reported as step 3.
    if (const auto refused = maze::runSteps(run, steps))
        throw InputError("step " + std::to_string(refused->index + 1) + " '" +
                             printable(steps[refused->index].text) + "' needs " + refused->needs,
                         command);
    return run;
}

std::string mazeFileOf(const maze::Session& run) {
    // A copy, because clearSolve changes the grid it is given and the session must keep its
    // numbers and path for other output. The weights are handed over separately, as the grid alone
    // does not bring them.
    maze::MazeGrid grid = run.state().LabGrid;
    maze::clearSolve(grid);
    return maze::writeMazeFile(grid, run.weights());
}

std::string renderPicture(const maze::LabState& state) {
    std::string picture;
    const maze::MazeGrid& grid = state.LabGrid;
    // One character a cell and one line break a row: 50 by 50 takes 2500 + 50 = 2550.
    picture.reserve(static_cast<std::size_t>(grid.size().cells() + grid.height()));
    grid.forEachCell([&](int, int col, maze::CellCode c) {
        picture += pictureChar(c);
        // The break after the last column ends each row, the bottom one too. This relies on
        // forEachCell going row by row with the columns ascending.
        if (col == grid.width() - 1)
            picture += '\n';
    });
    return picture;
}

std::string lessonPicture(const maze::Session& run, std::string_view title, std::optional<int> step,
                          maze::LessonPace pace, picture::LessonPictureOptions options) {
    // Without a lesson there is nothing to draw, and the optional must not be dereferenced below.
    // The pace has to be the one the step was meant for, as a step number means a different moment
    // at the other pace.
    const std::optional<maze::Lesson> lesson = maze::lessonOf(run, pace);
    if (!lesson)
        throw InputError("--step needs the last maze solved: end the steps with 'solve'", "run");
    // Only a step that was given is checked; without one the lesson's own last step is drawn,
    // which is in range by itself.
    if (step && *step > lesson->last())
        throw InputError("--step " + std::to_string(*step) + ": this lesson has steps 0 to " +
                             std::to_string(lesson->last()),
                         "run");
    return picture::lessonSvg(*lesson, step.value_or(lesson->last()), title, options);
}

// Every key is present in every object. What does not apply is null (start, finish, measures) or
// an empty array (solves, path_cells), so a reader can rely on the keys.
nlohmann::json toJson(const maze::Session& run) {
    const maze::LabState& state = run.state();
    nlohmann::json cells = nlohmann::json::array();
    for (int row = 0; row < state.LabGrid.height(); ++row) {
        nlohmann::json line = nlohmann::json::array();
        for (int col = 0; col < state.LabGrid.width(); ++col)
            line.push_back(state.LabGrid.text(row, col));
        cells.push_back(std::move(line));
    }
    nlohmann::json solves = nlohmann::json::array();
    nlohmann::json pathCells = nlohmann::json::array();
    for (const maze::SolveOutcome& solve : run.solves()) {
        solves.push_back(solve.result == maze::SolveResult::Found ? "found" : "no solution");
        pathCells.push_back(solve.pathCells);
    }
    // Marks exist only after a placement on the current maze, or where an edit put them.
    const auto mark = [](bool has, int row, int col) {
        // A default-made json is null, so a mark that is not set does not show up as a cell at
        // stale coordinates.
        return has ? nlohmann::json::array({row, col}) : nlohmann::json();
    };
    // The measures of the maze shown, where its last step solved it.
    nlohmann::json measures;
    // The session's own line of steps tells whether the maze still stands as solved. After create
    // place solve clear it ends with clear, and measures stays null.
    if (run.stepsLine().ends_with("solve")) {
        const maze::Measures m = maze::measure(state);
        measures = {{"path_cells", m.pathCells},
                    {"flooded", m.flooded},
                    {"fronts", m.fronts},
                    {"dead_ends", m.deadEnds},
                    {"shortest_paths", m.shortestPaths}};
    }
    return {{"width", state.LabGrid.width()},
            {"height", state.LabGrid.height()},
            {"cells", std::move(cells)},
            {"measures", std::move(measures)},
            {"start", mark(run.hasStart(), state.StartRow, state.StartCol)},
            {"finish", mark(run.hasFinish(), state.FinRow, state.FinCol)},
            {"solves", std::move(solves)},
            {"path_cells", std::move(pathCells)},
            {"seeds", run.seeds()}};
}

namespace {

// Shared by the text and the JSON form, so both refuse an unsolved maze with the same message;
// lessonPicture has its own, which names --step.
maze::Lesson lessonOfRun(const maze::Session& run, maze::LessonPace pace) {
    std::optional<maze::Lesson> lesson = maze::lessonOf(run, pace);
    if (!lesson)
        throw InputError("--lesson needs the last maze solved: end the steps with 'solve'", "run");
    return *std::move(lesson);
}

} // namespace

std::string lessonText(const maze::Session& run, maze::LessonPace pace) {
    const maze::Lesson lesson = lessonOfRun(run, pace);
    std::string text;
    // Steps run from 0 to last() inclusive: a lesson whose last step is 67 gives 68 lines.
    for (int k = 0; k <= lesson.last(); ++k)
        text += lesson.counter(k) + ": " + lesson.sentence(k) + '\n';
    return text;
}

nlohmann::json lessonJson(const maze::Session& run, maze::LessonPace pace) {
    const maze::Lesson lesson = lessonOfRun(run, pace);
    nlohmann::json steps = nlohmann::json::array();
    for (int k = 0; k <= lesson.last(); ++k) {
        // The same number goes out as "line" and picks the rule's words from LessonCode, so "line"
        // counts from 0 and must stay inside that table.
        const int line = lesson.line(k);
        steps.push_back({{"counter", lesson.counter(k)},
                         {"sentence", lesson.sentence(k)},
                         {"line", line},
                         {"rule", maze::LessonCode[static_cast<std::size_t>(line)]},
                         {"counts", lesson.countsLine(k)}});
    }
    return {{"pace", pace == maze::LessonPace::Cells ? "cells" : "passes"}, {"steps", steps}};
}

} // namespace cli
