// The wave record against the plain second implementation: front k holds exactly the cells the
// rules number k (the path cells with their numbers among them), the last front includes the
// part written before the pass stopped, and the path runs from the start's neighbour (1) to the
// finish's (n) one step at a time.

#include "fixtures.h"
#include <maze/rules/text_maze.h>

#include <maze/operations.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Front = std::set<int>;

bool touch(int a, int b) {
    const int dr = std::abs(maze::rowOfDisplayIndex(a) - maze::rowOfDisplayIndex(b));
    const int dc = std::abs(maze::colOfDisplayIndex(a) - maze::colOfDisplayIndex(b));
    return dr + dc == 1;
}

// Checks one solved maze; returns the number of fronts.
int checkRecord(const maze::LabState& marked, std::uint32_t seed) {
    maze::LabState state = marked;
    maze::WaveRecord record;
    const maze::SolveOutcome outcome = maze::Solve(state, &record);
    maze::rules::Maze expected = maze::rules::fromState(marked);
    const bool found = maze::rules::WorkLab(expected);
    EXPECT_EQ(outcome.result == maze::SolveResult::Found, found) << seed;

    // The plain rules' numbers, and its path cells.
    std::vector<Front> fronts;
    Front path;
    for (int k = 0; k < maze::CellCount; ++k) {
        const std::string& text =
            expected.cells[maze::rowOfDisplayIndex(k)][maze::colOfDisplayIndex(k)];
        if (text == "X")
            path.insert(k);
        else if (!text.empty() && std::all_of(text.begin(), text.end(), ::isdigit)) {
            const auto n = static_cast<std::size_t>(std::stoi(text));
            fronts.resize(std::max(fronts.size(), n));
            fronts[n - 1].insert(k);
        }
    }
    // The path, from the start on, and each of its cells in the front of its number.
    EXPECT_EQ(static_cast<int>(record.path.size()), outcome.pathCells) << seed;
    EXPECT_EQ(Front(record.path.begin(), record.path.end()), path) << seed;
    const int start = maze::displayIndex(marked.StartRow, marked.StartCol);
    const int finish = maze::displayIndex(marked.FinRow, marked.FinCol);
    for (std::size_t i = 0; i < record.path.size(); ++i) {
        EXPECT_TRUE(touch(record.path[i], i == 0 ? start : record.path[i - 1])) << seed << " " << i;
        if (fronts.size() <= i)
            fronts.resize(i + 1);
        fronts[i].insert(record.path[i]);
    }
    if (!record.path.empty()) {
        EXPECT_TRUE(touch(record.path.back(), finish)) << seed;
    }

    EXPECT_EQ(record.frontCount(), static_cast<int>(fronts.size())) << seed;
    for (int k = 1; k <= std::min(record.frontCount(), static_cast<int>(fronts.size())); ++k) {
        const auto front = record.front(k);
        EXPECT_TRUE(std::is_sorted(front.begin(), front.end())) << seed << " front " << k;
        EXPECT_EQ(Front(front.begin(), front.end()), fronts[static_cast<std::size_t>(k - 1)])
            << seed << " front " << k;
    }
    // The grid is the same as without a record.
    maze::LabState plain = marked;
    EXPECT_EQ(maze::Solve(plain), outcome) << seed;
    EXPECT_EQ(plain, state) << seed;
    return record.frontCount();
}

TEST(WaveRecord, FrontsHoldExactlyTheCellsOfTheirNumberOnGeneratedMazes) {
    maze::LabState state;
    int found = 0, unsolved = 0, longest = 0;
    for (std::uint32_t seed = 1; seed < 400; seed += 2) {
        maze::CreateLab(state, seed);
        ASSERT_TRUE(maze::CreateStarFin(state, seed + 1));
        longest = std::max(longest, checkRecord(state, seed));
        maze::LabState solved = state;
        (maze::WorkLab(solved) == maze::SolveResult::Found ? found : unsolved) += 1;
    }
    EXPECT_GT(found, 50);
    EXPECT_GT(unsolved, 50);
    EXPECT_GT(longest, 60);
}

// The finish reached on pass 3 of an open room: front 4 is the part written before the stop.
TEST(WaveRecord, LastFrontIsThePartWrittenBeforeThePassStopped) {
    const maze::LabState room = fixtures::openRoom();
    EXPECT_EQ(checkRecord(room, 0), 4);
    maze::LabState state = room;
    maze::WaveRecord record;
    ASSERT_EQ(maze::Solve(state, &record).pathCells, 3);
    EXPECT_EQ(record.front(1).size(), 4u);
    EXPECT_LT(record.front(4).size(), 16u) << "a whole fourth front would hold 16 cells";
}

TEST(WaveRecord, HoldsNothingWhereNoWaveRuns) {
    const struct {
        const char* what;
        std::vector<std::string> picture;
    } cases[] = {
        {"marks touching", {"#####", "#SF..", "#####"}},
        {"start walled in", {"#####", "##S#.", "#####", "###F#"}},
    };
    for (const auto& c : cases) {
        maze::LabState state = fixtures::fromPicture(c.picture);
        maze::WaveRecord record;
        record.path.push_back(7); // an earlier solve's, to be cleared
        (void)maze::Solve(state, &record);
        EXPECT_EQ(record.frontCount(), 0) << c.what;
        EXPECT_TRUE(record.cells.empty() && record.path.empty()) << c.what;
    }
}

} // namespace
