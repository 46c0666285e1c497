// Lee's relatives: on generated mazes against the independent breadth-first model and against a
// second Dijkstra written here; on small fields worked by hand for Hadlock's detours, A*'s and
// Hadlock's few expansions and Soukup's longer way; the wave's codes traced back.

#include "bfs_model.h"
#include "fixtures.h"

#include <maze/operations.h>
#include <maze/relatives.h>
#include <maze/wave_view.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using maze::Algorithm;

maze::LabState generated(std::uint32_t seed) {
    maze::LabState state;
    maze::CreateLab(state, seed);
    maze::CreateStarFin(state, seed + 1);
    return state;
}

bool walkable(const maze::LabState& s, int k) {
    const maze::CellCode c = s.LabGrid.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k));
    return maze::cell::isFloor(c) || c == maze::cell::Finish || c == maze::cell::Start;
}

// Empty where `path` runs from S to F through neighbouring floor cells, each once.
std::string checkChain(const maze::LabState& s, const std::vector<int>& path) {
    if (path.empty() || path.front() != maze::displayIndex(s.StartRow, s.StartCol) ||
        path.back() != maze::displayIndex(s.FinRow, s.FinCol))
        return "does not run from S to F";
    std::set<int> seen;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!walkable(s, path[i]) || !seen.insert(path[i]).second)
            return "cell " + std::to_string(path[i]) + " is no floor or comes twice";
        if (i > 0 &&
            std::abs(maze::rowOfDisplayIndex(path[i]) - maze::rowOfDisplayIndex(path[i - 1])) +
                    std::abs(maze::colOfDisplayIndex(path[i]) -
                             maze::colOfDisplayIndex(path[i - 1])) !=
                1)
            return "cells " + std::to_string(path[i - 1]) + " and " + std::to_string(path[i]) +
                   " are no neighbours";
    }
    return {};
}

// A second Dijkstra: the cheapest cost from S to F by repeated relaxation over every cell
// (Bellman and Ford), F costing 1 to enter; -1 without a way.
int cheapestCost(const maze::LabState& s, const maze::CellWeights& w) {
    constexpr int Far = std::numeric_limits<int>::max() / 2;
    std::vector<int> cost(maze::CellCount, Far);
    const int start = maze::displayIndex(s.StartRow, s.StartCol);
    const int finish = maze::displayIndex(s.FinRow, s.FinCol);
    cost[static_cast<std::size_t>(start)] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int k = 0; k < maze::CellCount; ++k) {
            if (k == start || !walkable(s, k))
                continue;
            const int row = maze::rowOfDisplayIndex(k), col = maze::colOfDisplayIndex(k);
            int best = cost[static_cast<std::size_t>(k)];
            for (const auto& [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                if (!maze::MazeGrid::contains(row + dr, col + dc))
                    continue;
                const int from = maze::displayIndex(row + dr, col + dc);
                if (from == finish || !walkable(s, from))
                    continue;
                const int entered = k == finish ? 1 : w[static_cast<std::size_t>(k)];
                best = std::min(best, cost[static_cast<std::size_t>(from)] + entered);
            }
            if (best < cost[static_cast<std::size_t>(k)]) {
                cost[static_cast<std::size_t>(k)] = best;
                changed = true;
            }
        }
    }
    return cost[static_cast<std::size_t>(finish)] >= Far ? -1
                                                         : cost[static_cast<std::size_t>(finish)];
}

TEST(Relatives, NamesGoBothWays) {
    for (const Algorithm a : maze::Algorithms)
        EXPECT_EQ(maze::algorithmNamed(maze::algorithmName(a)), a);
    EXPECT_EQ(maze::algorithmNamed("Lee"), std::nullopt);
    EXPECT_EQ(maze::algorithmNamed(""), std::nullopt);
}

