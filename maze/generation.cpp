#include "lab_random.h"
#include "operations.h"

#include <array>
#include <bit>

namespace maze {

namespace {

constexpr std::uint32_t WallChanceOutOf500 = 195;
constexpr int Last = GridSize - 1;

// The walls of one row as bits, bit c for column c: the block pass tests five cells at a time.
using RowBits = std::uint64_t;
constexpr RowBits bit(int col) {
    return RowBits{1} << col;
}
constexpr RowBits InteriorColumns =
    ((RowBits{1} << (LastInterior + 1)) - 1) & ~((RowBits{1} << FirstInterior) - 1);
constexpr RowBits AllColumns = (RowBits{1} << GridSize) - 1;

RowBits wallsOf(const MazeGrid& grid, int row) {
    RowBits walls = 0;
    for (int col = 0; col < GridSize; ++col)
        walls |= RowBits{grid.at(row, col) == cell::Wall} << col;
    return walls;
}

RowBits ringWallsOf(const MazeGrid& grid, int row) {
    return RowBits{grid.at(row, 0) == cell::Wall} | RowBits{grid.at(row, Last) == cell::Wall}
                                                        << Last;
}

} // namespace

void CreateLab(LabState& state, std::uint32_t seed) {
    LabRandom random(seed);
    MazeGrid& grid = state.LabGrid;

    // The ring as the previous generation left it: the block pass reads it before it is closed.
    std::array<RowBits, GridSize> walls{};
    std::array<RowBits, GridSize> blocks{};
    walls[0] = wallsOf(grid, 0);
    walls[Last] = wallsOf(grid, Last);

    // Random fill, 2304 draws in display order.
    for (int row = FirstInterior; row <= LastInterior; ++row) {
        RowBits rowWalls = ringWallsOf(grid, row);
        for (int col = FirstInterior; col <= LastInterior; ++col)
            rowWalls |= RowBits{random.Random(500) < WallChanceOutOf500} << col;
        walls[row] = rowWalls;
    }

    // Break every solid block, in scan order. A cell surrounded by walls when its row begins may
    // stop being so by the time its turn comes (its left neighbour became a block, or was
    // opened), so each candidate is tested again on the walls as they stand then. Breaking only
    // removes walls, so no cell becomes a candidate later.
    for (int row = FirstInterior; row <= LastInterior; ++row) {
        RowBits candidates = walls[row] & walls[row - 1] & walls[row + 1] & (walls[row] << 1) &
                             (walls[row] >> 1) & InteriorColumns;
        while (candidates) {
            const int col = std::countr_zero(candidates);
            candidates &= candidates - 1;
            const RowBits around = walls[row] >> (col - 1);
            const bool surrounded = (around & 0b111) == 0b111 && (walls[row - 1] & bit(col)) &&
                                    (walls[row + 1] & bit(col));
            if (!surrounded)
                continue;
            walls[row] &= ~bit(col);
            blocks[row] |= bit(col);
            switch (random.Random(4)) {
            case 0: // below
                walls[row + 1] &= ~bit(col);
                break;
            case 1: // right
                walls[row] &= ~bit(col + 1);
                break;
            case 2: // above
                walls[row - 1] &= ~bit(col);
                break;
            default: // left
                walls[row] &= ~bit(col - 1);
                break;
            }
        }
    }

    // Close the ring and write the cells. A cell is a wall or a block or neither, so its code
    // is Empty, one step down for a wall, two steps down for a block.
    static_assert(cell::Wall == cell::Empty - 1 && cell::Block == cell::Empty - 2);
    walls[0] = walls[Last] = AllColumns;
    for (int row = 0; row < GridSize; ++row) {
        RowBits rowWalls = walls[row] | bit(0) | bit(Last);
        RowBits rowBlocks = blocks[row];
        CellCode* line = grid.data() + MazeGrid::index(row, 0);
        for (int col = 0; col < GridSize; ++col, rowWalls >>= 1, rowBlocks >>= 1)
            line[col] = static_cast<CellCode>(cell::Empty - (rowWalls & 1) - 2 * (rowBlocks & 1));
    }
}

} // namespace maze
