#include "worksheet.h"

#include <maze/cell_kinds.h>
#include <maze/lesson.h>
#include <maze/session.h>

#include <algorithm>

namespace picture {

namespace {

constexpr double Margin = 12;       // mm above the title
constexpr double TitleSize = 5.5;   // mm
constexpr double LineSize = 3.2;    // the instructions
constexpr double CaptionSize = 2.8; // the steps beneath the field
constexpr double CharsPerEm = 0.58; // a line of DejaVu Sans is about this many ems a character
constexpr double GridLine = 0.08;   // each cell's outline
constexpr double FieldLine = 0.4;   // the field's outline
constexpr double WallFill = 0.25;   // dark, and a number written on it would not be read
constexpr double BlockFill = 0.85;
constexpr double PathFill = 0.7; // the key's path, dark enough to see, light enough to read

// Lines of text under one another from `y` on, each `size` high plus a little; returns the y
// below them.
double addLines(SheetPage& page, double x, double y, double width, double size,
                std::string_view text, bool bold = false) {
    const auto perLine = static_cast<std::size_t>(width / (CharsPerEm * size));
    for (const std::string& line : wrapped(text, perLine)) {
        y += size * 1.35;
        page.texts.push_back({x, y, size, line, Align::Left, bold});
    }
    return y;
}

std::string sheetTitle(int index, int count, std::string_view what) {
    if (count == 1)
        return "Labyrinth: " + std::string(what);
    return "Labyrinth " + std::to_string(index + 1) + " von " + std::to_string(count) + ": " +
           std::string(what);
}

// The field with each cell's number where `numbered` says so and the path shaded where `key`.
void addField(SheetPage& page, const SheetMaze& maze, double left, double top, int fronts,
              bool key) {
    const maze::WaveView& wave = *maze.wave;
    maze.solved.forEachCell([&](int row, int col, maze::CellCode c) {
        const double x = left + col * CellSide, y = top + row * CellSide;
        const int k = maze::displayIndex(row, col);
        const int n = wave.number(k);
        const bool onPath = key && c == maze::cell::Path;
        double fill = 1;
        std::string text;
        bool bold = false;
        if (c == maze::cell::Wall) {
            fill = WallFill;
        } else if (c == maze::cell::Block) {
            fill = BlockFill;
        } else if (c == maze::cell::Start || c == maze::cell::Finish) {
            text = std::string(maze::markText(c));
            bold = true;
        } else if (n > 0 && n <= fronts) {
            text = std::to_string(n);
            fill = onPath ? PathFill : 1;
            bold = onPath;
        }
        page.boxes.push_back({x, y, CellSide, CellSide, fill, GridLine});
        if (text.empty())
            return;
        // As large as the cell takes: four digits fit across it.
        const double size = std::min(
            CellSide * 0.5, CellSide * 0.9 / (CharsPerEm * static_cast<double>(text.size())));
        page.texts.push_back(
            {x + CellSide / 2, y + CellSide / 2 + size * 0.36, size, text, Align::Centre, bold});
    });
    page.boxes.push_back(
        {left, top, maze::GridSize * CellSide, maze::GridSize * CellSide, -1, FieldLine});
}

SheetPage page(const SheetMaze& maze, const SheetOptions& options, int index, int count, bool key) {
    SheetPage p{options.paper.width, options.paper.height, {}, {}};
    const double width = maze::GridSize * CellSide;
    const double left = (options.paper.width - width) / 2;
    double y = Margin;
    p.texts.push_back({left, y + TitleSize, TitleSize,
                       sheetTitle(index, count, key ? "Lösung" : "Arbeitsblatt"), Align::Left,
                       true});
    y += TitleSize * 1.5;
    const maze::WaveView& wave = *maze.wave;
    const int fronts = std::clamp(options.fronts, 0, wave.frontCount());
    std::string says;
    if (key) {
        says = wave.announcement(wave.frontCount()) +
               ". Alle Zahlen der Welle, wie das Programm "
               "sie schreibt; grau der Weg, den der Rückweg von F nimmt (er prüft unten, oben, "
               "rechts, links).";
        if (wave.frontCount() == 0)
            says = wave.found() ? "F liegt neben S: gefunden, ohne Welle."
                                : "S hat keinen freien Nachbarn: Keine Lösung möglich!";
    } else {
        says = "Schreibe die Welle von S aus in die Felder: die freien Nachbarn von S erhalten "
               "die 1, deren freie Nachbarn die 2 und so fort, bis die Welle F erreicht. Dann "
               "gehe von F über fallende Zahlen zurück zu S und kreuze den Weg an.";
        if (options.askReachable || !wave.found())
            says += " Erreicht die Welle F nicht, gibt es keinen Weg: schreibe „Keine Lösung "
                    "möglich!“ darunter.";
        if (fronts == 1)
            says += " Die Welle 1 ist schon eingetragen.";
        else if (fronts > 1)
            says += " Die Wellen 1 bis " + std::to_string(fronts) + " sind schon eingetragen.";
    }
    y = addLines(p, left, y, width, LineSize, says);
    if (key) {
        const maze::Measures& m = maze.measures;
        y = addLines(p, left, y, width, LineSize,
                     "Weg: " + maze::fieldCount(m.pathCells) + " · Wellen: " +
                         std::to_string(m.fronts) + " · erreicht: " + maze::fieldCount(m.flooded) +
                         " · Sackgassen: " + std::to_string(m.deadEnds) +
                         " · kürzeste Wege: " + std::to_string(m.shortestPaths));
    }
    const double top = y + 3;
    addField(p, maze, left, top, key ? wave.frontCount() : fronts, key);
    addLines(p, left, top + width + 2, width, CaptionSize,
             "Schritte: labyrinth-cli run " + maze.steps);
    return p;
}

} // namespace

std::optional<Paper> paperNamed(std::string_view name) {
    for (const Paper& paper : {A4, Letter})
        if (paper.name == name)
            return paper;
    return std::nullopt;
}

SheetMaze sheetMaze(const maze::Session& solved) {
    SheetMaze maze{solved.shareLine(), solved.state().LabGrid, solved.wave(), {}};
    maze.measures = maze::measure(solved.state());
    return maze;
}

SheetPage mazePage(const SheetMaze& maze, const SheetOptions& options, int index, int count) {
    return page(maze, options, index, count, false);
}

SheetPage keyPage(const SheetMaze& maze, const SheetOptions& options, int index, int count) {
    return page(maze, options, index, count, true);
}

std::vector<SheetPage> worksheet(const std::vector<SheetMaze>& mazes, const SheetOptions& options) {
    std::vector<SheetPage> pages;
    const int count = static_cast<int>(mazes.size());
    for (int i = 0; i < count; ++i) {
        pages.push_back(mazePage(mazes[static_cast<std::size_t>(i)], options, i, count));
        pages.push_back(keyPage(mazes[static_cast<std::size_t>(i)], options, i, count));
    }
    return pages;
}

std::vector<std::string> wrapped(std::string_view text, std::size_t perLine) {
    perLine = std::max<std::size_t>(perLine, 1);
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end + 1;
        while (!word.empty()) {
            const std::size_t room = line.empty()                ? perLine
                                     : line.size() + 1 < perLine ? perLine - line.size() - 1
                                                                 : 0;
            if (word.size() <= room) {
                line += (line.empty() ? "" : " ") + std::string(word);
                break;
            }
            if (!line.empty()) {
                lines.push_back(std::move(line));
                line.clear();
                continue;
            }
            // Longer than a line: a line of it at a time.
            lines.emplace_back(word.substr(0, perLine));
            word.remove_prefix(perLine);
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

} // namespace picture
