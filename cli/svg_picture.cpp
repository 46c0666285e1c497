/*
 * Builds the SVG text of a finished run by appending strings in painting order. renderSvg writes
 * the title and the ground, then goes through the grid once for each entry of the look table and
 * collects the matching squares in one group. The letters come last, because SVG paints later
 * elements over earlier ones.
 */
#include "svg_picture.h"

#include <array>
#include <string_view>

namespace cli {

namespace {

// The side of a cell in SVG units; the font size and baseline in markLetters are fitted to 10.
constexpr int Unit = 10;

// `shown` is compared with pictureChar to pick the cells, and `name` becomes the id of their
// group.
struct Look {
    char shown;
    std::string_view name;
    std::string_view fill;
};
constexpr std::string_view Background = "#ffffff";
constexpr std::array<Look, 4> Looks{{
    {'#', "walls", "#2e3436"},
    {'X', "path", "#3465a4"},
    {'S', "start", "#4e9a06"},
    {'F', "finish", "#cc0000"},
}};

// Covers what element text needs. Quotes stay as they are, so the result does not suit attribute
// values. Each input character is handled once, so the "&" of an inserted entity is not escaped
// again: "a<b" becomes "a&lt;b".
std::string escaped(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

// Steps create=5 and place=6 with seeds 5 and 6 give "Labyrinth: labyrinth-cli run create=5
// place=6 (seeds 5, 6)".
std::string title(const RunOutcome& outcome, const std::vector<Step>& steps) {
    std::string text = "Labyrinth: labyrinth-cli run";
    for (const Step& step : steps)
        text += " " + step.text;
    if (!outcome.seeds.empty()) {
        text += " (seeds";
        for (std::size_t i = 0; i < outcome.seeds.size(); ++i)
            text += (i == 0 ? " " : ", ") + std::to_string(outcome.seeds[i]);
        text += ")";
    }
    if (!outcome.solves.empty())
        text += ": " + describeSolve(outcome.solves.back());
    // Escaped once, over the whole text, since a step can hold a file name with "&" in it.
    return escaped(text);
}

// The marks' letters over their squares, so that start and finish differ without colour too.
std::string markLetters(const maze::MazeGrid& grid) {
    std::string letters =
        "<g id=\"letters\" fill=\"#ffffff\" font-family=\"DejaVu Sans, sans-serif\" "
        "font-size=\"9\" font-weight=\"bold\" text-anchor=\"middle\">\n";
    // The letter is centred across its square and its baseline lies 2 units above the lower edge:
    // row 3, column 7 gives x 75 and y 38.
    grid.forEachCell([&](int row, int col, maze::CellCode c) {
        if (c == maze::cell::Start || c == maze::cell::Finish)
            letters += "<text x=\"" + std::to_string(col * Unit + Unit / 2) + "\" y=\"" +
                       std::to_string(row * Unit + Unit - 2) + "\">" + pictureChar(c) + "</text>\n";
    });
    return letters + "</g>\n";
}

} // namespace

std::string renderSvg(const RunOutcome& outcome, const std::vector<Step>& steps) {
    const std::string side = std::to_string(maze::GridSize * Unit);
    const std::string unit = std::to_string(Unit);
    // An opaque light ground: on a dark viewer the dark walls would vanish otherwise.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side +
                      "\">\n<title>" + title(outcome, steps) +
                      "</title>\n<rect id=\"background\" width=\"" + side + "\" height=\"" + side +
                      "\" fill=\"" + std::string(Background) + "\"/>\n";
    for (const Look& look : Looks) {
        svg +=
            "<g id=\"" + std::string(look.name) + "\" fill=\"" + std::string(look.fill) + "\">\n";
        // Columns run along x and rows down y, so row 3, column 7 starts at x 70, y 30. Cells
        // matching no look get no square and show the ground.
        outcome.state.LabGrid.forEachCell([&](int row, int col, maze::CellCode c) {
            if (pictureChar(c) == look.shown)
                svg += "<rect x=\"" + std::to_string(col * Unit) + "\" y=\"" +
                       std::to_string(row * Unit) + "\" width=\"" + unit + "\" height=\"" + unit +
                       "\"/>\n";
        });
        svg += "</g>\n";
    }
    return svg + markLetters(outcome.state.LabGrid) + "</svg>\n";
}

} // namespace cli
