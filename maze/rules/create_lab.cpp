// Generation, as the rules say it: fill, break the solid blocks, close the ring.

#include "rules.h"

#include <random>

namespace maze::rules {

std::uint32_t Random(std::uint32_t output, std::uint32_t n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(output) * n) >> 32);
}

void CreateLab(Maze& m, std::uint32_t seed, int wallShare) {
    std::mt19937 LabRandom(seed);
    auto& g = m.cells;
    const int lastRow = m.Height - 2, lastCol = m.Width - 2;      // 48 and 48 on 50 × 50
    const auto walls = static_cast<std::uint32_t>(5 * wallShare); // 195 of 500 at 39 %
    // 1. Every interior cell, in display order: a wall at a chance of 195 in 500, else floor.
    for (int row = 1; row <= lastRow; ++row)
        for (int col = 1; col <= lastCol; ++col)
            g[row][col] = Random(LabRandom(), 500) < walls ? "#" : "";
    // 2. Every wall whose four neighbours are walls, in display order, as the grid stands when
    // its turn comes (the ring as the maze before left it): it becomes " ", and Random(4)
    // opens one neighbour: 0 below, 1 right, 2 above, 3 left.
    for (int row = 1; row <= lastRow; ++row) {
        for (int col = 1; col <= lastCol; ++col) {
            if (g[row][col] == "#" && g[row - 1][col] == "#" && g[row + 1][col] == "#" &&
                g[row][col - 1] == "#" && g[row][col + 1] == "#") {
                g[row][col] = " ";
                switch (Random(LabRandom(), 4)) {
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
    // 3. The ring: walls all along the edge.
    for (int col = 0; col < m.Width; ++col) {
        g[0][col] = "#";
        g[m.Height - 1][col] = "#";
    }
    for (int row = 0; row < m.Height; ++row) {
        g[row][0] = "#";
        g[row][m.Width - 1] = "#";
    }
}

} // namespace maze::rules
