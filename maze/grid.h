#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace maze {

// The field is at most 50 × 50, and 50 × 50 unless a maze is given another size.
inline constexpr int GridSize = 50;
inline constexpr int CellCount = GridSize * GridSize;

// A maze's size: W columns × H rows, each from 5 to 50. Every maze lives in the 50 × 50 field's
// storage, from its top left corner; its display indices (row × 50 + col) stay those of the
// 50 × 50 field, so that every table of 2500 cells holds any size.
inline constexpr int LeastSide = 5;
struct MazeSize {
    int width = GridSize;
    int height = GridSize;
    constexpr int cells() const { return width * height; }
    friend constexpr bool operator==(const MazeSize&, const MazeSize&) = default;
};
inline constexpr MazeSize FullSize{};
constexpr bool isMazeSize(MazeSize s) {
    return s.width >= LeastSide && s.width <= GridSize && s.height >= LeastSide &&
           s.height <= GridSize;
}
// "WxH" ("20x20", "12x30"): digits, an "x", digits, each side 5 to 50; and "20x20" back.
std::optional<MazeSize> parseMazeSize(std::string_view text);
std::string sizeText(MazeSize size);
// Why a text is no size, in English and German ("a side is 5 to 50 cells, not 4"; "a size is
// WxH, as 20x20"); empty for a size.
std::string sizeFault(std::string_view text);
std::string sizeFaultGerman(std::string_view text);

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

// The field, addressed as [row][col]: 50 × 50, or a maze of another size in its top left
// corner. It is stored with one extra frame of walls all round, so that looking at a neighbour
// of any cell of the field never leaves the storage; outside a smaller maze the storage is walls
// too, never shown and never counted (forEachCell visits the maze's cells only).
class MazeGrid {
  public:
    static constexpr int Stride = GridSize + 2;
    static constexpr int StorageSize = Stride * Stride;

    // Offsets between storage indices of neighbours.
    static constexpr int Down = Stride;
    static constexpr int Up = -Stride;
    static constexpr int Right = 1;
    static constexpr int Left = -1;

    // All floor: 50 × 50, or of the size given.
    MazeGrid();
    explicit MazeGrid(MazeSize size);

    MazeSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }

    // Whether (row, col) is a cell of the 50 × 50 storage, and of this maze.
    static constexpr bool contains(int row, int col) {
        return row >= 0 && row < GridSize && col >= 0 && col < GridSize;
    }
    bool inside(int row, int col) const {
        return row >= 0 && row < size_.height && col >= 0 && col < size_.width;
    }
    static constexpr int index(int row, int col) { return (row + 1) * Stride + (col + 1); }
    static constexpr int rowOf(int index) { return index / Stride - 1; }
    static constexpr int colOf(int index) { return index % Stride - 1; }

    CellCode at(int row, int col) const { return cells_[index(row, col)]; }
    void set(int row, int col, CellCode c) { cells_[index(row, col)] = c; }
    std::string text(int row, int col) const { return cellText(at(row, col)); }

    // Cells of the maze, one by one, in display order (row by row, left to right).
    template <typename Callback> void forEachCell(Callback&& callback) const {
        for (int row = 0; row < size_.height; ++row)
            for (int col = 0; col < size_.width; ++col)
                callback(row, col, at(row, col));
    }

    // Raw storage, frame included, for the operations' inner loops.
    CellCode* data() { return cells_.data(); }
    const CellCode* data() const { return cells_.data(); }

    friend bool operator==(const MazeGrid&, const MazeGrid&) = default;

  private:
    std::array<CellCode, StorageSize> cells_{};
    MazeSize size_;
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

// The interior of the 50 × 50 field: rows and columns 1 to 48. The ring is the rest of the
// field, its edge. Of a maze of any size: rows 1 to H − 2 and columns 1 to W − 2.
inline constexpr int FirstInterior = 1;
inline constexpr int LastInterior = GridSize - 2;

inline bool isInterior(const MazeGrid& grid, int row, int col) {
    return row >= FirstInterior && row <= grid.height() - 2 && col >= FirstInterior &&
           col <= grid.width() - 2;
}

inline bool isRing(const MazeGrid& grid, int row, int col) {
    return grid.inside(row, col) && !isInterior(grid, row, col);
}

// Walls all along the ring, as every generation leaves it. A grid with a closed ring stands in
// for one that has been generated before: the next generation reads the ring (and only the
// ring) of the one before.
void closeRing(MazeGrid& grid);

// Makes floor of a solve's wave numbers and path, which are no part of the maze.
void clearSolve(MazeGrid& grid);

} // namespace maze
