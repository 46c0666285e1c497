/*
 * Turns cell codes and maze sizes into text, reads sizes back, and sets up or resets a grid's
 * cells. Parsing and both fault messages go through readSize, so a text gets a message exactly
 * when it is refused as a size.
 */
#include "grid.h"

#include "cell_kinds.h"

#include <charconv>

namespace maze {

std::string cellText(CellCode c) {
    // Wave numbers are sorted out first, as markText would give them floor's empty text.
    return cell::isWave(c) ? std::to_string(c) : std::string(markText(c));
}

namespace {

// A side as written: one to three digits, no sign; none otherwise.
std::optional<int> sideOf(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    // For an int, from_chars accepts a minus sign and stops without error at a later non-digit,
    // hence the tests of text[0] and stop. Emptiness is tested first, so text[0] exists. Leading
    // zeros pass: "020" is 20.
    if (text.empty() || text.size() > 3 || error != std::errc{} || stop != end || text[0] == '-')
        return std::nullopt;
    return value;
}

// Never both set; both empty means the text is not two numbers around an "x".
struct SizeRead {
    std::optional<MazeSize> size;
    std::optional<int> badSide; // a side outside 5 to 50
};

SizeRead readSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return {};
    const auto width = sideOf(text.substr(0, x));
    const auto height = sideOf(text.substr(x + 1));
    if (!width || !height)
        return {};
    const MazeSize size{*width, *height};
    // With both sides out of range the width is reported: "4x60" gives 4.
    if (!isMazeSize(size))
        return {std::nullopt, *width < LeastSide || *width > GridSize ? *width : *height};
    return {size, std::nullopt};
}

} // namespace

std::optional<MazeSize> parseMazeSize(std::string_view text) {
    return readSize(text).size;
}

std::string sizeText(MazeSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

namespace {

std::string sizeFaultIn(std::string_view text, bool german) {
    const SizeRead read = readSize(text);
    if (read.size)
        return {};
    const std::string least = std::to_string(LeastSide), most = std::to_string(GridSize);
    if (read.badSide) {
        const std::string side = std::to_string(*read.badSide);
        return german ? "eine Seite hat " + least + " bis " + most + " Felder, nicht " + side
                      : "a side is " + least + " to " + most + " cells, not " + side;
    }
    return german ? "eine Größe ist BREITExHÖHE, etwa 20x20" : "a size is WIDTHxHEIGHT, as 20x20";
}

} // namespace

std::string sizeFault(std::string_view text) {
    return sizeFaultIn(text, false);
}

std::string sizeFaultGerman(std::string_view text) {
    return sizeFaultIn(text, true);
}

MazeGrid::MazeGrid() : MazeGrid(FullSize) {}

MazeGrid::MazeGrid(MazeSize size) : size_(size) {
    // Walls go over the whole storage first, so the frame and all that lies outside a smaller maze
    // stay walls once the maze's own cells become floor.
    cells_.fill(cell::Wall);
    for (int row = 0; row < size.height; ++row)
        for (int col = 0; col < size.width; ++col)
            set(row, col, cell::Empty);
}

void closeRing(MazeGrid& grid) {
    for (int col = 0; col < grid.width(); ++col) {
        grid.set(0, col, cell::Wall);
        grid.set(grid.height() - 1, col, cell::Wall);
    }
    for (int row = 0; row < grid.height(); ++row) {
        grid.set(row, 0, cell::Wall);
        grid.set(row, grid.width() - 1, cell::Wall);
    }
}

void clearSolve(MazeGrid& grid) {
    // Setting cells during the walk is sound: each is read before its own callback, which changes
    // that cell alone. Walls, blocks, start and finish stay.
    grid.forEachCell([&](int row, int col, CellCode c) {
        if (cell::isWave(c) || c == cell::Path)
            grid.set(row, col, cell::Empty);
    });
}

} // namespace maze
