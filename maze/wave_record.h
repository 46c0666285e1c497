#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace maze {

// What one solve did, front by front, for showing the wave spread: front k holds the cells
// that received wave number k, the path cells among them, including the part of the last front
// written before the pass stopped at the finish. Cells are display indices (row × 50 + col),
// each front in display order. The solver fills it when given one.
struct WaveRecord {
    std::vector<std::uint16_t> cells;     // every front, one after another
    std::vector<std::uint32_t> frontEnds; // front k ends at cells[frontEnds[k - 1]]
    std::vector<std::uint16_t> path;      // the path from the start: path[i] carries i + 1

    // The highest wave number written: the last front.
    int frontCount() const { return static_cast<int>(frontEnds.size()); }
    // The cells of front k, 1 ≤ k ≤ frontCount().
    std::span<const std::uint16_t> front(int k) const {
        const std::uint32_t begin = k == 1 ? 0 : frontEnds[static_cast<std::size_t>(k - 2)];
        return {cells.data() + begin, frontEnds[static_cast<std::size_t>(k - 1)] - begin};
    }
    void clear() {
        cells.clear();
        frontEnds.clear();
        path.clear();
    }
};

} // namespace maze