// Every algorithm on a few hundred generated mazes: found exactly where the model finds a way;
// a chain from S to F; the shortest ones as long as the model says; Soukup marked where longer;
// A* and Hadlock expanding no more than the queue; the queue's distances Lee's numbers.
TEST(Relatives, EachAgreesWithTheModelOnGeneratedMazes) {
    const maze::CellWeights even = maze::evenWeights();
    int soukupLonger = 0, found = 0;
    for (std::uint32_t seed = 1; seed < 600; seed += 2) {
        SCOPED_TRACE("create=" + std::to_string(seed) + " place=" + std::to_string(seed + 1));
        const maze::LabState marked = generated(seed);
        const bfs_model::Expectation model = bfs_model::expect(marked);
        const std::vector<maze::SearchResult> all = maze::compare(maze::Algorithms, marked, even);
        ASSERT_EQ(all.size(), maze::Algorithms.size());
        const maze::SearchResult& queue = all[1];
        for (const maze::SearchResult& r : all) {
            SCOPED_TRACE(std::string(maze::algorithmName(r.algorithm)));
            if (r.algorithm == Algorithm::Soukup) {
                // Soukup may miss nothing the others find on these mazes, but may go round.
                EXPECT_EQ(r.found, model.reachable);
                if (r.found) {
                    EXPECT_GE(r.length, model.pathCells);
                    EXPECT_EQ(r.shortest, r.length == model.pathCells);
                    soukupLonger += r.length > model.pathCells;
                }
            } else {
                EXPECT_EQ(r.found, model.reachable);
                if (r.found) {
                    EXPECT_EQ(r.length, model.pathCells);
                    EXPECT_TRUE(r.shortest);
                }
            }
            if (r.found) {
                EXPECT_EQ(checkChain(marked, r.path), "");
                EXPECT_EQ(r.cost, r.length + 1); // no cell weighs more than 1
            } else {
                EXPECT_TRUE(r.path.empty());
            }
            EXPECT_EQ(r.bits, static_cast<std::int64_t>(r.bitsPerCell) * maze::CellCount);
            EXPECT_EQ(static_cast<int>(r.order.size()), r.visited);
            // Step by step, each cell labelled once; the last step holds them all.
            EXPECT_EQ(std::set<int>(r.order.begin(), r.order.end()).size(), r.order.size());
            if (!r.steps.empty()) {
                EXPECT_TRUE(std::is_sorted(r.steps.begin(), r.steps.end()));
                EXPECT_LE(r.steps.back(), static_cast<int>(r.order.size()));
            }
            for (const int k : r.order)
                EXPECT_TRUE(walkable(marked, k)) << k;
        }
        if (!model.reachable)
            continue;
        ++found;
        EXPECT_LE(all[4].expanded, queue.expanded) << "A*";
        EXPECT_LE(all[3].expanded, queue.expanded) << "Hadlock";
        EXPECT_EQ(all[3].length, std::abs(marked.StartRow - marked.FinRow) +
                                     std::abs(marked.StartCol - marked.FinCol) +
                                     2 * all[3].finishLabel - 1);
    }
    EXPECT_GT(found, 100);
    EXPECT_GT(soukupLonger, 0) << "no maze where Soukup goes round: the check is idle";
}

