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

constexpr int InteriorSide = LastInterior - FirstInterior + 1;
constexpr std::size_t CostGroup = 3;

} // namespace

std::string mazeCode(const MazeGrid& grid, const CellWeights& weights) {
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
    bool marked = false;
    forEachInterior([&](int row, int col) {
        const int weight = weights[static_cast<std::size_t>(displayIndex(row, col))];
        if (weight == LeastWeight || !mayCost(grid.at(row, col)))
            return;
        if (!marked)
            code += MazeCodeCostMark;
        marked = true;
        const int place = (row - FirstInterior) * InteriorSide + (col - FirstInterior);
        code += Alphabet[static_cast<std::size_t>(place / 64)];
        code += Alphabet[static_cast<std::size_t>(place % 64)];
        code += static_cast<char>('0' + weight);
    });
    return code;
}

namespace {

std::optional<MazeGrid> gridOfWalls(std::string_view code) {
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

// The costs after "~", group by group; the first group that is no cost where one is wrong (the
// group counted from 1), 0 where all are costs.
struct CostsRead {
    CellWeights weights = evenWeights();
    std::size_t faultyGroup = 0;
};

CostsRead readCosts(std::string_view costs, const MazeGrid& grid) {
    CostsRead read;
    int last = -1;
    const std::size_t groups = (costs.size() + CostGroup - 1) / CostGroup;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::string_view group = costs.substr(g * CostGroup, CostGroup);
        const std::size_t high = group.size() == CostGroup ? Alphabet.find(group[0]) : 64;
        const std::size_t low = group.size() == CostGroup ? Alphabet.find(group[1]) : 64;
        const int place = static_cast<int>(high * 64 + low);
        const int row = FirstInterior + place / InteriorSide;
        const int col = FirstInterior + place % InteriorSide;
        const char digit = group.size() == CostGroup ? group[2] : '0';
        if (high >= 64 || low >= 64 || place >= InteriorSide * InteriorSide || place <= last ||
            digit < '2' || digit > '0' + MostWeight || !mayCost(grid.at(row, col))) {
            read.faultyGroup = g + 1;
            return read;
        }
        last = place;
        read.weights[static_cast<std::size_t>(displayIndex(row, col))] =
            static_cast<std::uint8_t>(digit - '0');
    }
    return read;
}

} // namespace

std::optional<CodedMaze> mazeOfCode(std::string_view code) {
    const std::size_t mark = code.find(MazeCodeCostMark);
    auto grid = gridOfWalls(code.substr(0, mark));
    if (!grid)
        return std::nullopt;
    const std::string_view costs =
        mark == std::string_view::npos ? std::string_view() : code.substr(mark + 1);
    if (mark != std::string_view::npos && costs.empty())
        return std::nullopt;
    CostsRead read = readCosts(costs, *grid);
    if (read.faultyGroup != 0)
        return std::nullopt;
    return CodedMaze{*grid, read.weights};
}

namespace {

// The first fault of a text that is no code: its length, or the first character outside the
// alphabet, or the first that stands for no three cells (a value with 3 in it).
struct CodeFault {
    enum class Kind { None, Length, Character, NoCells, Cost } kind = Kind::None;
    std::size_t at = 0; // the character, counted from 1; for a cost its group
};

CodeFault faultOf(std::string_view whole) {
    const std::size_t mark = whole.find(MazeCodeCostMark);
    const std::string_view code = whole.substr(0, mark);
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
    if (mark == std::string_view::npos)
        return {};
    const std::string_view costs = whole.substr(mark + 1);
    if (costs.empty())
        return {CodeFault::Kind::Cost, 1};
    const std::size_t group = readCosts(costs, *gridOfWalls(code)).faultyGroup;
    return group == 0 ? CodeFault{} : CodeFault{CodeFault::Kind::Cost, group};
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
