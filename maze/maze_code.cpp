/*
 * Packs a maze's interior into a short text and reads such a text back, or says in words why it
 * cannot. Writer and reader walk the cells through the same loop, so a cell's order alone gives
 * its place in the text. A text is first cut into size, walls and costs; the walls become a grid
 * before the costs are read, because that grid decides which cells may cost. On a fault decoding
 * gives no maze, and the message functions go over the text again to find what to name.
 */
#include "maze_code.h"

#include "printable.h"

#include <array>

namespace maze {

namespace {

// A character's index here is its value, 0 to 63, so the order is part of the format: moving one
// changes the meaning of existing codes. Neither "." nor "~" is among them, which lets these two
// divide the parts of a code.
constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int codeOf(CellCode c) {
    if (c == cell::Wall)
        return 1;
    if (c == cell::Block)
        return 2;
    return 0; // floor, and what stands on floor: marks, wave numbers, path
}

// Indexed by the number codeOf gives, so both must keep the same order. Two bits can also hold a
// 3, which has to be caught before indexing.
constexpr std::array<CellCode, 3> Kinds = {cell::Empty, cell::Wall, cell::Block};

// The interior's cells of a maze of `size`, one by one in reading order.
template <typename Callback> void forEachInterior(MazeSize size, Callback&& callback) {
    for (int row = FirstInterior; row <= size.height - 2; ++row)
        for (int col = FirstInterior; col <= size.width - 2; ++col)
            callback(row, col);
}

constexpr std::size_t CostGroup = 3;

int interiorWidth(MazeSize size) {
    return size.width - 2;
}

// A code's parts: the size before a ".", if any (50 × 50 without), the walls, the costs after
// a "~".
struct Parts {
    MazeSize size = FullSize;
    bool sizeRead = true; // where a size was written, whether it is one
    std::string_view sizeWritten;
    std::string_view walls;
    // Added to an index in the walls to give a position in the text as the user has it: 6 after
    // "20x20.".
    std::size_t wallsFrom = 0; // where the walls begin in the whole text
    bool costed = false;
    std::string_view costs;
};

Parts split(std::string_view code) {
    Parts parts;
    // The costs are cut off first, so a "." behind the "~" is never taken for the end of a size.
    const std::size_t mark = code.find(MazeCodeCostMark);
    std::string_view head = code.substr(0, mark);
    if (mark != std::string_view::npos) {
        parts.costed = true;
        parts.costs = code.substr(mark + 1);
    }
    // Only digits, an "x" and digits before the "." are a size; any other "." is a character
    // of the code that is none, and said so where it stands.
    const auto sizeLike = [](std::string_view text) {
        const std::size_t x = text.find('x');
        const auto digits = [](std::string_view part) {
            return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
        };
        return x != std::string_view::npos && digits(text.substr(0, x)) &&
               digits(text.substr(x + 1));
    };
    if (const std::size_t dot = head.find(MazeCodeSizeMark);
        dot != std::string_view::npos && sizeLike(head.substr(0, dot))) {
        parts.sizeWritten = head.substr(0, dot);
        const auto size = parseMazeSize(parts.sizeWritten);
        // Where parseMazeSize refuses the text, size stays at FullSize, so callers must look at
        // sizeRead before they use it.
        parts.sizeRead = size.has_value();
        if (size)
            parts.size = *size;
        parts.wallsFrom = dot + 1;
        head = head.substr(dot + 1);
    }
    parts.walls = head;
    return parts;
}

} // namespace

std::size_t mazeCodeLength(MazeSize size) {
    // Adding 2 rounds the division up: the 324 cells of a 20 × 20 maze give 326 / 3 = 108
    // characters, and 16 cells give 18 / 3 = 6, the last one holding a single cell.
    const int cells = (size.width - 2) * (size.height - 2);
    return static_cast<std::size_t>((cells + 2) / 3);
}

std::string mazeCode(const MazeGrid& grid, const CellWeights& weights) {
    std::string code;
    if (grid.size() != FullSize)
        code = sizeText(grid.size()) + MazeCodeSizeMark;
    int value = 0;
    int held = 0;
    forEachInterior(grid.size(), [&](int row, int col) {
        // The earlier cells move up by two bits, so the first of three ends up highest: wall,
        // floor, block makes 1 × 16 + 0 × 4 + 2 = 18, the character S.
        value = value * 4 + codeOf(grid.at(row, col));
        if (++held == 3) {
            code += Alphabet[static_cast<std::size_t>(value)];
            value = 0;
            held = 0;
        }
    });
    // A lone wall left over has the value 1 and is shifted by 4 bits to 16, a Q, so that it sits
    // where the reader looks for a character's first cell.
    if (held > 0) // the last character's cells past the interior are floor
        code += Alphabet[static_cast<std::size_t>(value << (2 * (3 - held)))];
    bool marked = false;
    forEachInterior(grid.size(), [&](int row, int col) {
        const int weight = weights[static_cast<std::size_t>(displayIndex(row, col))];
        // A cost on a cell that may not have one is left out, because readCosts would refuse the
        // code for it.
        if (weight == LeastWeight || !mayCost(grid.at(row, col)))
            return;
        // Written with the first cost and not before the loop, since mazeOfCode refuses a "~" with
        // nothing after it.
        if (!marked)
            code += MazeCodeCostMark;
        marked = true;
        // Row 2, column 3 of a 50 × 50 maze is place 1 × 48 + 2 = 50, written as the values 0 and
        // 50; a cost of 5 there reads "Ay5".
        const int place =
            (row - FirstInterior) * interiorWidth(grid.size()) + (col - FirstInterior);
        code += Alphabet[static_cast<std::size_t>(place / 64)];
        code += Alphabet[static_cast<std::size_t>(place % 64)];
        code += static_cast<char>('0' + weight);
    });
    return code;
}

namespace {

std::optional<MazeGrid> gridOfWalls(std::string_view code, MazeSize size) {
    // With the exact length known, taking one character for every three cells below cannot run
    // past the end.
    if (code.size() != mazeCodeLength(size))
        return std::nullopt;
    MazeGrid grid(size);
    closeRing(grid);
    std::size_t at = 0;
    int value = 0;
    int held = 0;
    bool valid = true;
    forEachInterior(size, [&](int row, int col) {
        if (held == 0) {
            const std::size_t found = Alphabet.find(code[at++]);
            valid = valid && found != std::string_view::npos;
            // The walk has no early way out, so a faulty character counts as 0 and valid remembers
            // it until the end.
            value = found == std::string_view::npos ? 0 : static_cast<int>(found);
            held = 3;
        }
        --held;
        // held is 2, 1 and 0 for the three cells, so the highest pair of bits comes first: S is
        // 18, which gives 18 >> 4 = 1, then 4 & 3 = 0, then 18 & 3 = 2.
        const int kind = (value >> (2 * held)) & 3;
        valid = valid && kind < 3;
        grid.set(row, col, Kinds[static_cast<std::size_t>(kind < 3 ? kind : 0)]);
    });
    if (!valid)
        return std::nullopt;
    return grid;
}

// The costs after "~", group by group; the first group that is no cost where one is wrong (the
// group counted from 1), 0 where all are costs.
struct CostsRead {
    CellWeights weights = evenWeights();
    std::size_t faultyGroup = 0;
};

CostsRead readCosts(std::string_view costs, const MazeGrid& grid) {
    CostsRead read;
    // Below place 0, so that the first cell can be named. Later places must rise strictly, which
    // also keeps a cell from getting two costs.
    int last = -1;
    const int side = interiorWidth(grid.size());
    const int places = side * (grid.height() - 2);
    // Rounded up so that a cut tail counts as a group: 7 characters make 3 groups, and the third
    // is faulty for being short.
    const std::size_t groups = (costs.size() + CostGroup - 1) / CostGroup;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::string_view group = costs.substr(g * CostGroup, CostGroup);
        // 64 is one past the alphabet's values and marks a short group; a character not found
        // gives npos, which is larger still. Both fail the test below.
        const std::size_t high = group.size() == CostGroup ? Alphabet.find(group[0]) : 64;
        const std::size_t low = group.size() == CostGroup ? Alphabet.find(group[1]) : 64;
        const int place = static_cast<int>(high * 64 + low);
        const char digit = group.size() == CostGroup ? group[2] : '0';
        // The grid is asked last, once the place is known to lie in the interior.
        if (high >= 64 || low >= 64 || place >= places || place <= last || digit < '2' ||
            digit > '0' + MostWeight ||
            !mayCost(grid.at(FirstInterior + place / side, FirstInterior + place % side))) {
            // The weights read so far go back with the fault, so a caller must look at faultyGroup
            // before using them.
            read.faultyGroup = g + 1;
            return read;
        }
        last = place;
        read.weights[static_cast<std::size_t>(
            displayIndex(FirstInterior + place / side, FirstInterior + place % side))] =
            static_cast<std::uint8_t>(digit - '0');
    }
    return read;
}

} // namespace

