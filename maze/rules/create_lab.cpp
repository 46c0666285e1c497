// Generation, as the rules say it: fill, break the solid blocks, close the ring.

#include "rules.h"

#include <random>

namespace maze::rules {

std::uint32_t Random(std::uint32_t output, std::uint32_t n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(output) * n) >> 32);
}

void CreateLab(Maze& m, std::uint32_t seed) {
    std::mt19937 LabRandom(seed);
    auto& g = m.cells;
    // 1. Every interior cell, in display order: a wall at a chance of 195 in 500, else floor.
    for (int row = 1; row <= 48; ++row)
        for (int col = 1; col <= 48; ++col)
            g[row][col] = Random(LabRandom(), 500) < 195 ? "#" : "";
    // 2. Every wall whose four neighbours are walls, in display order, as the grid stands when
    // its turn comes (the ring as the maze before left it): it becomes " ", and Random(4)
    // opens one neighbour: 0 below, 1 right, 2 above, 3 left.
    for (int row = 1; row <= 48; ++row) {
        for (int col = 1; col <= 48; ++col) {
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
    for (int i = 0; i <= 49; ++i) {
        g[0][i] = "#";
        g[49][i] = "#";
        g[i][0] = "#";
        g[i][49] = "#";
    }
}

} // namespace maze::rules
