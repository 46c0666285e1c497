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

    // Distances of 16 bits (the field has fewer cells), none yet as the largest; a cell's count
    // is set when it is first reached, so the counts need no clearing.
    constexpr std::uint16_t Unreached = 0xffff;
    std::array<std::uint16_t, MazeGrid::StorageSize> distance;
    distance.fill(Unreached);
    std::array<std::uint64_t, MazeGrid::StorageSize> paths;
    std::array<std::int16_t, MazeGrid::StorageSize> queue;
    int head = 0, tail = 0;
    distance[static_cast<std::size_t>(start)] = 0;
    paths[static_cast<std::size_t>(start)] = 1;
    paths[static_cast<std::size_t>(finish)] = 0;
    queue[static_cast<std::size_t>(tail++)] = static_cast<std::int16_t>(start);
    while (head < tail) {
        const int at = queue[static_cast<std::size_t>(head++)];
        const auto here = static_cast<std::size_t>(at);
        if (distance[here] >= distance[static_cast<std::size_t>(finish)])
            break; // every path to the finish is counted: the layers beyond are longer
        const auto further = static_cast<std::uint16_t>(distance[here] + 1);
        for (const int step : Steps) {
            const int next = at + step;
            const auto there = static_cast<std::size_t>(next);
            if (next != finish && !passable(cells[there]))
                continue;
            if (distance[there] == Unreached) {
                distance[there] = further;
                paths[there] = 0;
                if (next != finish)
                    queue[static_cast<std::size_t>(tail++)] = static_cast<std::int16_t>(next);
            }
            if (distance[there] == further)
                paths[there] = saturatingSum(paths[there], paths[here]);
        }
    }
    return distance[static_cast<std::size_t>(finish)] == Unreached
               ? 0
               : paths[static_cast<std::size_t>(finish)];
}

} // namespace maze
