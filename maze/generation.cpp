#include "fill_decisions.h"
#include "lab_random.h"
#include "operations.h"

#include <array>
#include <bit>
#include <cassert>
#include <climits>
#include <cstring>
#include <span>

namespace maze {

namespace {

constexpr int Last = GridSize - 1;
constexpr int InteriorSide = LastInterior - FirstInterior + 1;

// The walls of one row as bits, bit c for column c: the block pass tests five cells at a time.
using RowBits = std::uint64_t;
constexpr RowBits bit(int col) {
    return RowBits{1} << col;
}
constexpr RowBits InteriorColumns =
    ((RowBits{1} << (LastInterior + 1)) - 1) & ~((RowBits{1} << FirstInterior) - 1);
constexpr RowBits AllColumns = (RowBits{1} << GridSize) - 1;

RowBits wallsOf(const MazeGrid& grid, int row) {
    // Once a maze has been made the ring is closed, so the row is first tested as a whole, four
    // cells a word; the last word overlaps the one before it.
    const CellCode* line = &grid.data()[MazeGrid::index(row, 0)];
    static_assert(cell::Wall == -2 && GridSize % 4 != 0);
    constexpr std::uint64_t FourWalls = 0xfffe'fffe'fffe'fffe;
    std::uint64_t differs = 0;
    for (int col = 0; col <= GridSize - 4; col += 4) {
        std::uint64_t four;
        std::memcpy(&four, line + col, sizeof four);
        differs |= four ^ FourWalls;
    }
    std::uint64_t lastFour;
    std::memcpy(&lastFour, line + GridSize - 4, sizeof lastFour);
    if ((differs | (lastFour ^ FourWalls)) == 0)
        return AllColumns;
    RowBits walls = 0;
    for (int col = 0; col < GridSize; ++col)
        walls |= RowBits{line[col] == cell::Wall} << col;
    return walls;
}

// Where the neighbour lies that breaking a block opens, for each value of its Random(4).
constexpr std::array<int, 4> OpenedRow{1, 0, -1, 0};
constexpr std::array<int, 4> OpenedCol{0, 1, 0, -1};

// The cells of eight columns from their wall bits, to be copied eight at a time.
struct EightCells {
    CellCode cell[8];
};
constexpr std::array<EightCells, 256> eightCellsTable() {
    std::array<EightCells, 256> table{};
    for (int bits = 0; bits < 256; ++bits)
        for (int i = 0; i < 8; ++i)
            table[static_cast<std::size_t>(bits)].cell[i] =
                (bits >> i) & 1 ? cell::Wall : cell::Empty;
    return table;
}
constexpr std::array<EightCells, 256> EightCellsOf = eightCellsTable();

RowBits ringWallsOf(const MazeGrid& grid, int row) {
    return RowBits{grid.at(row, 0) == cell::Wall} | RowBits{grid.at(row, Last) == cell::Wall}
                                                        << Last;
}

} // namespace

namespace {

// Any size and wall share, cell by cell as the rules say it (maze/rules/create_lab.cpp): the
// interior's draws in display order, the block pass over the grid as it stands, the ring closed.
// Smaller mazes are few cells, so the plain loops cost them no more a cell than the batches
// below cost a 50 × 50 one.
void createAnyLab(LabState& state, std::uint32_t seed, int wallShare) {
    LabRandom random(seed);
    MazeGrid& grid = state.LabGrid;
    const int height = grid.height(), width = grid.width();
    const int lastRow = height - 2, lastCol = width - 2;
    const RowBits interior = ((RowBits{1} << (lastCol + 1)) - 1) & ~RowBits{1};
    const RowBits everyColumn = (RowBits{1} << width) - 1;
    // The walls as row bits, the ring as the maze before left it.
    std::array<RowBits, GridSize> walls{};
    const auto isWall = [&](int row, int col) { return RowBits{grid.at(row, col) == cell::Wall}; };
    for (const int row : {0, height - 1})
        for (int col = 0; col < width; ++col)
            walls[static_cast<std::size_t>(row)] |= isWall(row, col) << col;
    const RowBits edges = RowBits{1} | RowBits{1} << (width - 1);
    for (int row = FirstInterior; row <= lastRow; ++row)
        walls[static_cast<std::size_t>(row)] = isWall(row, 0) | isWall(row, width - 1)
                                                                    << (width - 1);

    // Random(500) < 5P holds exactly for the outputs below a bound: the draws, in display order,
    // are taken as batches and tested on the outputs alone. P = 0 walls nothing.
    const std::uint32_t below =
        wallShare == 0 ? 0
                       : LabRandom::outputsBelow(static_cast<std::uint32_t>(5 * wallShare), 500);
    int row = FirstInterior, col = FirstInterior;
    for (int left = (lastRow - FirstInterior + 1) * (lastCol - FirstInterior + 1); left > 0;) {
        const std::span<const std::uint32_t> batch = random.nextBatch(left);
        left -= static_cast<int>(batch.size());
        for (const std::uint32_t u : batch) {
            walls[static_cast<std::size_t>(row)] |= RowBits{u < below} << col;
            if (++col > lastCol)
                col = FirstInterior, ++row;
        }
    }

    // Break every solid block in scan order, each candidate tested again on the walls as they
    // stand when its turn comes (as the 50 × 50 pass below does).
    std::array<RowBits, GridSize> blocks{};
    for (int r = FirstInterior; r <= lastRow; ++r) {
        const auto at = static_cast<std::size_t>(r);
        RowBits candidates = walls[at] & walls[at - 1] & walls[at + 1] & (walls[at] << 1) &
                             (walls[at] >> 1) & interior;
        while (candidates) {
            const int c = std::countr_zero(candidates);
            candidates &= candidates - 1;
            const bool surrounded = (walls[at] >> (c - 1) & 0b111) == 0b111 &&
                                    (walls[at - 1] & bit(c)) && (walls[at + 1] & bit(c));
            if (!surrounded)
                continue;
            walls[at] &= ~bit(c);
            blocks[at] |= bit(c);
            const auto d = static_cast<std::size_t>(random.Random(4));
            walls[static_cast<std::size_t>(r + OpenedRow[d])] &= ~bit(c + OpenedCol[d]);
        }
    }

    // The ring closed, the cells written eight at a time from the wall bits, then the blocks.
    // A row's copies end at the eight cells that hold its last: past the maze lie walls of the
    // storage, which the bits above the row's width keep walls.
    walls[0] = walls[static_cast<std::size_t>(height - 1)] = everyColumn;
    const RowBits outside = ~everyColumn;
    for (int r = 0; r < height; ++r) {
        const auto at = static_cast<std::size_t>(r);
        RowBits rowWalls = walls[at] | edges | outside;
        CellCode* line = grid.data() + MazeGrid::index(r, 0);
        for (int c = 0; c < width; c += 8, rowWalls >>= 8)
            std::memcpy(line + c, &EightCellsOf[rowWalls & 0xff], sizeof(EightCells));
        for (RowBits rowBlocks = blocks[at]; rowBlocks; rowBlocks &= rowBlocks - 1)
            line[std::countr_zero(rowBlocks)] = cell::Block;
    }
}

} // namespace

void CreateLab(LabState& state, std::uint32_t seed, int wallShare) {
    if (state.LabGrid.size() != FullSize || wallShare != DefaultWallShare) {
        createAnyLab(state, seed, wallShare);
        return;
    }
    CreateLab(state, seed);
}

// The rules, readable: maze/rules/create_lab.cpp.
void CreateLab(LabState& state, std::uint32_t seed) {
    if (state.LabGrid.size() != FullSize) {
        createAnyLab(state, seed, DefaultWallShare);
        return;
    }
    LabRandom random(seed);
    MazeGrid& grid = state.LabGrid;

    // The ring as the previous generation left it: the block pass reads it before it is closed.
    // Every row of walls is set below before it is read, and a row of blocks only where
    // rowsWithBlocks says it has some: neither is cleared first.
    std::array<RowBits, GridSize> walls;
    std::array<RowBits, GridSize> blocks;
    walls[0] = wallsOf(grid, 0);
    walls[Last] = wallsOf(grid, Last);

    // Random fill, 2304 draws in display order, decided a batch at a time. A block of the
    // generator is 13 rows, so every batch is whole rows.
    static_assert(LabRandom::StateSize % InteriorSide == 0 && InteriorSide % 16 == 0);
    for (int row = FirstInterior; row <= LastInterior;) {
        const std::span<const std::uint32_t> batch =
            random.nextBatch((LastInterior + 1 - row) * InteriorSide);
        assert(batch.size() % InteriorSide == 0);
        for (std::size_t done = 0; done < batch.size(); done += InteriorSide, ++row) {
            RowBits rowWalls = ringWallsOf(grid, row);
            for (int col = 0; col < InteriorSide; col += 16)
                rowWalls |= fill::wallBitsOf16(batch.data() + done + col) << (FirstInterior + col);
            walls[row] = rowWalls;
        }
    }

    // Break every solid block, in scan order. A cell surrounded by walls when the pass begins
    // may stop being so by the time its turn comes (a neighbour became a block, or was opened),
    // so each candidate is tested again on the walls as they stand then. Breaking only removes
    // walls, so no cell becomes a candidate later: the candidates of all rows are found first,
    // and the rows without any, most of them, are not visited at all (each visit ended in a
    // loop whose end the processor could not predict).
    static_assert(GridSize <= 64, "a row of the field is one word, and so is the set of rows");
    std::array<RowBits, GridSize> candidatesOf;
    std::uint64_t rowsWithCandidates = 0;
    for (int row = FirstInterior; row <= LastInterior; ++row) {
        candidatesOf[row] = walls[row] & walls[row - 1] & walls[row + 1] & (walls[row] << 1) &
                            (walls[row] >> 1) & InteriorColumns;
        rowsWithCandidates |= std::uint64_t{candidatesOf[row] != 0} << row;
    }
    std::uint64_t rowsWithBlocks = 0;
    for (; rowsWithCandidates; rowsWithCandidates &= rowsWithCandidates - 1) {
        const int row = std::countr_zero(rowsWithCandidates);
        RowBits candidates = candidatesOf[row];
        RowBits rowBlocks = 0;
        while (candidates) {
            const int col = std::countr_zero(candidates);
            candidates &= candidates - 1;
            const RowBits around = walls[row] >> (col - 1);
            const bool surrounded = (around & 0b111) == 0b111 && (walls[row - 1] & bit(col)) &&
                                    (walls[row + 1] & bit(col));
            if (!surrounded)
                continue;
            walls[row] &= ~bit(col);
            rowBlocks |= bit(col);
            // Random(4) opens below, right, above or left; looked up, as the draw is a coin
            // toss no branch could predict.
            const auto d = static_cast<std::size_t>(random.Random(4));
            walls[static_cast<std::size_t>(row + OpenedRow[d])] &= ~bit(col + OpenedCol[d]);
        }
        blocks[row] = rowBlocks;
        rowsWithBlocks |= std::uint64_t{rowBlocks != 0} << row;
    }

    // Close the ring and write the cells, eight at a time from the wall bits, then the few
    // blocks. Each row's copies run six cells past column 49: the frame's two walls, and four
    // cells of the next row that its own copies write again (below the last row, frame walls).
    walls[0] = walls[Last] = AllColumns;
    constexpr RowBits PastTheRow = RowBits{0x3f} << GridSize;
    CellCode* cells = grid.data();
    for (int row = 0; row < GridSize; ++row) {
        RowBits rowWalls = walls[row] | bit(0) | bit(Last) | PastTheRow;
        CellCode* line = cells + MazeGrid::index(row, 0);
        for (int col = 0; col < GridSize + 6; col += 8, rowWalls >>= 8)
            std::memcpy(line + col, &EightCellsOf[rowWalls & 0xff], sizeof(EightCells));
    }
    for (; rowsWithBlocks; rowsWithBlocks &= rowsWithBlocks - 1) {
        const int row = std::countr_zero(rowsWithBlocks);
        for (RowBits rowBlocks = blocks[row]; rowBlocks; rowBlocks &= rowBlocks - 1)
            cells[MazeGrid::index(row, std::countr_zero(rowBlocks))] = cell::Block;
    }
}

} // namespace maze
