#include "path_count.h"

#include <array>
#include <limits>

namespace maze {

namespace {

bool passable(CellCode c) {
    return c == cell::Empty || c == cell::Path || cell::isWave(c);
}

std::uint64_t saturatingSum(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

} // namespace

// A breadth-first wave over the storage (its frame of walls keeps every neighbour inside), layer
// by layer: each cell reached takes the sum of the paths of the cells of the layer before that
// touch it. The finish is reached, not passed through.
std::uint64_t countShortestPaths(const LabState& state) {
    const MazeGrid& grid = state.LabGrid;
    const CellCode* cells = grid.data();
    const int start = MazeGrid::index(state.StartRow, state.StartCol);
    const int finish = MazeGrid::index(state.FinRow, state.FinCol);
    constexpr int Steps[] = {MazeGrid::Down, MazeGrid::Up, MazeGrid::Right, MazeGrid::Left};

    std::array<int, MazeGrid::StorageSize> distance;
    distance.fill(-1);
    std::array<std::uint64_t, MazeGrid::StorageSize> paths{};
    std::array<int, MazeGrid::StorageSize> queue;
    int head = 0, tail = 0;
    distance[static_cast<std::size_t>(start)] = 0;
    paths[static_cast<std::size_t>(start)] = 1;
    queue[static_cast<std::size_t>(tail++)] = start;
    while (head < tail) {
        const int at = queue[static_cast<std::size_t>(head++)];
        const auto here = static_cast<std::size_t>(at);
        if (distance[static_cast<std::size_t>(finish)] >= 0 &&
            distance[here] >= distance[static_cast<std::size_t>(finish)])
            break; // every path to the finish is counted: the layers beyond are longer
        for (const int step : Steps) {
            const int next = at + step;
            const auto there = static_cast<std::size_t>(next);
            if (next != finish && !passable(cells[there]))
                continue;
            if (distance[there] < 0) {
                distance[there] = distance[here] + 1;
                if (next != finish)
                    queue[static_cast<std::size_t>(tail++)] = next;
            }
            if (distance[there] == distance[here] + 1)
                paths[there] = saturatingSum(paths[there], paths[here]);
        }
    }
    return paths[static_cast<std::size_t>(finish)];
}

} // namespace maze
