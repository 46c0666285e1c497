#pragma once

// A solve's timeline told in the words of the readable rules' own log (maze/rules/rules.h), so
// that the tests and the solver fuzzer hold the one against the other, test for test.

#include <maze/rules/rules.h>
#include <maze/timeline.h>

#include <string>
#include <utility>

namespace timeline_log {

// What the timeline says, in the words of the rules' log.
inline maze::rules::SolveLog asLog(const maze::Timeline& timeline) {
    maze::rules::SolveLog log;
    const auto place = [](int k) { return std::pair{k / maze::GridSize, k % maze::GridSize}; };
    for (const maze::TimelineEvent& e : timeline.events()) {
        if (e.wrote != 0) {
            const auto [row, col] = place(e.cell);
            log.writes.push_back({row, col, maze::cellText(e.wrote)});
        }
        switch (e.rule) {
        case maze::Rule::FinishBesideStart:
            log.finishBesideStart = e.hit;
            break;
        case maze::Rule::SeedTest: {
            const auto [row, col] = place(e.cell);
            log.seedTests.push_back({row, col, "", e.hit, maze::cellText(e.seen)});
            break;
        }
        case maze::Rule::FinishTest:
            log.finishTestHit = place(e.at);
            break;
        case maze::Rule::PassEnds:
            log.passEnds.push_back({e.pass, e.numbered});
            break;
        case maze::Rule::TraceTest: {
            const auto [row, col] = place(e.cell);
            log.traceTests.push_back(
                {row, col, std::to_string(e.sought), e.hit, maze::cellText(e.seen)});
            break;
        }
        default:
            break;
        }
    }
    return log;
}

// The first way in which two logs differ, in words; empty where they agree.
inline std::string difference(const maze::rules::SolveLog& told,
                              const maze::rules::SolveLog& rules) {
    if (told.finishBesideStart != rules.finishBesideStart)
        return "the finish beside the start";
    if (told.seedTests != rules.seedTests)
        return "the seeding's tests";
    if (told.finishTestHit != rules.finishTestHit)
        return "the cell whose finish test succeeded";
    if (told.passEnds != rules.passEnds)
        return "the passes' ends";
    if (told.traceTests != rules.traceTests)
        return "the trace's tests";
    if (told.writes != rules.writes)
        return "the writes";
    return {};
}

} // namespace timeline_log