// The queue labels each cell with Lee's number, up to the front that reaches F.
TEST(Relatives, TheQueuesDistancesAreLeesNumbers) {
    for (const std::uint32_t seed : {5U, 13U, 1799U}) {
        maze::LabState solved = generated(seed);
        const maze::LabState marked = solved;
        maze::WaveRecord record;
        const maze::SolveOutcome outcome = maze::Solve(solved, &record);
        const maze::WaveView wave(std::move(record), outcome);
        const maze::SearchResult queue = maze::search(Algorithm::Bfs, marked, maze::evenWeights());
        ASSERT_TRUE(queue.found);
        // Along the queue's path the distances count up from 1 beside S, as Lee numbers them.
        for (std::size_t i = 1; i + 1 < queue.path.size(); ++i)
            EXPECT_EQ(wave.number(queue.path[i]), static_cast<int>(i)) << "seed " << seed;
        const maze::SearchResult lee = maze::search(Algorithm::Lee, marked, maze::evenWeights());
        EXPECT_EQ(
            lee.visited, maze::countCells(solved.LabGrid, maze::cell::Path) + [&] {
                int n = 0;
                solved.LabGrid.forEachCell(
                    [&](int, int, maze::CellCode c) { n += maze::cell::isWave(c); });
                return n;
            }());
        // Lee's path is the solve's own "X" cells.
        for (std::size_t i = 1; i + 1 < lee.path.size(); ++i)
            EXPECT_EQ(solved.LabGrid.at(maze::rowOfDisplayIndex(lee.path[i]),
                                        maze::colOfDisplayIndex(lee.path[i])),
                      maze::cell::Path);
        // Each pass reads all 2500 cells; the last stops where it touches F.
        EXPECT_GT(lee.scanned, static_cast<std::int64_t>(outcome.pathCells - 1) * 2500);
        EXPECT_LE(lee.scanned, static_cast<std::int64_t>(outcome.pathCells) * 2500);
    }
}

