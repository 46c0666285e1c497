// Placement, as the rules say it: the old marks go, then "S" and "F" on random empty interior
// cells.

#include "rules.h"

#include <random>

namespace maze::rules {

void CreateStarFin(Maze& m, std::uint32_t seed) {
    std::mt19937 LabRandom(seed);
    auto& g = m.cells;
    if (g[m.StartRow][m.StartCol] == "S")
        g[m.StartRow][m.StartCol] = "";
    if (g[m.FinRow][m.FinCol] == "F")
        g[m.FinRow][m.FinCol] = "";
    // Row, then column, Random(H − 1) and Random(W − 1) (each Random(49) on 50 × 50), until an
    // empty interior cell comes up: first for the start, then for the finish.
    const auto rows = static_cast<std::uint32_t>(m.Height - 1);
    const auto cols = static_cast<std::uint32_t>(m.Width - 1);
    int placed = 0;
    do {
        const int row = static_cast<int>(Random(LabRandom(), rows));
        const int col = static_cast<int>(Random(LabRandom(), cols));
        if (g[row][col] == "" && row > 0 && row < m.Height - 1 && col > 0 && col < m.Width - 1) {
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

} // namespace maze::rules
