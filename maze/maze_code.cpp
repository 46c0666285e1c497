#include "maze_code.h"

#include "printable.h"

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
            const std::size_t found = Alphabet.find(code[at++]);
            valid = valid && found != std::string_view::npos;
            value = found == std::string_view::npos ? 0 : static_cast<int>(found);
            held = 3;
        }
        --held;
        const int kind = (value >> (2 * held)) & 3;
        valid = valid && kind < 3;
        grid.set(row, col, Kinds[static_cast<std::size_t>(kind < 3 ? kind : 0)]);
    });
    if (!valid)
        return std::nullopt;
    return grid;
}

namespace {

// The first fault of a text that is no code: its length, or the first character outside the
// alphabet, or the first that stands for no three cells (a value with 3 in it).
struct CodeFault {
    enum class Kind { None, Length, Character, NoCells } kind = Kind::None;
    std::size_t at = 0; // the character, counted from 1
};

CodeFault faultOf(std::string_view code) {
    if (code.size() != MazeCodeLength)
        return {CodeFault::Kind::Length, 0};
    for (std::size_t i = 0; i < code.size(); ++i) {
        const std::size_t found = Alphabet.find(code[i]);
        if (found == std::string_view::npos)
            return {CodeFault::Kind::Character, i + 1};
        for (int cellOf = 0; cellOf < 3; ++cellOf)
            if (((found >> (2 * cellOf)) & 3) == 3)
                return {CodeFault::Kind::NoCells, i + 1};
    }
    return {};
}

// The character at `at` (from 1) as a message shows it.
std::string characterShown(std::string_view code, std::size_t at) {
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
    if (fault.kind == CodeFault::Kind::Length)
        return damaged + (german ? "er hat " : "it has ") + std::to_string(code.size()) +
               (german ? " Zeichen, ein ganzer " : " characters, a whole code ") +
               std::to_string(MazeCodeLength);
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
