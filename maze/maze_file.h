#pragma once

// The maze file: a maze as plain text, readable and editable in a text editor. Its first line
// names the format and its version, "labyrinth-maze 1"; then come 50 lines of 50 characters,
// one per cell, row by row:
//   '#' wall   '.' floor   ':' a " " cell (looks blank, is not floor)   'S' start   'F' finish
//   'X' path
// Floor has a character of its own, so that no line ends in spaces an editor might strip. A
// solve's wave numbers are not part of a maze: they are written as floor. A BOM and CRLF line
// ends are accepted; a last line end is optional.
//
// A maze whose floor cells cost more than 1 (cell_weights.h) is written as "labyrinth-maze 2":
// the same rows, where a digit 1 to 9 is a floor cell of that cost ('.' costs 1). A maze of
// another size than 50 × 50 is "labyrinth-maze 2 WxH" ("labyrinth-maze 2 20x12"): H rows of W
// cells. A 50 × 50 maze without costs keeps the first version, which every reader of it opens.

#include "cell_weights.h"
#include "grid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace maze {

inline constexpr std::string_view MazeFileHeader = "labyrinth-maze 1";
inline constexpr std::string_view WeightedMazeFileHeader = "labyrinth-maze 2";
// Larger than any maze file can be (51 lines of at most 50 cells, their ends, a BOM): the reader
// looks at no more.
inline constexpr std::size_t MazeFileMostBytes = 4096;

// What is wrong with a file, and where: line and column count from 1 (0 where the fault has no
// place, as a file too large).
struct MazeFileError {
    enum class Kind {
        Utf16,         // UTF-16 text (a byte order mark of it, or every other byte NUL)
        TooLarge,      // more than MazeFileMostBytes
        Binary,        // a NUL byte: not a text
        NotUtf8,       // bytes that are no UTF-8
        NoHeader,      // the first line is not the header
        NewerVersion,  // "labyrinth-maze N" of a later version
        BadSize,       // "labyrinth-maze 2 WxH" with a size that is none (found: the size)
        WrongRowCount, // not as many rows after the header as the maze is high
        BlankLine,     // a blank line after the rows (the line)
        WrongRowLength,
        TrailingSpace, // spaces after a row's cells (where they begin)
        UnknownCharacter,
        OpenRing,   // a ring cell that is no wall
        MarkOnRing, // S or F where the ring is
        TwoStarts,
        TwoFinishes,
    };
    Kind kind;
    int line = 0;
    int column = 0;
    std::string found; // the character or line found, where it helps
    MazeSize size;     // the size the header gives
};

// What a reader tells of the fault: English for the command-line tool, German for the window
// and the page ("Zeile 3, Spalte 7: unbekanntes Zeichen „?“").
std::string describeEnglish(const MazeFileError& error);
std::string describeGerman(const MazeFileError& error);

// The maze in a file: its grid, and its marks' places where it has them.
struct MazeFile {
    MazeGrid grid;
    std::optional<std::pair<int, int>> start;
    std::optional<std::pair<int, int>> finish;
    CellWeights weights = evenWeights();
};

// Reads a maze file's bytes; the first fault found, in reading order, where there is one.
std::variant<MazeFile, MazeFileError> readMazeFile(std::string_view bytes);

// The file's text for a grid and its cells' costs: the header and a line for each row, each
// ending in '\n'.
std::string writeMazeFile(const MazeGrid& grid, const CellWeights& weights = evenWeights());

} // namespace maze
