// The wave solver and its trace, as the rules say them.

#include "rules.h"

namespace maze::rules {

namespace {

bool isNumber(const std::string& text, int n) {
    return text == std::to_string(n);
}

bool isAnyNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Below, above, right, left: the order of seeding's tests and of each sweep of the trace.
constexpr std::pair<int, int> Below{1, 0}, Above{-1, 0}, Right{0, 1}, Left{0, -1};

} // namespace

bool WorkLab(Maze& m, SolveLog* log) {
    auto& g = m.cells;
    const auto write = [&](int row, int col, std::string text) {
        if (log)
            log->writes.push_back({row, col, text});
        g[row][col] = std::move(text);
    };
    const auto test = [&](std::vector<SolveLog::Test>* tests, int row, int col,
                          const std::string& wanted) {
        const bool hit = g[row][col] == wanted;
        if (log)
            tests->push_back({row, col, wanted, hit, g[row][col]});
        return hit;
    };

    // 0. A solve starts from a grid without the numbers and marks of an earlier one.
    for (auto& line : g)
        for (auto& text : line)
            if (text == "X" || isAnyNumber(text))
                text = "";

    // 1. A finish beside the start is found at once.
    const int sr = m.StartRow, sc = m.StartCol;
    if (g[sr + 1][sc] == "F" || g[sr - 1][sc] == "F" || g[sr][sc + 1] == "F" ||
        g[sr][sc - 1] == "F") {
        if (log)
            log->finishBesideStart = true;
        return true;
    }

    // 2. Seeding: each floor neighbour of the start, below, above, right, left, gets 1.
    bool seeded = false;
    for (auto [dr, dc] : {Below, Above, Right, Left}) {
        if (test(log ? &log->seedTests : nullptr, sr + dr, sc + dc, "")) {
            write(sr + dr, sc + dc, "1");
            seeded = true;
        }
    }
    if (!seeded)
        return false;

    // 3. Pass n scans the grid down each column, from the left column to the right. A cell
    // holding n that touches "F" ends the flood; otherwise each of its floor neighbours, left,
    // below, right, above, gets n + 1. A pass that numbers nothing ends it without a way.
    int n = 1;
    bool found = false;
    while (!found) {
        bool progress = false;
        int numbered = 0;
        for (int col = 0; col < m.Width && !found; ++col) {
            for (int row = 0; row < m.Height && !found; ++row) {
                if (!isNumber(g[row][col], n))
                    continue;
                if (g[row + 1][col] == "F" || g[row - 1][col] == "F" || g[row][col + 1] == "F" ||
                    g[row][col - 1] == "F") {
                    if (log)
                        log->finishTestHit = {row, col};
                    found = true;
                    break;
                }
                const std::string next = std::to_string(n + 1);
                for (auto [dr, dc] : {Left, Below, Right, Above}) {
                    if (g[row + dr][col + dc] == "") {
                        write(row + dr, col + dc, next);
                        progress = true;
                        ++numbered;
                    }
                }
            }
        }
        if (found)
            break;
        if (log)
            log->passEnds.push_back({n, numbered});
        ++n;
        if (!progress)
            return false;
    }

    // 4. The trace: from the finish, sweep after sweep, test the neighbour below, above, right
    // and left of where it stands for the number n; on a hit, mark it "X", stand there, and look
    // for n - 1 with the next test. It ends when n reaches 0.
    int row = m.FinRow, col = m.FinCol;
    do {
        // A sweep that finds no neighbour holding n ends the trace: only a grid with several
        // "F" cells gets here, where the wave touched another "F" than the one traced from.
        const int sought = n;
        for (auto [dr, dc] : {Below, Above, Right, Left}) {
            if (test(log ? &log->traceTests : nullptr, row + dr, col + dc, std::to_string(n))) {
                write(row + dr, col + dc, "X");
                --n;
                row += dr;
                col += dc;
            }
        }
        if (n == sought)
            break;
    } while (n != 0);
    return true;
}

} // namespace maze::rules
