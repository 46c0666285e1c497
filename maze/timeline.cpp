#include "timeline.h"

#include <algorithm>
#include <array>

namespace maze {

namespace {

struct Step {
    Side side;
    int dRow, dCol;
};
constexpr Step stepOf(Side side) {
    switch (side) {
    case Side::Below:
        return {side, 1, 0};
    case Side::Above:
        return {side, -1, 0};
    case Side::Right:
        return {side, 0, 1};
    case Side::Left:
        return {side, 0, -1};
    case Side::None:
        break;
    }
    return {side, 0, 0};
}
constexpr std::array<Step, 4> stepsOf(const std::array<Side, 4>& sides) {
    return {stepOf(sides[0]), stepOf(sides[1]), stepOf(sides[2]), stepOf(sides[3])};
}
constexpr std::array<Step, 4> TestSteps = stepsOf(TestOrder);
constexpr std::array<Step, 4> SpreadSteps = stepsOf(SpreadOrder);

std::int16_t at(int row, int col) {
    return static_cast<std::int16_t>(displayIndex(row, col));
}

// The pass's scan goes down each column in turn.
int scanKey(int k) {
    return colOfDisplayIndex(k) * GridSize + rowOfDisplayIndex(k);
}

} // namespace

int neighbourOf(int k, Side side) {
    const Step s = stepOf(side);
    if (side == Side::None || k < 0 || k >= CellCount)
        return -1;
    const int row = rowOfDisplayIndex(k) + s.dRow, col = colOfDisplayIndex(k) + s.dCol;
    return MazeGrid::contains(row, col) ? displayIndex(row, col) : -1;
}

Timeline::Timeline(const LabState& solved, const WaveView& wave) {
    const MazeGrid& grid = solved.LabGrid;
    const auto number = [&](int k) { return wave.number(k); };
    // What a cell held before the solve wrote into it: floor where it wrote a number or "X".
    const auto before = [&](int row, int col) {
        const CellCode c = grid.at(row, col);
        return number(displayIndex(row, col)) > 0 || c == cell::Path ? cell::Empty : c;
    };
    const auto isFinish = [&](int row, int col) { return grid.at(row, col) == cell::Finish; };
    const auto add = [&](TimelineEvent event) { events_.push_back(event); };
    const bool found = wave.found();
    const auto outcome = [&] {
        add({.rule = Rule::Outcome, .hit = found, .pathCells = wave.pathCells()});
    };
    // Where the solve ends before a trace, the trace's place is the outcome's.
    const auto outcomeWithoutTrace = [&] {
        traceBegin_ = static_cast<int>(events_.size());
        outcome();
    };

    add({.rule = Rule::Clear});
    const int sr = solved.StartRow, sc = solved.StartCol;
    const std::int16_t start = at(sr, sc);
    bool besideStart = false;
    for (const Step& s : TestSteps)
        besideStart = besideStart || isFinish(sr + s.dRow, sc + s.dCol);
    add({.rule = Rule::FinishBesideStart, .hit = besideStart, .at = start});
    if (besideStart) {
        outcomeWithoutTrace();
        return;
    }

    bool seeded = false;
    for (const Step& s : TestSteps) {
        const int row = sr + s.dRow, col = sc + s.dCol;
        const bool floor = before(row, col) == cell::Empty;
        seeded = seeded || floor;
        add({.rule = Rule::SeedTest,
             .side = s.side,
             .hit = floor,
             .at = start,
             .cell = at(row, col),
             .wrote = floor ? CellCode{1} : CellCode{0},
             .seen = before(row, col)});
    }
    if (!seeded) {
        outcomeWithoutTrace();
        return;
    }

    // The passes. The wave holds each front's cells; the order in which a pass writes them
    // follows from the rules: its cells of wave n down each column, each writing its floor
    // neighbours left, below, right, above that no cell before it wrote.
    // The pass that finds the finish: the first whose cells touch an "F". (That is the path's
    // length, but for a grid with several "F" cells, whose trace may stop short of the start.)
    int finishPass = 0;
    std::vector<bool> written(CellCount, false);
    for (int n = 1; n <= wave.frontCount(); ++n) {
        passBegins_.push_back(static_cast<int>(events_.size()));
        add({.rule = Rule::PassBegins, .pass = n});
        std::vector<std::uint16_t> cells(wave.front(n).begin(), wave.front(n).end());
        std::sort(cells.begin(), cells.end(), [](int a, int b) { return scanKey(a) < scanKey(b); });
        int numbered = 0;
        bool stopped = false;
        for (const std::uint16_t k : cells) {
            const int row = rowOfDisplayIndex(k), col = colOfDisplayIndex(k);
            if (found && (isFinish(row + 1, col) || isFinish(row - 1, col) ||
                          isFinish(row, col + 1) || isFinish(row, col - 1))) {
                add({.rule = Rule::FinishTest,
                     .hit = true,
                     .at = static_cast<std::int16_t>(k),
                     .pass = n});
                stopped = true;
                finishPass = n;
                break;
            }
            for (const Step& s : SpreadSteps) {
                const int q = displayIndex(row + s.dRow, col + s.dCol);
                if (!MazeGrid::contains(row + s.dRow, col + s.dCol) || number(q) != n + 1 ||
                    written[static_cast<std::size_t>(q)])
                    continue;
                written[static_cast<std::size_t>(q)] = true;
                ++numbered;
                add({.rule = Rule::Spread,
                     .side = s.side,
                     .at = static_cast<std::int16_t>(k),
                     .cell = static_cast<std::int16_t>(q),
                     .wrote = static_cast<CellCode>(n + 1),
                     .pass = n});
            }
        }
        // The pass that finds the finish stops at once: it does not end by the pass's end rule.
        if (stopped)
            break;
        add({.rule = Rule::PassEnds, .hit = numbered > 0, .pass = n, .numbered = numbered});
    }
    if (!found) {
        outcomeWithoutTrace();
        return;
    }

    // The trace, from the finish: the cells it tests hold their wave numbers still, but for
    // the path's cells it has marked already, whose numbers are higher than any it seeks.
    traceBegin_ = static_cast<int>(events_.size());
    std::vector<bool> marked(CellCount, false);
    int row = solved.FinRow, col = solved.FinCol;
    int n = finishPass;
    do {
        const int sweepStart = n;
        for (const Step& s : TestSteps) {
            const int r = row + s.dRow, c = col + s.dCol;
            const auto q = static_cast<std::size_t>(displayIndex(r, c));
            const int numbered = number(displayIndex(r, c));
            const CellCode seen = marked[q]      ? cell::Path
                                  : numbered > 0 ? static_cast<CellCode>(numbered)
                                                 : grid.at(r, c);
            const bool hit = seen == n;
            add({.rule = Rule::TraceTest,
                 .side = s.side,
                 .hit = hit,
                 .at = at(row, col),
                 .cell = at(r, c),
                 .seen = seen,
                 .sought = n});
            if (!hit)
                continue;
            add({.rule = Rule::TraceMove,
                 .side = s.side,
                 .hit = true,
                 .at = at(row, col),
                 .cell = at(r, c),
                 .wrote = cell::Path,
                 .sought = n});
            marked[q] = true;
            row = r;
            col = c;
            --n;
        }
        if (n == sweepStart)
            break; // no way back: only a grid with several "F" cells can get here
    } while (n != 0);
    outcome();
}

std::string_view ruleName(Rule rule) {
    switch (rule) {
    case Rule::Clear:
        return "clear";
    case Rule::FinishBesideStart:
        return "finish-beside-start";
    case Rule::SeedTest:
        return "seed-test";
    case Rule::PassBegins:
        return "pass-begins";
    case Rule::FinishTest:
        return "finish-test";
    case Rule::Spread:
        return "spread";
    case Rule::PassEnds:
        return "pass-ends";
    case Rule::TraceTest:
        return "trace-test";
    case Rule::TraceMove:
        return "trace-move";
    case Rule::Outcome:
        return "outcome";
    }
    return "";
}

} // namespace maze
