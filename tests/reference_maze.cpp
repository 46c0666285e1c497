/*
 * Builds, marks and solves a maze whose cells are plain strings: "" is floor, "#" wall, " " a
 * closed-in block, digits a wave number and "X" the path. CreateLab comes first, then
 * CreateStarFin, then WorkLab, all changing the same Maze in place. Random draws and scan order
 * decide the resulting grid, so reordering either changes what a seed or a solve produces.
 * fromState and sameAs connect this form to the library's state.
 */
#include "reference_maze.h"

#include <random>

namespace reference {

namespace {

// Scales a 32-bit draw to 0..n-1 by keeping the high half of a 64-bit product: a draw of
// 2147483648 with n = 4 gives 2.
std::uint32_t draw(std::mt19937& engine, std::uint32_t n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(engine()) * n) >> 32);
}

bool isNumber(const std::string& text, int n) {
    return text == std::to_string(n);
}

} // namespace

void CreateLab(Maze& m, std::uint32_t seed) {
    std::mt19937 engine(seed);
    auto& g = m.cells;
    for (int row = 1; row <= 48; ++row)
        for (int col = 1; col <= 48; ++col)
            g[row][col] = draw(engine, 500) < 195 ? "#" : "";
    // A wall with walls on all four sides becomes " " and one drawn neighbour is opened. The
    // changes are made in place, so they affect the cells tested later. The outer ring is read as
    // it stood before the call: in a new Maze it is "", so no cell beside it can turn into a
    // block.
    for (int row = 1; row <= 48; ++row) {
        for (int col = 1; col <= 48; ++col) {
            if (g[row][col] == "#" && g[row - 1][col] == "#" && g[row + 1][col] == "#" &&
                g[row][col - 1] == "#" && g[row][col + 1] == "#") {
                g[row][col] = " ";
                switch (draw(engine, 4)) {
                case 0:
                    g[row + 1][col] = "";
                    break;
                case 1:
                    g[row][col + 1] = "";
                    break;
                case 2:
                    g[row - 1][col] = "";
                    break;
                case 3:
                    g[row][col - 1] = "";
                    break;
                }
            }
        }
    }
    // The ring is written last, which also closes any ring cell opened above.
    for (int i = 0; i <= 49; ++i) {
        g[0][i] = "#";
        g[49][i] = "#";
        g[i][0] = "#";
        g[i][49] = "#";
    }
}

void CreateStarFin(Maze& m, std::uint32_t seed) {
    std::mt19937 engine(seed);
    auto& g = m.cells;
    // The old mark is erased only if it is still there, as a new maze may have put something else
    // at that position.
    if (g[m.StartRow][m.StartCol] == "S")
        g[m.StartRow][m.StartCol] = "";
    if (g[m.FinRow][m.FinCol] == "F")
        g[m.FinRow][m.FinCol] = "";
    int placed = 0;
    // Row and column are both drawn on every try, even if the cell is then rejected. The first
    // accepted cell becomes "S" and is no longer "", so "F" cannot land on it. The loop ends only
    // if the grid has two empty inner cells.
    do {
        const int row = static_cast<int>(draw(engine, 49));
        const int col = static_cast<int>(draw(engine, 49));
        if (g[row][col] == "" && row > 0 && row < 49 && col > 0 && col < 49) {
            if (placed == 1) {
                g[row][col] = "F";
                m.FinRow = row;
                m.FinCol = col;
                placed = 2;
            } else if (placed == 0) {
                g[row][col] = "S";
                m.StartRow = row;
                m.StartCol = col;
                placed = 1;
            }
        }
    } while (placed != 2);
}

