#pragma once

#include "operations.h"
#include "wave_view.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace maze {

// The rules a solve carries out, one for each line of its pseudo-code, in the order they
// first run (maze/rules/work_lab.cpp has them in words).
enum class Rule : std::uint8_t {
    Clear,             // the numbers and "X" of an earlier solve become floor
    FinishBesideStart, // is "F" one of the start's four neighbours? then found at once
    SeedTest,          // a neighbour of "S", below, above, right, left: floor gets 1
    PassBegins,        // pass n scans the grid down each column for cells holding n
    FinishTest,        // a cell holding n touches "F": the flood ends there
    Spread,            // a floor neighbour of that cell, left, below, right, above, gets n + 1
    PassEnds,          // the pass ran to its end: no cell numbered means no way
    TraceTest,         // from where it stands, the trace tests below, above, right, left for n
    TraceMove,         // the neighbour holding n becomes "X"; the trace stands there, seeks n − 1
    Outcome,           // found, with the path's cells, or no solution
};
inline constexpr int RuleCount = static_cast<int>(Rule::Outcome) + 1;

// Which neighbour a test or a write is about, seen from the cell the rule stands on.
enum class Side : std::uint8_t { None, Below, Above, Right, Left };

// The order of the seeding's tests, the finish test and each sweep of the trace; and the order
// in which a cell of the wave writes its neighbours. Every account of a solve reads them here.
inline constexpr std::array<Side, 4> TestOrder{Side::Below, Side::Above, Side::Right, Side::Left};
inline constexpr std::array<Side, 4> SpreadOrder{Side::Left, Side::Below, Side::Right, Side::Above};
// The neighbour of cell k (a display index) on `side`, or -1 outside the grid.
int neighbourOf(int k, Side side);

// One step of a solve. Cells are display indices (row × 50 + col), -1 for none.
struct TimelineEvent {
    Rule rule;
    Side side = Side::None;
    bool hit = false;       // of a test: it found what it looked for (and for Outcome: found)
    std::int16_t at = -1;   // the cell the rule stands on: "S", a cell of the wave, the trace
    std::int16_t cell = -1; // the cell it tests or writes
    CellCode wrote = 0;     // what it writes into `cell`: a wave number, or cell::Path; 0 none
    CellCode seen = 0;      // of a test: what `cell` holds when it is tested
    int pass = 0;           // the pass n the event belongs to (0: before the passes, the trace)
    int numbered = 0;       // of PassEnds: the cells the pass gave n + 1
    int sought = 0;         // of the trace's tests and moves: the number it looks for
    int pathCells = 0;      // of Outcome: the path's "X" cells

    friend bool operator==(const TimelineEvent&, const TimelineEvent&) = default;
};

// Everything one solve did, in the order the rules do it: the seeding's four tests, each pass
// with the cells it numbers (in the order the rules write them: down each column, and around
// each cell left, below, right, above) and the finish test that ends the flood, then the trace
// sweep by sweep, each of its tests and each move with the "X" it writes, and the outcome. Made
// from the solve's wave (its record's fronts and numbers) and the solved grid after the solve,
// so that the solver itself stays as fast as without it; no second solve.
class Timeline {
  public:
    Timeline() = default;
    Timeline(const LabState& solved, const WaveView& wave);

    std::span<const TimelineEvent> events() const { return events_; }
    // The index of the event that begins pass n (1 ≤ n ≤ passCount()), for stepping by passes.
    int passBegin(int n) const { return passBegins_[static_cast<std::size_t>(n - 1)]; }
    int passCount() const { return static_cast<int>(passBegins_.size()); }
    // The index of the trace's first event, or the outcome's where there is no trace.
    int traceBegin() const { return traceBegin_; }

  private:
    std::vector<TimelineEvent> events_;
    std::vector<int> passBegins_;
    int traceBegin_ = 0;
};

// A short name of the rule, for messages and tests ("seed-test", "trace-move").
std::string_view ruleName(Rule rule);

} // namespace maze
