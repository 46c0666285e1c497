// The timeline of a solve against the readable rules, run on the same maze: its writes, in
// their order, are the rules' writes; applied to the marked grid they give the solved grid; its
// seeding tests, finish test and trace tests are the rules' own, hit for hit.

#include "fixtures.h"
#include "timeline_log.h"

#include <maze/operations.h>
#include <maze/rules/text_maze.h>
#include <maze/timeline.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = maze::rules::SolveLog;
using timeline_log::asLog;

// Solves `marked` both ways and holds the timeline against the rules' log and grids.
void expectTheRules(const maze::LabState& marked, const std::string& what) {
    SCOPED_TRACE(what);
    maze::LabState solved = marked;
    maze::WaveRecord record;
    const maze::SolveOutcome outcome = maze::Solve(solved, &record);
    const maze::Timeline timeline(solved, maze::WaveView(record, outcome));

    maze::rules::Maze rules = maze::rules::fromState(marked);
    Log log;
    const bool found = maze::rules::WorkLab(rules, &log);
    ASSERT_EQ(found, outcome.result == maze::SolveResult::Found);
    std::string difference;
    ASSERT_TRUE(maze::rules::sameAs(rules, solved, &difference)) << difference;

    const Log told = asLog(timeline);
    EXPECT_EQ(told.finishBesideStart, log.finishBesideStart);
    EXPECT_EQ(told.seedTests, log.seedTests);
    EXPECT_EQ(told.finishTestHit, log.finishTestHit);
    EXPECT_EQ(told.traceTests, log.traceTests);
    EXPECT_EQ(told.passEnds, log.passEnds);
    ASSERT_EQ(told.writes.size(), log.writes.size());
    for (std::size_t i = 0; i < log.writes.size(); ++i)
        ASSERT_EQ(told.writes[i], log.writes[i]) << "write " << i;

    // The timeline's writes on the marked grid, cleared as a solve starts, are the solved grid.
    maze::rules::Maze replayed = maze::rules::fromState(marked);
    for (auto& line : replayed.cells)
        for (auto& text : line)
            if (text == "X" ||
                (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos))
                text = "";
    for (const Log::Write& w : told.writes)
        replayed.cells[static_cast<std::size_t>(w.row)][static_cast<std::size_t>(w.col)] = w.text;
    EXPECT_TRUE(maze::rules::sameAs(replayed, solved, &difference)) << difference;

    // It begins with the clear and ends with the outcome; each pass is where it says.
    const auto events = timeline.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().rule, maze::Rule::Clear);
    EXPECT_EQ(events.back().rule, maze::Rule::Outcome);
    EXPECT_EQ(events.back().hit, found);
    EXPECT_EQ(events.back().pathCells, outcome.pathCells);
    for (int n = 1; n <= timeline.passCount(); ++n) {
        EXPECT_EQ(events[static_cast<std::size_t>(timeline.passBegin(n))].rule,
                  maze::Rule::PassBegins);
        EXPECT_EQ(events[static_cast<std::size_t>(timeline.passBegin(n))].pass, n);
    }
    const auto trace = static_cast<std::size_t>(timeline.traceBegin());
    ASSERT_LT(trace, events.size());
    EXPECT_TRUE(events[trace].rule == maze::Rule::TraceTest ||
                events[trace].rule == maze::Rule::Outcome);
}

TEST(Timeline, IsTheRulesStepForStepOnGeneratedMazes) {
    int withPath = 0;
    for (std::uint32_t seed = 1; seed <= 400; seed += 2) {
        maze::LabState state;
        maze::CreateLab(state, seed);
        ASSERT_TRUE(maze::CreateStarFin(state, seed + 1));
        expectTheRules(state,
                       "create=" + std::to_string(seed) + " place=" + std::to_string(seed + 1));
        withPath += maze::Solve(state).result == maze::SolveResult::Found;
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(withPath, 60); // both outcomes are among the 200
    EXPECT_LT(withPath, 140);
}

TEST(Timeline, IsTheRulesStepForStepOnTheFixtures) {
    const struct {
        const char* what;
        std::vector<std::string> picture;
    } cases[] = {
        {"marks touching", {"#####", "#SF.#", "#...#", "#####"}},
        {"finish above the start", {"#####", "#.F.#", "#.S.#", "#####"}},
        {"start walled in", {"#####", "##o##", "#oSo#", "##.F#", "#####"}},
        {"blank cell in the way", {"#######", "#S.o.F#", "#######"}},
        {"blank cell beside the way", {"#######", "#S...F#", "#..o..#", "#######"}},
        {"leftovers of an earlier solve", {"#######", "#S91X.#", "#####F#", "#######"}},
        {"the open room", {}},
    };
    for (const auto& c : cases)
        expectTheRules(c.picture.empty() ? fixtures::openRoom() : fixtures::fromPicture(c.picture),
                       c.what);
}

TEST(Timeline, NamesTheCellsEachRuleTouches) {
    // S at (1, 1), F at (1, 4): the wave runs right along the corridor.
    maze::LabState state = fixtures::fromPicture({"######", "#S..F#", "######"});
    maze::WaveRecord record;
    const maze::SolveOutcome outcome = maze::Solve(state, &record);
    const maze::Timeline timeline(state, maze::WaveView(record, outcome));
    std::vector<std::string> told;
    for (const maze::TimelineEvent& e : timeline.events())
        told.push_back(std::string(maze::ruleName(e.rule)) + " " + std::to_string(e.at) + ">" +
                       std::to_string(e.cell) + (e.hit ? " hit" : "") +
                       (e.wrote ? " wrote " + maze::cellText(e.wrote) : ""));
    const std::vector<std::string> expected{
        "clear -1>-1",
        "finish-beside-start 51>-1",
        "seed-test 51>101", // below: wall
        "seed-test 51>1",   // above: wall
        "seed-test 51>52 hit wrote 1",
        "seed-test 51>50", // left: wall
        "pass-begins -1>-1",
        "spread 52>53 wrote 2",
        "pass-ends -1>-1 hit",
        "pass-begins -1>-1",
        "finish-test 53>-1 hit", // the pass stops here: no end of it
        "trace-test 54>104",     // from F: below, above, right, left
        "trace-test 54>4",
        "trace-test 54>55",
        "trace-test 54>53 hit",
        "trace-move 54>53 hit wrote X",
        "trace-test 53>103",
        "trace-test 53>3",
        "trace-test 53>54",
        "trace-test 53>52 hit",
        "trace-move 53>52 hit wrote X",
        "outcome -1>-1 hit",
    };
    EXPECT_EQ(told, expected);
}

} // namespace