bool WorkLab(Maze& m) {
    auto& g = m.cells;
    // A solve starts from a grid without the numbers and marks of an earlier one.
    for (auto& line : g)
        for (auto& text : line)
            if (text == "X" ||
                (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos))
                text = "";

    const int sr = m.StartRow, sc = m.StartCol;
    // A finish beside the start needs no path, so no number is written.
    if (g[sr + 1][sc] == "F" || g[sr - 1][sc] == "F" || g[sr][sc + 1] == "F" ||
        g[sr][sc - 1] == "F")
        return true;

    bool seeded = false;
    for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (g[sr + dr][sc + dc] == "") {
            g[sr + dr][sc + dc] = "1";
            seeded = true;
        }
    }
    if (!seeded)
        return false;

    // n is the wave being spread. Numbers go only into "" cells, so a ring without "" keeps them
    // off the edge and the neighbour lookups inside the grid.
    int n = 1;
    bool found = false;
    while (!found) {
        bool progress = false;
        // Columns are the outer loop, and the pass stops at the first cell touching "F". Cells of
        // wave n later in that order do not spread, which shows in the numbers left behind.
        for (int col = 0; col <= 49 && !found; ++col) {
            for (int row = 0; row <= 49 && !found; ++row) {
                if (!isNumber(g[row][col], n))
                    continue;
                if (g[row + 1][col] == "F" || g[row - 1][col] == "F" || g[row][col + 1] == "F" ||
                    g[row][col - 1] == "F") {
                    found = true;
                    break;
                }
                const std::string next = std::to_string(n + 1);
                for (auto [dr, dc] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
                    if (g[row + dr][col + dc] == "") {
                        g[row + dr][col + dc] = next;
                        progress = true;
                    }
                }
            }
        }
        if (found)
            break;
        ++n;
        // Nothing new was numbered, so the finish is out of reach; the numbers stay in the grid.
        if (!progress)
            return false;
    }

    // Walks back from the placed finish, where n is the wave that touched it and so the path
    // length. The four tests share row, col and n, so one sweep can take several steps: from (7,
    // 7) with n = 3, it may go up to (6, 7), then left to (6, 6), leaving n = 1 for the next
    // sweep.
    int row = m.FinRow, col = m.FinCol;
    do {
        if (isNumber(g[row + 1][col], n)) {
            g[row + 1][col] = "X";
            --n;
            ++row;
        }
        if (isNumber(g[row - 1][col], n)) {
            g[row - 1][col] = "X";
            --n;
            --row;
        }
        if (isNumber(g[row][col + 1], n)) {
            g[row][col + 1] = "X";
            --n;
            ++col;
        }
        if (isNumber(g[row][col - 1], n)) {
            g[row][col - 1] = "X";
            --n;
            --col;
        }
    } while (n != 0);
    return true;
}

Maze fromState(const maze::LabState& state) {
    Maze m;
    for (int row = 0; row < Size; ++row)
        for (int col = 0; col < Size; ++col)
            m.cells[row][col] = state.LabGrid.text(row, col);
    m.StartRow = state.StartRow;
    m.StartCol = state.StartCol;
    m.FinRow = state.FinRow;
    m.FinCol = state.FinCol;
    return m;
}

// Reports the first differing cell in row order, and the mark positions only once all cells agree.
// firstDifference may be null and is left untouched on a match.
bool sameAs(const Maze& m, const maze::LabState& state, std::string* firstDifference) {
    auto differ = [&](const std::string& what) {
        if (firstDifference)
            *firstDifference = what;
        return false;
    };
    for (int row = 0; row < Size; ++row)
        for (int col = 0; col < Size; ++col)
            if (m.cells[row][col] != state.LabGrid.text(row, col))
                return differ("cell (" + std::to_string(row) + ", " + std::to_string(col) +
                              "): expected '" + m.cells[row][col] + "', got '" +
                              state.LabGrid.text(row, col) + "'");
    if (m.StartRow != state.StartRow || m.StartCol != state.StartCol || m.FinRow != state.FinRow ||
        m.FinCol != state.FinCol)
        return differ("mark positions differ");
    return true;
}

} // namespace reference