std::optional<CodedMaze> mazeOfCode(std::string_view code) {
    const Parts parts = split(code);
    if (!parts.sizeRead)
        return std::nullopt;
    auto grid = gridOfWalls(parts.walls, parts.size);
    if (!grid)
        return std::nullopt;
    if (parts.costed && parts.costs.empty())
        return std::nullopt;
    CostsRead read = readCosts(parts.costs, *grid);
    if (read.faultyGroup != 0)
        return std::nullopt;
    return CodedMaze{*grid, read.weights};
}

namespace {

// The first fault of a text that is no code: its size, its length, or the first character
// outside the alphabet, or the first that stands for no three cells (a value with 3 in it), or
// its costs.
struct CodeFault {
    enum class Kind { None, Size, Length, Character, NoCells, Cost } kind = Kind::None;
    std::size_t at = 0; // the character, counted from 1; for a cost its group
    MazeSize size = FullSize;
    std::string_view sizeWritten = {};
};

CodeFault codeFault(CodeFault::Kind kind, std::size_t at, MazeSize size = FullSize,
                    std::string_view sizeWritten = {}) {
    CodeFault fault;
    fault.kind = kind;
    fault.at = at;
    fault.size = size;
    fault.sizeWritten = sizeWritten;
    return fault;
}

// The size comes first because the length depends on it, and the costs last because they need a
// decoded grid.
CodeFault faultOf(std::string_view whole) {
    const Parts parts = split(whole);
    if (!parts.sizeRead)
        return codeFault(CodeFault::Kind::Size, 0, FullSize, parts.sizeWritten);
    const std::string_view code = parts.walls;
    if (code.size() != mazeCodeLength(parts.size))
        return codeFault(CodeFault::Kind::Length, 0, parts.size);
    for (std::size_t i = 0; i < code.size(); ++i) {
        const std::size_t found = Alphabet.find(code[i]);
        if (found == std::string_view::npos)
            return codeFault(CodeFault::Kind::Character, parts.wallsFrom + i + 1);
        // Looks at all three pairs of bits: D is 3, or 0, 0, 3, and so stands for no cells.
        for (int cellOf = 0; cellOf < 3; ++cellOf)
            if (((found >> (2 * cellOf)) & 3) == 3)
                return codeFault(CodeFault::Kind::NoCells, parts.wallsFrom + i + 1);
    }
    if (!parts.costed)
        return {};
    if (parts.costs.empty())
        return codeFault(CodeFault::Kind::Cost, 1);
    // The grid is there to be dereferenced: the length and the characters have just passed the
    // tests on which gridOfWalls gives none.
    const std::size_t group = readCosts(parts.costs, *gridOfWalls(code, parts.size)).faultyGroup;
    return group == 0 ? CodeFault{} : codeFault(CodeFault::Kind::Cost, group);
}

// The character at `at` (from 1) as a message shows it.
std::string characterShown(std::string_view code, std::size_t at) {
    // A position of 0 would wrap around and make substr throw. Size and length faults carry 0, and
    // faultWords has returned for them before it comes here.
    return printable(code.substr(at - 1, 1));
}

} // namespace

