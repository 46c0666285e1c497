#pragma once

// What entering each floor cell costs, for the searches that weigh (Dijkstra): 1 to 9 by
// display index, 1 for every cell not given a cost. A maze of one's own may give its floor cells
// costs (the step cost=ROW:COL:K, the editor's digit keys, maze files and codes); walls, " "
// cells and the marks always cost 1, so that a cost is only ever where it counts. Lee's wave and
// the queue count cells and never read them.

#include "grid.h"

#include <array>
#include <cstdint>

namespace maze {

using CellWeights = std::array<std::uint8_t, CellCount>;
inline constexpr int LeastWeight = 1;
inline constexpr int MostWeight = 9;

constexpr CellWeights evenWeights() {
    CellWeights weights{};
    weights.fill(LeastWeight);
    return weights;
}

// Whether any cell costs more than 1.
constexpr bool weighs(const CellWeights& weights) {
    for (const std::uint8_t w : weights)
        if (w != LeastWeight)
            return true;
    return false;
}

// A cost may stand on a floor cell (a solve's numbers and path count as floor), not on a wall,
// a " " cell or a mark.
constexpr bool mayCost(CellCode c) {
    return cell::isFloor(c);
}

// Every cost on a cell that may not hold one taken back to 1: after a wall drawn, a mark put, a
// maze loaded.
inline void dropStrayWeights(const MazeGrid& grid, CellWeights& weights) {
    grid.forEachCell([&](int row, int col, CellCode c) {
        if (!mayCost(c))
            weights[static_cast<std::size_t>(displayIndex(row, col))] = LeastWeight;
    });
}

} // namespace maze
