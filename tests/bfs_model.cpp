/*
 * Works out from a grid alone what a solve of it must find, and checks solved or generated grids.
 * expect, deadEnds and shortestPaths read the state before the solve; the result of expect is then
 * handed to checkPath with the states before and after. The two checks answer with a text, empty
 * when they find nothing wrong. No state is kept between calls, and the bounds are fixed at 50
 * rows and 50 columns.
 */
#include "bfs_model.h"

#include <array>
#include <deque>
#include <utility>
#include <vector>

namespace bfs_model {

namespace {

constexpr std::pair<int, int> Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool inside(int row, int col) {
    return row >= 0 && row < 50 && col >= 0 && col < 50;
}

// The start and finish marks are not floor, so a search never walks through them and has to look
// for the finish separately.
bool isFloor(maze::CellCode c) {
    return c == maze::cell::Empty || c == maze::cell::Path || maze::cell::isWave(c);
}

// A cell does not touch itself, nor its diagonal neighbours, so checkPath may compare a cell with
// the whole path, itself included.
bool touches(int row, int col, int otherRow, int otherCol) {
    return (row == otherRow && (col - otherCol == 1 || otherCol - col == 1)) ||
           (col == otherCol && (row - otherRow == 1 || otherRow - row == 1));
}

std::string at(int row, int col) {
    return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

} // namespace

Expectation expect(const maze::LabState& before) {
    const maze::MazeGrid& g = before.LabGrid;
    const int sr = before.StartRow, sc = before.StartCol;
    // Marks side by side have no floor cell between them: pathCells is 0, and only the reachable
    // flag tells this from the result without a way.
    for (const auto& [dr, dc] : Steps)
        if (inside(sr + dr, sc + dc) && g.at(sr + dr, sc + dc) == maze::cell::Finish)
            return {true, 0};

    std::array<std::array<int, 50>, 50> distance{};
    for (auto& line : distance)
        line.fill(-1);
    std::deque<std::pair<int, int>> queue;
    for (const auto& [dr, dc] : Steps) {
        const int r = sr + dr, c = sc + dc;
        if (inside(r, c) && isFloor(g.at(r, c)) && distance[r][c] < 0) {
            distance[r][c] = 1;
            queue.emplace_back(r, c);
        }
    }
    while (!queue.empty()) {
        const auto [r, c] = queue.front();
        queue.pop_front();
        for (const auto& [dr, dc] : Steps) {
            const int nr = r + dr, nc = c + dc;
            if (!inside(nr, nc))
                continue;
            // Cells leave the queue in order of distance, so the first one found beside the finish
            // ends a shortest way. With the start at 1:1 and the finish at 1:4 on open floor, 1:2
            // gets 1 and 1:3 gets 2, and 2 is returned.
            if (g.at(nr, nc) == maze::cell::Finish)
                return {true, distance[r][c]};
            if (isFloor(g.at(nr, nc)) && distance[nr][nc] < 0) {
                distance[nr][nc] = distance[r][c] + 1;
                queue.emplace_back(nr, nc);
            }
        }
    }
    return {false, 0};
}

int deadEnds(const maze::LabState& before) {
    const maze::MazeGrid& g = before.LabGrid;
    int ends = 0;
    // The ring is left out, so the four neighbours looked up below lie within 0 to 49 and need no
    // bounds test.
    for (int r = 1; r < 49; ++r)
        for (int c = 1; c < 49; ++c) {
            if (!isFloor(g.at(r, c)))
                continue;
            int ways = 0;
            for (const auto& [dr, dc] : Steps) {
                const maze::CellCode n = g.at(r + dr, c + dc);
                ways += isFloor(n) || n == maze::cell::Start || n == maze::cell::Finish;
            }
            // Adds 1 for exactly one way out; a floor cell closed in on all four sides has 0 and
            // is not counted.
            ends += ways == 1;
        }
    return ends;
}

std::uint64_t shortestPaths(const maze::LabState& before) {
    const maze::MazeGrid& g = before.LabGrid;
    const int sr = before.StartRow, sc = before.StartCol;
    for (const auto& [dr, dc] : Steps)
        if (inside(sr + dr, sc + dc) && g.at(sr + dr, sc + dc) == maze::cell::Finish)
            return 1;
    std::array<std::array<int, 50>, 50> distance{};
    std::array<std::array<std::uint64_t, 50>, 50> ways{};
    for (auto& line : distance)
        line.fill(-1);
    std::deque<std::pair<int, int>> queue;
    for (const auto& [dr, dc] : Steps) {
        const int r = sr + dr, c = sc + dc;
        if (inside(r, c) && isFloor(g.at(r, c))) {
            distance[r][c] = 1;
            ways[r][c] = 1;
            queue.emplace_back(r, c);
        }
    }
    int nearest = -1; // the layer that first touches the finish
    std::uint64_t count = 0;
    while (!queue.empty()) {
        const auto [r, c] = queue.front();
        queue.pop_front();
        // The rest of the finish's layer must still be taken, since each of its cells may add ways
        // of its own; a cell one layer further can only give longer ones.
        if (nearest >= 0 && distance[r][c] > nearest)
            break;
        for (const auto& [dr, dc] : Steps) {
            const int nr = r + dr, nc = c + dc;
            if (!inside(nr, nc))
                continue;
            if (g.at(nr, nc) == maze::cell::Finish) {
                nearest = distance[r][c];
                count += ways[r][c];
            } else if (isFloor(g.at(nr, nc)) && distance[nr][nc] < 0) {
                distance[nr][nc] = distance[r][c] + 1;
                queue.emplace_back(nr, nc);
            }
            // This also runs for a cell given its distance just above, so its first predecessor
            // and later ones all add their ways. A layer leaves the queue before the next, so a
            // cell's sum is complete when it is taken. With the start at 1:1 and the finish at 2:3
            // on open floor, 2:2 gets 1 + 1 and 1:3 gets 1: the count is 3.
            if (isFloor(g.at(nr, nc)) && distance[nr][nc] == distance[r][c] + 1)
                ways[nr][nc] += ways[r][c];
        }
    }
    return count;
}

std::string checkPath(const maze::LabState& before, const maze::LabState& after,
                      const Expectation& expected) {
    std::vector<std::pair<int, int>> path;
    std::string problem;
    after.LabGrid.forEachCell([&](int row, int col, maze::CellCode c) {
        const maze::CellCode was = before.LabGrid.at(row, col);
        if (c == maze::cell::Path) {
            path.emplace_back(row, col);
            if (!isFloor(was))
                problem = "path mark on a cell that was not floor at " + at(row, col);
        } else if (!isFloor(was) && c != was) {
            problem = "solving changed a cell that is not floor at " + at(row, col);
        }
    });
    if (!problem.empty())
        return problem;
    if (!expected.reachable)
        return path.empty() ? "" : "path marks although the finish cannot be reached";
    if (static_cast<int>(path.size()) != expected.pathCells)
        return std::to_string(path.size()) + " path cells, shortest is " +
               std::to_string(expected.pathCells);
    if (path.empty())
        return {};

    // The marks must form one chain of neighbours from the start's side to the finish's side.
    int ends = 0, nearStart = 0, nearFinish = 0;
    for (const auto& [r, c] : path) {
        int neighbours = 0;
        for (const auto& [r2, c2] : path)
            neighbours += touches(r, c, r2, c2);
        const bool byStart = touches(r, c, after.StartRow, after.StartCol);
        const bool byFinish = touches(r, c, after.FinRow, after.FinCol);
        nearStart += byStart;
        nearFinish += byFinish;
        if (path.size() == 1) {
            if (!byStart || !byFinish)
                return "the single path cell does not join start and finish";
        } else if (neighbours == 1) {
            ++ends;
        } else if (neighbours != 2) {
            return "path cell " + at(r, c) + " has " + std::to_string(neighbours) +
                   " path neighbours";
        }
    }
    // By now each cell has one or two path neighbours, so an unbroken chain has two ends; closed
    // loops alone would have none and two separate chains four.
    if (path.size() > 1 && ends != 2)
        return "the path cells do not form one chain";
    if (nearStart == 0 || nearFinish == 0)
        return "the path does not reach from the start to the finish";
    return {};
}

std::string checkGeneratedState(const maze::LabState& state, bool marked) {
    const maze::MazeGrid& g = state.LabGrid;
    int starts = 0, finishes = 0;
    std::string problem;
    g.forEachCell([&](int row, int col, maze::CellCode c) {
        if (maze::isRing(g, row, col)) {
            if (c != maze::cell::Wall)
                problem = "ring cell " + at(row, col) + " is not a wall";
            // Besides skipping the interior rules, this keeps the look at row + 1 and col + 1
            // below inside the grid.
            return;
        }
        starts += c == maze::cell::Start;
        finishes += c == maze::cell::Finish;
        const bool plain =
            c == maze::cell::Empty || c == maze::cell::Wall || c == maze::cell::Block;
        const bool mark = c == maze::cell::Start || c == maze::cell::Finish;
        if (!plain && !(marked && mark))
            problem = "unexpected " + maze::cellText(c) + " at " + at(row, col);
        // Looking down and right is enough: a pair side by side is met from its upper or left
        // cell.
        if (c == maze::cell::Block &&
            (g.at(row + 1, col) == maze::cell::Block || g.at(row, col + 1) == maze::cell::Block))
            problem = "two block cells side by side at " + at(row, col);
    });
    if (!problem.empty())
        return problem;
    if (marked) {
        if (starts != 1 || finishes != 1)
            return std::to_string(starts) + " starts and " + std::to_string(finishes) + " finishes";
        if (g.at(state.StartRow, state.StartCol) != maze::cell::Start ||
            g.at(state.FinRow, state.FinCol) != maze::cell::Finish)
            return "the positions do not point at the marks";
    } else if (starts + finishes != 0) {
        return "marks left over after generation";
    }
    return {};
}

} // namespace bfs_model
