#include "perfect_maze.h"

#include "lab_random.h"

#include <array>
#include <bitset>
#include <cstddef>

namespace maze {

namespace {

constexpr int MostRooms = PerfectRoomsPerSide;
// Below, right, above, left: the order in which the ways out of a room are counted.
constexpr std::array<std::array<int, 2>, 4> Ways{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

} // namespace

void CreatePerfectLab(LabState& state, std::uint32_t seed) {
    MazeGrid& grid = state.LabGrid;
    grid.forEachCell([&](int row, int col, CellCode) { grid.set(row, col, cell::Wall); });
    LabRandom random(seed);
    // Rooms by (room row, room column); the cell of room (r, c) is (2r + 1, 2c + 1), as many as
    // fit inside the ring (24 × 24 on 50 × 50).
    const int RoomRows = (grid.height() - 2) / 2;
    const int Rooms = (grid.width() - 2) / 2; // a row of rooms
    std::bitset<MostRooms * MostRooms> reached;
    std::array<int, MostRooms * MostRooms> path{}; // the rooms from the first to the one carving on
    int depth = 0;
    path[0] = 0;
    reached[0] = true;
    grid.set(1, 1, cell::Empty);
    while (depth >= 0) {
        const int room = path[static_cast<std::size_t>(depth)];
        const int r = room / Rooms, c = room % Rooms;
        std::array<int, 4> open{};
        std::uint32_t ways = 0;
        for (int w = 0; w < 4; ++w) {
            const int nr = r + Ways[static_cast<std::size_t>(w)][0];
            const int nc = c + Ways[static_cast<std::size_t>(w)][1];
            if (nr >= 0 && nr < RoomRows && nc >= 0 && nc < Rooms &&
                !reached[static_cast<std::size_t>(nr * Rooms + nc)])
                open[ways++] = w;
        }
        if (ways == 0) {
            --depth;
            continue;
        }
        const auto& way = Ways[static_cast<std::size_t>(open[random.Random(ways)])];
        const int nr = r + way[0], nc = c + way[1];
        grid.set(2 * r + 1 + way[0], 2 * c + 1 + way[1], cell::Empty);
        grid.set(2 * nr + 1, 2 * nc + 1, cell::Empty);
        reached[static_cast<std::size_t>(nr * Rooms + nc)] = true;
        path[static_cast<std::size_t>(++depth)] = nr * Rooms + nc;
    }
}

} // namespace maze