// Dijkstra over random weights: the least cost, as a second Dijkstra finds it; Lee and the queue
// count cells and pay what their path costs.
TEST(Relatives, DijkstraFindsTheLeastCost) {
    std::mt19937 draws(7);
    int dearer = 0;
    for (const std::uint32_t seed : {5U, 13U, 41U, 77U, 1799U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const maze::LabState marked = generated(seed);
        maze::CellWeights weights = maze::evenWeights();
        for (auto& w : weights)
            w = static_cast<std::uint8_t>(1 + draws() % maze::MostWeight);
        const std::vector<maze::SearchResult> all =
            maze::compare(maze::Algorithms, marked, weights);
        const int least = cheapestCost(marked, weights);
        const maze::SearchResult& cheapest = all[6];
        ASSERT_EQ(cheapest.found, least >= 0);
        if (least < 0)
            continue;
        EXPECT_EQ(cheapest.cost, least);
        EXPECT_EQ(cheapest.finishLabel, least);
        EXPECT_TRUE(cheapest.shortest);
        EXPECT_EQ(checkChain(marked, cheapest.path), "");
        for (const maze::SearchResult& r : all)
            if (r.found) {
                EXPECT_GE(r.cost, least) << maze::algorithmName(r.algorithm);
                dearer += r.cost > least;
            }
    }
    EXPECT_GT(dearer, 0) << "the weights never made a counting path dearer: the check is idle";
}

// Hand-worked fields.
TEST(Relatives, HandWorkedFieldsGiveTheTextbooksFigures) {
    const maze::CellWeights even = maze::evenWeights();
    // An open 5 × 5 interior, S and F at opposite corners: Lee numbers every cell before F;
    // Hadlock's way has no detour, and it expands only cells of detour 0: the way's own.
    const maze::LabState open = fixtures::fromPicture(
        {"#######", "#S....#", "#.....#", "#.....#", "#.....#", "#....F#", "#######"});
    const maze::SearchResult lee = maze::search(Algorithm::Lee, open, even);
    EXPECT_EQ(lee.visited, 23); // every floor cell but S and F is numbered before F is met
    EXPECT_EQ(lee.length, 7);
    const maze::SearchResult hadlock = maze::search(Algorithm::Hadlock, open, even);
    EXPECT_EQ(hadlock.finishLabel, 0);
    EXPECT_EQ(hadlock.length, 7);
    EXPECT_EQ(hadlock.expanded, 8); // S and the way's 7 cells
    const maze::SearchResult queue = maze::search(Algorithm::Bfs, open, even);
    EXPECT_GT(queue.expanded, hadlock.expanded);
    EXPECT_LE(maze::search(Algorithm::Bidirectional, open, even).visited, queue.visited);

    // A wall between S and F, open only at the bottom: three steps down are three detours, and
    // the way has Manhattan 2 + 2 × 3 − 1 = 7 cells.
    const maze::LabState detour = fixtures::fromPicture(
        {"#######", "#.S#F.#", "#..#..#", "#..#..#", "#.....#", "#.....#", "#######"});
    const maze::SearchResult around = maze::search(Algorithm::Hadlock, detour, even);
    EXPECT_EQ(around.finishLabel, 3);
    EXPECT_EQ(around.length, 7);
    EXPECT_TRUE(maze::compare(std::array{Algorithm::Hadlock}, detour, even)[0].shortest);

    // Soukup's line from S runs up and right into the wall beside F; its wave finds the row
    // below and the way goes round by two cells more than the shortest.
    const maze::LabState pocket = fixtures::fromPicture(
        {"#######", "#.#...#", "#...#.#", "#...#F#", "#.....#", "#S#...#", "#######"});
    const std::vector<maze::SearchResult> both =
        maze::compare(std::array{Algorithm::Soukup, Algorithm::Bfs}, pocket, even);
    EXPECT_EQ(both[1].length, 5);
    EXPECT_EQ(both[0].length, 7);
    EXPECT_FALSE(both[0].shortest);
    EXPECT_EQ(checkChain(pocket, both[0].path), "");

    // Marks side by side: every algorithm finds them at once, a way of no cells.
    const maze::LabState touching = fixtures::fromPicture({"####", "#SF#", "####"});
    for (const maze::SearchResult& r : maze::compare(maze::Algorithms, touching, even)) {
        EXPECT_TRUE(r.found) << maze::algorithmName(r.algorithm);
        EXPECT_EQ(r.length, 0) << maze::algorithmName(r.algorithm);
    }
    // S walled in: none finds a way.
    const maze::LabState shut = fixtures::fromPicture({"#####", "#S#F#", "#####"});
    for (const maze::SearchResult& r : maze::compare(maze::Algorithms, shut, even))
        EXPECT_FALSE(r.found) << maze::algorithmName(r.algorithm);
}

// Step by step on a corridor worked by hand (S, two cells, F): each relative's sentence and the
// line of its rules at work.
TEST(Relatives, EachStepIsSaidAndLightsItsRule) {
    const maze::LabState corridor = fixtures::fromPicture({"######", "#S..F#", "######"});
    const maze::CellWeights even = maze::evenWeights();
    const maze::SearchResult queue = maze::search(Algorithm::Bfs, corridor, even);
    ASSERT_EQ(queue.steps.size(), 3u);
    EXPECT_EQ(maze::relativeSentence(queue, 0),
              "Vor dem ersten Schritt: S kommt in die Warteschlange (Abstand 0).");
    EXPECT_EQ(maze::relativeSentence(queue, 1),
              "Die Warteschlange gibt Zeile 2, Spalte 2 mit Abstand 0 aus; 1 Nachbar erhält den "
              "Abstand 1 und kommt hinten an.");
    EXPECT_EQ(maze::relativeSentence(queue, 3),
              "Die Warteschlange gibt Zeile 2, Spalte 4 mit Abstand 2 aus; kein Nachbar ist neu. F "
              "ist erreicht.");
    EXPECT_EQ(maze::relativeSentence(queue, 4), "Fertig: der Weg hat 2 Felder.");
    EXPECT_EQ(maze::relativeRuleLine(queue, 0), 0);
    EXPECT_EQ(maze::relativeRuleLine(queue, 1), 2);
    EXPECT_EQ(maze::relativeRuleLine(queue, 3), 3);
    EXPECT_EQ(maze::relativeRules(Algorithm::Bfs)[2],
              "Jeder freie Nachbar ohne Abstand erhält Abstand + 1, merkt sich die Herkunft und "
              "kommt hinten an");

    const maze::SearchResult hadlock = maze::search(Algorithm::Hadlock, corridor, even);
    EXPECT_EQ(maze::relativeSentence(hadlock, 1),
              "Vorn aus der Doppelschlange: Zeile 2, Spalte 2 mit 0 Umwegen; 1 Nachbar erhält eine "
              "Umwegzahl.");
    EXPECT_EQ(maze::relativeSentence(hadlock, static_cast<int>(hadlock.steps.size()) + 1),
              "Fertig: der Weg hat 2 Felder, 0 Umwege.");
    const maze::SearchResult lee = maze::search(Algorithm::Lee, corridor, even);
    EXPECT_EQ(maze::relativeSentence(lee, 1), "Start: 1 Feld neben S erhält die 1.");
    EXPECT_EQ(maze::relativeRuleLine(lee, 1), 0);
    EXPECT_EQ(maze::relativeSentence(lee, 2), "Durchlauf 1: 1 Feld erhält die 2. F ist erreicht.");
    const maze::SearchResult soukup = maze::search(Algorithm::Soukup, corridor, even);
    EXPECT_EQ(maze::relativeSentence(soukup, 1), "Geradeaus nach Zeile 2, Spalte 3.");
    EXPECT_EQ(maze::relativeRuleLine(soukup, 1), 1);
    // A field without a way says so at the end.
    const maze::LabState shut = fixtures::fromPicture({"#####", "#S#F#", "#####"});
    const maze::SearchResult none = maze::search(Algorithm::AStar, shut, even);
    EXPECT_EQ(maze::relativeSentence(none, static_cast<int>(none.steps.size()) + 1),
              "Liste leer: kein Weg.");
    EXPECT_EQ(maze::relativeRuleLine(none, static_cast<int>(none.steps.size())), 4);
}

// The wave in fewer bits: the trace from the codes alone, mod 3 or Akers', marks the solve's own
// "X" cells; the figures of the memory as the textbooks give them.
TEST(Relatives, TheTraceFromTheCodesIsTheSolvesPath) {
    EXPECT_EQ(maze::waveCodeBits(maze::WaveCode::Full) * maze::CellCount, 30000);
    EXPECT_EQ(maze::waveCodeBits(maze::WaveCode::Mod3) * maze::CellCount, 7500);
    EXPECT_EQ(maze::waveCodeBits(maze::WaveCode::Akers) * maze::CellCount, 5000);
    const std::vector<int> akers{0, 0, 1, 1, 0, 0, 1, 1};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(maze::codeOf(maze::WaveCode::Akers, n), akers[static_cast<std::size_t>(n - 1)]);
    for (std::uint32_t seed = 1; seed < 200; seed += 2) {
        maze::LabState solved = generated(seed);
        maze::WaveRecord record;
        const maze::SolveOutcome outcome = maze::Solve(solved, &record);
        if (outcome.result != maze::SolveResult::Found)
            continue;
        const maze::WaveView wave(std::move(record), outcome);
        std::vector<int> numbers(maze::CellCount);
        for (int k = 0; k < maze::CellCount; ++k)
            numbers[static_cast<std::size_t>(k)] = wave.number(k);
        std::set<int> marked;
        solved.LabGrid.forEachCell([&](int row, int col, maze::CellCode c) {
            if (c == maze::cell::Path)
                marked.insert(maze::displayIndex(row, col));
        });
        for (const maze::WaveCode code :
             {maze::WaveCode::Full, maze::WaveCode::Mod3, maze::WaveCode::Akers}) {
            const std::vector<int> traced =
                maze::traceByCodes(solved, numbers, code, outcome.pathCells);
            EXPECT_EQ(std::set<int>(traced.begin(), traced.end()), marked)
                << "seed " << seed << ", code " << static_cast<int>(code);
            EXPECT_EQ(traced.size(), marked.size());
        }
    }
}

} // namespace
