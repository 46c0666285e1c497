/*
 * Packs a maze's interior into a word of fixed length and unpacks it again. Both directions visit
 * the cells through forEachInterior, so they agree on the order; each character holds three cells
 * as base-4 digits, the first cell in the highest. Whatever is neither wall nor block packs as
 * floor, so marks and wave numbers do not change the word.
 */
#include "maze_code.h"

#include <array>

namespace maze {

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
static_assert((LastInterior - FirstInterior + 1) * (LastInterior - FirstInterior + 1) % 3 == 0,
              "the interior's cells fill the code's characters exactly");

int codeOf(CellCode c) {
    if (c == cell::Wall)
        return 1;
    if (c == cell::Block)
        return 2;
    return 0; // floor, and what stands on floor: marks, wave numbers, path
}

// Indexed by the digit codeOf gives, so the order here must match its 0, 1, 2.
constexpr std::array<CellCode, 3> Kinds = {cell::Empty, cell::Wall, cell::Block};

// The interior's cells, one by one in reading order.
template <typename Callback> void forEachInterior(Callback&& callback) {
    for (int row = FirstInterior; row <= LastInterior; ++row)
        for (int col = FirstInterior; col <= LastInterior; ++col)
            callback(row, col);
}

} // namespace

std::string mazeCode(const MazeGrid& grid) {
    std::string code;
    code.reserve(MazeCodeLength);
    int value = 0;
    int held = 0;
    forEachInterior([&](int row, int col) {
        // Wall, floor, block give (1 × 4 + 0) × 4 + 2 = 18, the character 'S'.
        value = value * 4 + codeOf(grid.at(row, col));
        if (++held == 3) {
            code += Alphabet[static_cast<std::size_t>(value)];
            value = 0;
            held = 0;
        }
    });
    return code;
}

std::optional<MazeGrid> gridOfMazeCode(std::string_view code) {
    if (code.size() != MazeCodeLength)
        return std::nullopt;
    MazeGrid grid;
    closeRing(grid);
    std::size_t at = 0;
    int value = 0;
    int held = 0;
    bool valid = true;
    forEachInterior([&](int row, int col) {
        if (held == 0) {
            // The length check above keeps this read in bounds: one character for every third
            // cell.
            const std::size_t found = Alphabet.find(code[at++]);
            valid = valid && found != std::string_view::npos;
            value = found == std::string_view::npos ? 0 : static_cast<int>(found);
            held = 3;
        }
        --held;
        const int kind = (value >> (2 * held)) & 3;
        // Digit 3 stands for no cell: 'D' is 3, digits 0, 0, 3, and is refused.
        valid = valid && kind < 3;
        grid.set(row, col, Kinds[static_cast<std::size_t>(kind < 3 ? kind : 0)]);
    });
    if (!valid)
        return std::nullopt;
    return grid;
}

} // namespace maze
