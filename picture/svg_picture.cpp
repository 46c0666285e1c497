/*
 * Builds an SVG picture of a maze by appending markup to one string, and separately words a title
 * for a session's run. SVG paints later elements over earlier ones, so the order of appending is
 * the order of the layers: ground, wave, dearer cells, visited cells, then walls, path and marks,
 * and the letters on top. The helpers share no state; each scans the grid or the wave and returns
 * its piece, and all squares go through one function that turns rows and columns into coordinates.
 */
#include "svg_picture.h"

#include "svg_text.h"

#include <maze/cell_kinds.h>
#include <maze/relatives.h>

#include <algorithm>
#include <string_view>

namespace picture {

namespace {

constexpr int Unit = 10;

// The groups of squares, in the order they are drawn, and what each group is called.
struct Group {
    maze::CellCode code;
    std::string_view id;
};
// A later entry paints over an earlier one. The kind of each code listed here needs a fill,
// because svg dereferences it.
constexpr Group Groups[] = {
    {maze::cell::Wall, "walls"},
    {maze::cell::Path, "path"},
    {maze::cell::Start, "start"},
    {maze::cell::Finish, "finish"},
};

// The column gives x and the row gives y: row 2, column 3 becomes x=30, y=20.
std::string square(int row, int col) {
    const std::string unit = std::to_string(Unit);
    return "<rect x=\"" + std::to_string(col * Unit) + "\" y=\"" + std::to_string(row * Unit) +
           "\" width=\"" + unit + "\" height=\"" + unit + "\"/>\n";
}

// The squares of every cell that holds `code`.
std::string squaresOf(const maze::MazeGrid& grid, maze::CellCode code) {
    std::string squares;
    grid.forEachCell([&](int row, int col, maze::CellCode c) {
        if (c == code)
            squares += square(row, col);
    });
    return squares;
}

// The marks' letters over their squares.
std::string markLetters(const maze::MazeGrid& grid) {
    std::string letters =
        "<g id=\"letters\" fill=\"#ffffff\" font-family=\"DejaVu Sans, sans-serif\" "
        "font-size=\"9\" font-weight=\"bold\" text-anchor=\"middle\">\n";
    // The text is centred on x and its baseline lies 2 units above the cell's lower edge: row 2,
    // column 3 gives x=35, y=28.
    grid.forEachCell([&](int row, int col, maze::CellCode c) {
        if (c == maze::cell::Start || c == maze::cell::Finish)
            letters += "<text x=\"" + std::to_string(col * Unit + Unit / 2) + "\" y=\"" +
                       std::to_string(row * Unit + Unit - 2) + "\">" + maze::kindOf(c).shown +
                       "</text>\n";
    });
    return letters + "</g>\n";
}

// Every front of the wave up to `last`, a group each, numbered as the wave: "front-1", …
std::string waveFronts(const maze::MazeGrid& grid, const maze::WaveView& wave, int last) {
    // The blocked cells are drawn here alone, so a picture without a wave has no squares for them.
    std::string fronts = "<g id=\"blocks\" fill=\"" + maze::hex(maze::Colours.block) + "\">\n" +
                         squaresOf(grid, maze::cell::Block) + "</g>\n<g id=\"wave\">\n";
    for (int k = 1; k <= last; ++k) {
        // The colour is scaled by the full front count, not by `last`, so a front keeps its colour
        // wherever the picture stops.
        fronts += "<g id=\"front-" + std::to_string(k) + "\" fill=\"" +
                  maze::hex(maze::waveColour(k, wave.frontCount())) + "\">\n";
        for (const std::uint16_t cell : wave.front(k))
            fronts += square(maze::rowOfDisplayIndex(cell), maze::colOfDisplayIndex(cell));
        fronts += "</g>\n";
    }
    return fronts + "</g>\n";
}

} // namespace

std::string svg(const maze::MazeGrid& grid, std::string_view title, const maze::WaveView* wave,
                int front, std::span<const int> visited, const maze::CellWeights* weights) {
    const std::string side = std::to_string(maze::GridSize * Unit);
    // An opaque light ground: on a dark viewer the dark walls would vanish otherwise.
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                           side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side +
                           "\">\n<title>" + escaped(title) +
                           "</title>\n<rect id=\"background\" width=\"" + side + "\" height=\"" +
                           side + "\" fill=\"" + maze::hex(maze::Colours.ground) + "\"/>\n";
    // A negative `front` means the whole wave, and one too large is cut to the last: with 66
    // fronts, -1 and 80 both give 66. With 0 no front is drawn, only the blocked cells.
    const int last = !wave       ? 0
                     : front < 0 ? wave->frontCount()
                                 : std::min(front, wave->frontCount());
    if (wave)
        document += waveFronts(grid, *wave, last);
    // Cells of the least weight get no square and show the ground. Without weights the condition
    // fails at once.
    for (int cost = maze::LeastWeight + 1; weights && cost <= maze::MostWeight; ++cost) {
        std::string squares;
        grid.forEachCell([&](int row, int col, maze::CellCode c) {
            if (maze::mayCost(c) &&
                (*weights)[static_cast<std::size_t>(maze::displayIndex(row, col))] == cost)
                squares += square(row, col);
        });
        // A cost that no cell has leaves no empty group behind.
        if (!squares.empty())
            document += "<g id=\"cost-" + std::to_string(cost) + "\" fill=\"" +
                        maze::hex(maze::costFill(cost)) + "\">\n" + squares + "</g>\n";
    }
    if (!visited.empty()) {
        document += "<g id=\"visited\" fill=\"" + maze::hex(maze::SearchVisited) + "\">\n";
        for (const int k : visited)
            document += square(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k));
        document += "</g>\n";
    }
    for (const Group& group : Groups) {
        // Until the wave has reached the finish, its path is still wave.
        if (wave && group.code == maze::cell::Path && !wave->showsPath(last))
            continue;
        // Over the wave the path takes the wave views' colour, which stands apart from it.
        const maze::Rgb fill = wave && group.code == maze::cell::Path
                                   ? maze::Colours.path
                                   : *maze::kindOf(group.code).fill;
        document += "<g id=\"" + std::string(group.id) + "\" fill=\"" + maze::hex(fill) + "\">\n" +
                    squaresOf(grid, group.code) + "</g>\n";
    }
    return document + markLetters(grid) + "</svg>\n";
}

// The text is returned unescaped; svg escapes the title it is given, so escaping here too would
// show the entities.
std::string runTitle(const maze::Session& session, std::string_view steps) {
    std::string text = "Labyrinth: labyrinth-cli run " + std::string(steps);
    const std::vector<std::uint32_t>& seeds = session.seeds();
    if (!seeds.empty()) {
        text += " (seeds";
        for (std::size_t i = 0; i < seeds.size(); ++i)
            text += (i == 0 ? " " : ", ") + std::to_string(seeds[i]);
        text += ")";
    }
    // Only the last solve is described, however many the session ran; with none the title ends
    // after the seeds.
    if (!session.solves().empty())
        text += ": " + maze::describe(session.solves().back());
    return text;
}

} // namespace picture