namespace {

std::string faultWords(std::string_view code, bool german) {
    const CodeFault fault = faultOf(code);
    if (fault.kind == CodeFault::Kind::None)
        return {};
    const std::string damaged =
        german ? "der Labyrinth-Code ist beschädigt: " : "the maze code is damaged: ";
    if (fault.kind == CodeFault::Kind::Size)
        return damaged + (german ? "seine Größe „" + printable(fault.sizeWritten) +
                                       "“: " + sizeFaultGerman(fault.sizeWritten)
                                 : "its size '" + printable(fault.sizeWritten) +
                                       "': " + sizeFault(fault.sizeWritten));
    if (fault.kind == CodeFault::Kind::Length) {
        // Counts the walls without size and costs, as that is the part mazeCodeLength is compared
        // with.
        const std::size_t walls = split(code).walls.size();
        std::string of;
        if (fault.size != FullSize) {
            of = ' ';
            of += sizeText(fault.size);
        }
        return damaged + (german ? "er hat " : "it has ") + std::to_string(walls) +
               (german ? " Zeichen, ein ganzer" + of + " "
                       : " characters, a whole code" + of + " ") +
               std::to_string(mazeCodeLength(fault.size));
    }
    if (fault.kind == CodeFault::Kind::Cost)
        return damaged +
               (german ? "Kosten " + std::to_string(fault.at) +
                             " nach „~“ sind keine: drei Zeichen je Feld, in Lesereihenfolge, auf "
                             "einem Bodenfeld, mit einer Ziffer von 2 bis 9"
                       : "cost " + std::to_string(fault.at) +
                             " after '~' is none: three characters a cell, in reading order, on "
                             "a floor cell, with a digit from 2 to 9");
    const std::string character = characterShown(code, fault.at);
    const std::string at = std::to_string(fault.at);
    const bool noCells = fault.kind == CodeFault::Kind::NoCells;
    if (german)
        return damaged + "Zeichen " + at + " („" + character + "“) " +
               (noCells ? "steht für keine Felder" : "kommt in keinem Code vor");
    return damaged + "character " + at + " ('" + character + "') " +
           (noCells ? "stands for no cells" : "is none of a code");
}

} // namespace

std::string mazeCodeFault(std::string_view code) {
    return faultWords(code, false);
}

std::string mazeCodeFaultGerman(std::string_view code) {
    return faultWords(code, true);
}

} // namespace maze
