#pragma once

// A whole maze as one short word, for a step (`maze=CODE`) and a page address: the walls of the
// interior (rows and columns 1 to 48) in reading order, three cells to a character. A cell is
// floor (0), a wall (1) or a " " cell (2); the three make a number a × 16 + b × 4 + c, written
// in the URL-safe Base64 alphabet, 768 characters in all. The ring is walls, always; marks and
// a solve's numbers and path are not part of the code (the marks travel as steps of their own,
// and numbers and path cells are floor).
//
// Floor cells that cost more than 1 (cell_weights.h) follow after a "~": three characters each,
// in reading order, two for the cell's place in the interior (row − 1) × (W − 2) + (col − 1) as
// a number of base 64, one the digit of its cost, 2 to 9. A maze without costs has no "~", and
// its code is the same as ever.

#include "cell_weights.h"
#include "grid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace maze {

inline constexpr std::size_t MazeCodeLength =
    (LastInterior - FirstInterior + 1) * (LastInterior - FirstInterior + 1) / 3;
// A maze of another size than 50 × 50 begins with its size and a ".": "20x20." and then its
// (W − 2) × (H − 2) interior cells, three to a character, the last character's cells past the
// interior floor: mazeCodeLength(size) characters (768 for 50 × 50).
inline constexpr char MazeCodeSizeMark = '.';
std::size_t mazeCodeLength(MazeSize size);

inline constexpr char MazeCodeCostMark = '~';

std::string mazeCode(const MazeGrid& grid, const CellWeights& weights = evenWeights());

// The grid a code stands for, with its ring closed and every other cell floor, wall or " ",
// and its cells' costs; none where the text is not a code: of another length, or with a
// character outside the alphabet or one that stands for no three cells, or with a cost that
// is no digit 2 to 9, out of reading order, cut short or on a cell that is no floor.
struct CodedMaze {
    MazeGrid grid;
    CellWeights weights;
};
std::optional<CodedMaze> mazeOfCode(std::string_view code);
inline std::optional<MazeGrid> gridOfMazeCode(std::string_view code) {
    auto maze = mazeOfCode(code);
    return maze ? std::optional<MazeGrid>(maze->grid) : std::nullopt;
}

// Why a text is no maze code, in a message's words, English and German: "it has 700
// characters, a whole code 768" / "Zeichen 12 („=“) gehört zu keinem Code"; empty for a code.
// A code cut short (a link copied in part, say) is said to be damaged, and by how much.
std::string mazeCodeFault(std::string_view code);
std::string mazeCodeFaultGerman(std::string_view code);

} // namespace maze
