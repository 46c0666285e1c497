#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace maze {

inline constexpr int GridSize = 50;
inline constexpr int CellCount = GridSize * GridSize;

// One cell is a small code instead of a text. Wave numbers are stored as themselves (1, 2, …);
// every mark is negative. Nothing is ever stored as 0, so a test for "wave number 0", which
// the trace makes after its last step, can never match a cell.
using CellCode = std::int16_t;

namespace cell {
inline constexpr CellCode Empty = -1;  // ""  open floor
inline constexpr CellCode Wall = -2;   // "#"
inline constexpr CellCode Block = -3;  // " " centre of a broken wall block; looks blank, not floor
inline constexpr CellCode Start = -4;  // "S"
inline constexpr CellCode Finish = -5; // "F"
inline constexpr CellCode Path = -6;   // "X"
inline constexpr CellCode LowestMark = Path;
static_assert(Empty != 0 && Wall != 0 && Block != 0 && Start != 0 && Finish != 0 && Path != 0,
              "no cell ever holds wave number 0, which the trace seeks after its last step");

constexpr bool isWave(CellCode c) {
    return c > 0;
}

// Floor as a maze has it: empty, or holding a solve's number or path mark, which an edit or the
// next solve clears.
constexpr bool isFloor(CellCode c) {
    return c == Empty || c == Path || isWave(c);
}
} // namespace cell

// The text a cell holds: its mark's text (cell_kinds.h) or the decimal wave number.
std::string cellText(CellCode c);

// The 50 × 50 field, addressed as [row][col]. It is stored with one extra frame of walls all
// round, so that looking at a neighbour of any cell of the field never leaves the storage.
class MazeGrid {
  public:
    static constexpr int Stride = GridSize + 2;
    static constexpr int StorageSize = Stride * Stride;

    // Offsets between storage indices of neighbours.
    static constexpr int Down = Stride;
    static constexpr int Up = -Stride;
    static constexpr int Right = 1;
    static constexpr int Left = -1;

    MazeGrid();

    static constexpr bool contains(int row, int col) {
        return row >= 0 && row < GridSize && col >= 0 && col < GridSize;
    }
    static constexpr int index(int row, int col) { return (row + 1) * Stride + (col + 1); }
    static constexpr int rowOf(int index) { return index / Stride - 1; }
    static constexpr int colOf(int index) { return index % Stride - 1; }

    CellCode at(int row, int col) const { return cells_[index(row, col)]; }
    void set(int row, int col, CellCode c) { cells_[index(row, col)] = c; }
    std::string text(int row, int col) const { return cellText(at(row, col)); }

    // Cells of the field, one by one, in display order (row by row, left to right).
    template <typename Callback> void forEachCell(Callback&& callback) const {
        for (int row = 0; row < GridSize; ++row)
            for (int col = 0; col < GridSize; ++col)
                callback(row, col, at(row, col));
    }

    // Raw storage, frame included, for the operations' inner loops.
    CellCode* data() { return cells_.data(); }
    const CellCode* data() const { return cells_.data(); }

    friend bool operator==(const MazeGrid&, const MazeGrid&) = default;

  private:
    std::array<CellCode, StorageSize> cells_{};
};

// The whole maze state: the grid and where the start and finish marks were put.
struct LabState {
    MazeGrid LabGrid;
    std::int32_t StartRow = 0;
    std::int32_t StartCol = 0;
    std::int32_t FinRow = 0;
    std::int32_t FinCol = 0;

    friend bool operator==(const LabState&, const LabState&) = default;
};

// Display index k = row × 50 + col.
constexpr int displayIndex(int row, int col) {
    return row * GridSize + col;
}
constexpr int rowOfDisplayIndex(int k) {
    return k / GridSize;
}
constexpr int colOfDisplayIndex(int k) {
    return k % GridSize;
}

// How many cells of the field hold the code c.
inline int countCells(const MazeGrid& grid, CellCode c) {
    int count = 0;
    grid.forEachCell([&](int, int, CellCode here) { count += here == c; });
    return count;
}

// The interior: rows and columns 1 to 48. The ring is the rest of the field, its edge.
inline constexpr int FirstInterior = 1;
inline constexpr int LastInterior = GridSize - 2;

constexpr bool isInterior(int row, int col) {
    return row >= FirstInterior && row <= LastInterior && col >= FirstInterior &&
           col <= LastInterior;
}

constexpr bool isRing(int row, int col) {
    return MazeGrid::contains(row, col) && !isInterior(row, col);
}

// Walls all along the ring, as every generation leaves it. A grid with a closed ring stands in
// for one that has been generated before: the next generation reads the ring (and only the
// ring) of the one before.
void closeRing(MazeGrid& grid);

// Makes floor of a solve's wave numbers and path, which are no part of the maze.
void clearSolve(MazeGrid& grid);

} // namespace maze
