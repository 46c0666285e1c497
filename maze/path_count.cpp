#include "path_count.h"

#include <array>
#include <limits>
#include <utility>

namespace maze {

namespace {

// A sum that stays at the largest count instead of wrapping round: all ones where it overflowed.
std::uint64_t saturatingSum(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t sum = a + b;
    return sum | (std::uint64_t{0} - static_cast<std::uint64_t>(sum < a));
}

} // namespace

// A breadth-first wave over the storage (its frame of walls keeps every neighbour inside), cell
// by cell in the order they are reached: each cell reached takes the sum of the paths of the
// cells one nearer that touch it. The finish is reached, not passed through. The neighbours are
// looked at without branches: on a random maze a branch per neighbour guesses wrong half the
// time, and that cost three times the whole count.
std::uint64_t countShortestPaths(const LabState& state) {
    const MazeGrid& grid = state.LabGrid;
    const CellCode* cells = grid.data();
    const int start = MazeGrid::index(state.StartRow, state.StartCol);
    const int finish = MazeGrid::index(state.FinRow, state.FinCol);
    constexpr int Steps[] = {MazeGrid::Down, MazeGrid::Up, MazeGrid::Right, MazeGrid::Left};

    // Floor to pass through, a byte a cell; the finish is open too, but is never left.
    std::array<std::uint8_t, MazeGrid::StorageSize> open;
    std::array<std::uint8_t, MazeGrid::StorageSize> onward;
    for (int i = 0; i < MazeGrid::StorageSize; ++i) {
        const CellCode c = cells[i];
        onward[static_cast<std::size_t>(i)] = cell::isFloor(c);
    }
    open = onward;
    open[static_cast<std::size_t>(finish)] = 1;
    onward[static_cast<std::size_t>(finish)] = 0;

    // Distances of 16 bits (the field has fewer cells), none yet as the largest; a cell's count
    // is set when it is first reached, so the counts need no clearing.
    constexpr std::uint16_t Unreached = 0xffff;
    std::array<std::uint16_t, MazeGrid::StorageSize> distance;
    distance.fill(Unreached);
    std::array<std::uint64_t, MazeGrid::StorageSize> paths;
    std::array<std::int16_t, MazeGrid::StorageSize + 4> queue;
    int head = 0, tail = 0;
    distance[static_cast<std::size_t>(start)] = 0;
    paths[static_cast<std::size_t>(start)] = 1;
    paths[static_cast<std::size_t>(finish)] = 0;
    open[static_cast<std::size_t>(start)] = 0;
    queue[static_cast<std::size_t>(tail++)] = static_cast<std::int16_t>(start);
    while (head < tail) {
        const int at = queue[static_cast<std::size_t>(head++)];
        const auto here = static_cast<std::size_t>(at);
        if (distance[here] >= distance[static_cast<std::size_t>(finish)])
            break; // every path to the finish is counted: the cells beyond are farther
        const auto further = static_cast<std::uint16_t>(distance[here] + 1);
        const std::uint64_t mine = paths[here];
        for (const int step : Steps) {
            const auto there = static_cast<std::size_t>(at + step);
            // Reached now: open and not reached before. One nearer than it: counted with it.
            const bool reached = open[there] != 0;
            open[there] = 0;
            const std::uint16_t was = distance[there];
            distance[there] = reached ? further : was;
            const std::uint64_t before = reached ? 0 : paths[there];
            const bool counts = distance[there] == further;
            paths[there] = saturatingSum(before, counts ? mine : 0);
            queue[static_cast<std::size_t>(tail)] = static_cast<std::int16_t>(at + step);
            tail += reached && onward[there];
        }
    }
    return distance[static_cast<std::size_t>(finish)] == Unreached
               ? 0
               : paths[static_cast<std::size_t>(finish)];
}

namespace {

// Steps from `from` to every cell through floor, -1 where it cannot be reached. The other mark
// is reached but not passed through.
std::array<int, CellCount> distancesFrom(const MazeGrid& grid, int from) {
    std::array<int, CellCount> distance;
    distance.fill(-1);
    std::array<int, CellCount> queue{};
    int head = 0, tail = 0;
    distance[static_cast<std::size_t>(from)] = 0;
    queue[static_cast<std::size_t>(tail++)] = from;
    while (head < tail) {
        const int k = queue[static_cast<std::size_t>(head++)];
        const int row = rowOfDisplayIndex(k), col = colOfDisplayIndex(k);
        if (k != from && !cell::isFloor(grid.at(row, col)))
            continue; // the other mark: reached, not passed
        for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (!MazeGrid::contains(row + dr, col + dc))
                continue;
            const CellCode c = grid.at(row + dr, col + dc);
            const int next = displayIndex(row + dr, col + dc);
            if (distance[static_cast<std::size_t>(next)] >= 0 ||
                !(cell::isFloor(c) || c == cell::Start || c == cell::Finish))
                continue;
            distance[static_cast<std::size_t>(next)] = distance[static_cast<std::size_t>(k)] + 1;
            queue[static_cast<std::size_t>(tail++)] = next;
        }
    }
    return distance;
}

} // namespace

std::bitset<CellCount> shortestPathCells(const LabState& state) {
    std::bitset<CellCount> on;
    const int start = displayIndex(state.StartRow, state.StartCol);
    const int finish = displayIndex(state.FinRow, state.FinCol);
    const auto fromStart = distancesFrom(state.LabGrid, start);
    const auto fromFinish = distancesFrom(state.LabGrid, finish);
    const int length = fromStart[static_cast<std::size_t>(finish)];
    if (length < 0)
        return on;
    for (int k = 0; k < CellCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        on[i] = k != start && k != finish && fromStart[i] >= 0 && fromFinish[i] >= 0 &&
                cell::isFloor(state.LabGrid.at(rowOfDisplayIndex(k), colOfDisplayIndex(k))) &&
                fromStart[i] + fromFinish[i] == length;
    }
    return on;
}

} // namespace maze
