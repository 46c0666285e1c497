#pragma once

// A whole maze as one short word, for a step (`maze=CODE`) and a page address: the walls of the
// interior (rows and columns 1 to 48) in reading order, three cells to a character. A cell is
// floor (0), a wall (1) or a " " cell (2); the three make a number a × 16 + b × 4 + c, written
// in the URL-safe Base64 alphabet, 768 characters in all. The ring is walls, always; marks and
// a solve's numbers and path are not part of the code (the marks travel as steps of their own,
// and numbers and path cells are floor).

#include "grid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace maze {

inline constexpr std::size_t MazeCodeLength =
    (LastInterior - FirstInterior + 1) * (LastInterior - FirstInterior + 1) / 3;

std::string mazeCode(const MazeGrid& grid);

// The grid a code stands for, with its ring closed and every other cell floor, wall or " ";
// none where the text is not a code: of another length, or with a character outside the
// alphabet or one that stands for no three cells.
std::optional<MazeGrid> gridOfMazeCode(std::string_view code);

// Why a text is no maze code, in a message's words, English and German: "it has 700
// characters, a whole code 768" / "Zeichen 12 („=“) gehört zu keinem Code"; empty for a code.
// A code cut short (a link copied in part, say) is said to be damaged, and by how much.
std::string mazeCodeFault(std::string_view code);
std::string mazeCodeFaultGerman(std::string_view code);

} // namespace maze
