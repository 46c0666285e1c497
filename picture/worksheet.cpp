#include "worksheet.h"

#include <maze/cell_kinds.h>
#include <maze/lesson.h>
#include <maze/relatives.h>
#include <maze/session.h>

#include <maze/step_words.h>

#include <algorithm>
#include <array>
#include <cstring>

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
// How the trace tests its neighbours, as the program runs it: the path it takes among several.
constexpr std::string_view TraceOrder =
    "Der Rückweg prüft der Reihe nach unten, oben, rechts, links, ob dort die nächstkleinere Zahl "
    "steht; findet er sie, geht er dorthin und prüft von dort mit der nächsten Seite weiter.";

// Lines of text under one another from `y` on, each `size` high plus a little; returns the y
// below them.
double addLines(SheetPage& page, double x, double y, double width, double size,
                std::string_view text, bool bold = false) {
    // The cast rounds down, so a line comes out shorter rather than longer: 180 mm at size 3.2
    // gives 180 / 1.856 = 96.98, so 96 characters, and the caption's 2.8 gives 110.
    const auto perLine = static_cast<std::size_t>(width / (CharsPerEm * size));
    for (const std::string& line : wrapped(text, perLine)) {
        // Moved down before the line is added, as y is its baseline. The caller goes on from the
        // last baseline; an empty text leaves y as it was.
        y += size * 1.35;
        page.texts.push_back({x, y, size, line, Align::Left, bold});
    }
    return y;
}

// `index` counts from 0 and the title from 1: index 0 of 3 gives "Labyrinth 1 von 3: ", while a
// lone maze gets no number.
std::string sheetTitle(int index, int count, std::string_view what) {
    if (count == 1)
        return "Labyrinth: " + std::string(what);
    return "Labyrinth " + std::to_string(index + 1) + " von " + std::to_string(count) + ": " +
           std::string(what);
}

constexpr double MarkSize = 2.5;   // S and F: larger than the numbers, bold, framed
constexpr double MarkLine = 0.5;   // their frame
constexpr double IndexSize = 1.5;  // the row and column numbers round the field
constexpr double LegendSide = 4.5; // a legend's sample cell
constexpr double LegendSize = 3.0;
constexpr double WriteLine = 0.25; // the lines to write name, class and date on

// The numbers a page shows: those up to `upTo` (0 for none), the path shaded where `key`.
struct FieldShows {
    int upTo;
    bool key;
    // The expand task: each expanded cell's place in the order (shown on the key), and the
    // search's own path, shaded there in place of the solve's.
    const std::vector<int>* expansion = nullptr;
    const std::vector<bool>* searchPath = nullptr;
};

void addCell(SheetPage& page, double x, double y, double side, double fill, double line,
             const std::string& text, double size, bool bold) {
    page.boxes.push_back({x, y, side, side, fill, line});
    if (!text.empty())
        page.texts.push_back(
            {x + side / 2, y + side / 2 + size * 0.36, size, text, Align::Centre, bold});
}

// The field with each cell's number up to what `shows` says, its rows and columns numbered from
// 1 round it as the lesson names them ("Zeile 12, Spalte 30").
void addField(SheetPage& page, const SheetMaze& maze, double left, double top, FieldShows shows) {
    const maze::WaveView& wave = *maze.wave;
    const double CellSide = cellSideOf(maze.solved);
    // Marks and numbers grow with the cells of a smaller maze; on 50 × 50 they are as always.
    const double markSize = std::max(MarkSize, CellSide * 0.6);
    const double indexSize = std::max(IndexSize, std::min(CellSide * 0.35, 3.5));
    maze.solved.forEachCell([&](int row, int col, maze::CellCode c) {
        const double x = left + col * CellSide, y = top + row * CellSide;
        const int n = wave.number(maze::displayIndex(row, col));
        if (c == maze::cell::Start || c == maze::cell::Finish) {
            // Drawn after every plain cell below, so that no neighbour's outline covers the frame.
            return;
        }
        const auto k = static_cast<std::size_t>(maze::displayIndex(row, col));
        const bool onPath =
            shows.key && (shows.searchPath ? (*shows.searchPath)[k] : c == maze::cell::Path);
        double fill = 1;
        std::string text;
        if (c == maze::cell::Wall)
            fill = WallFill;
        else if (c == maze::cell::Block)
            fill = BlockFill;
        else if (shows.expansion)
            text = shows.key && (*shows.expansion)[k] > 0 ? std::to_string((*shows.expansion)[k])
                                                          : std::string();
        else if (n > 0 && n <= shows.upTo)
            text = std::to_string(n);
        if (onPath)
            fill = PathFill;
        // As large as the cell takes: four digits fit across it, with room between neighbours
        // so that two numbers side by side read as two.
        const double size = std::min(
            CellSide * 0.5, CellSide * 0.75 / (CharsPerEm * static_cast<double>(text.size())));
        addCell(page, x, y, CellSide, fill, GridLine, text, size, onPath);
    });
    maze.solved.forEachCell([&](int row, int col, maze::CellCode c) {
        if (c == maze::cell::Start || c == maze::cell::Finish)
            addCell(page, left + col * CellSide, top + row * CellSide, CellSide, 1, MarkLine,
                    std::string(maze::markText(c)), markSize, true);
    });
    const double width = maze.solved.width() * CellSide;
    const double height = maze.solved.height() * CellSide;
    page.boxes.push_back({left, top, width, height, -1, FieldLine});
    for (int i = 0; i < maze.solved.width(); ++i)
        page.texts.push_back({left + i * CellSide + CellSide / 2, top - 0.8, indexSize,
                              std::to_string(i + 1), Align::Centre, false});
    // The row numbers just left of the field: as far out as two digits need.
    const double rowNumbers = left - std::max(CellSide / 2, indexSize * 0.7) - 0.3;
    for (int i = 0; i < maze.solved.height(); ++i)
        page.texts.push_back({rowNumbers, top + i * CellSide + CellSide / 2 + indexSize * 0.36,
                              indexSize, std::to_string(i + 1), Align::Centre, false});
}

// A line of every kind of cell the page shows, each with its name; returns the y below it.
double addLegend(SheetPage& page, double left, double y, bool key, bool expansion) {
    struct Entry {
        double fill, line;
        std::string text, name;
        bool bold;
    };
    std::vector<Entry> entries{
        {1, MarkLine, "S", "Start", true},
        {1, MarkLine, "F", "Ziel", true},
        {1, GridLine, "", "frei", false},
        {WallFill, GridLine, "", "Wand", false},
        {BlockFill, GridLine, "", "gesperrt (kein Weg hindurch)", false},
        {1, GridLine, "7", expansion ? "als 7. erweitert" : "Zahl der Welle", false}};
    if (key)
        entries.push_back({PathFill, GridLine, "7", "Weg", true});
    double x = left;
    for (const Entry& e : entries) {
        addCell(page, x, y, LegendSide, e.fill, e.line, e.text, LegendSize, e.bold);
        x += LegendSide + 1.2;
        page.texts.push_back(
            {x, y + LegendSide / 2 + LegendSize * 0.36, LegendSize, e.name, Align::Left, false});
        x += CharsPerEm * LegendSize * static_cast<double>(e.name.size()) + 3.5;
    }
    return y + LegendSide;
}

// "Name: ____ Klasse: ____ Datum: ____" across the page's width.
double addWritingLines(SheetPage& page, double left, double y, double width) {
    y += LineSize * 1.9;
    const std::array<std::pair<const char*, double>, 3> fields{
        {{"Name:", 0.45}, {"Klasse:", 0.2}, {"Datum:", 0.35}}};
    double x = left;
    for (const auto& [label, share] : fields) {
        const double end = x + width * share;
        page.texts.push_back({x, y, LineSize, label, Align::Left, false});
        const double start = x + CharsPerEm * LineSize * static_cast<double>(std::strlen(label));
        page.boxes.push_back({start + 1, y + 0.5, end - start - 4, WriteLine, 0, 0});
        x = end;
    }
    return y + 1;
}

std::string countOfPaths(std::uint64_t paths, int length) {
    const std::string cells = maze::fieldCount(length);
    if (paths == 1)
        return "Es gibt 1 kürzesten Weg (" + cells + ").";
    return "Es gibt " + std::to_string(paths) + " kürzeste Wege (je " + cells +
           "); jeder kürzeste Weg zählt. Grau ist der, den der Rückweg nimmt.";
}

std::string taskText(const maze::WaveView& wave, const SheetOptions& options, int fronts,
                     int upTo) {
    const bool asksReachable = options.askReachable || !wave.found();
    std::string says;
    switch (options.task) {
    case SheetTask::Expand: {
        const auto rules = maze::relativeRules(options.expand);
        // A rule after a semicolon goes on in small letters ("das Feld …"), a mark's letter
        // stays.
        const auto goingOn = [](std::string_view rule) {
            std::string text(rule);
            if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && text[1] != ' ')
                text[0] = static_cast<char>(text[0] - 'A' + 'a');
            return text;
        };
        return "Welche Felder erweitert " + std::string(maze::algorithmTitle(options.expand)) +
               ", bis F an der Reihe ist? Die Regeln: " + std::string(rules[0]) + "; " +
               goingOn(rules[1]) + "; " + goingOn(rules[2]) +
               ". Die Nachbarn kommen in der Reihenfolge links, unten, rechts, oben. S wird "
               "zuerst erweitert: schreibe in jedes weitere erweiterte Feld, als wievieltes es "
               "an der Reihe ist (1, 2, …).";
    }
    case SheetTask::Reachable:
        return "Erreicht die Welle von S aus das Ziel F? Die freien Nachbarn von S erhalten die 1, "
               "deren freie Nachbarn die 2 und so fort. Kreuze an:";
    case SheetTask::Trace:
        if (!wave.found())
            return "Die Welle ist schon eingetragen. Erreicht sie F nicht, gibt es keinen Weg: "
                   "schreibe „Keine Lösung möglich!“ darunter.";
        return "Die Welle ist schon eingetragen. Gehe von F über fallende Zahlen zurück zu S und "
               "kreuze den Weg an. " +
               std::string(TraceOrder);
    case SheetTask::Fronts:
        says = upTo == 1 ? "Schreibe die Welle 1 in die Felder: die freien Nachbarn von S "
                           "erhalten die 1."
                         : "Schreibe die Wellen 1 bis " + std::to_string(upTo) +
                               " in die Felder: die freien Nachbarn von S erhalten die 1, deren "
                               "freie Nachbarn die 2 und so fort bis zur " +
                               std::to_string(upTo) + ".";
        break;
    case SheetTask::Wave:
        says = "Schreibe die Welle von S aus in die Felder: die freien Nachbarn von S erhalten "
               "die 1, deren freie Nachbarn die 2 und so fort, bis die Welle F erreicht. Dann "
               "gehe von F über fallende Zahlen zurück zu S und kreuze den Weg an. " +
               std::string(TraceOrder);
        if (asksReachable)
            says += " Erreicht die Welle F nicht, gibt es keinen Weg: schreibe „Keine Lösung "
                    "möglich!“ darunter.";
        break;
    }
    if (fronts == 1)
        says += " Die Welle 1 ist schon eingetragen.";
    else if (fronts > 1)
        says += " Die Wellen 1 bis " + std::to_string(fronts) + " sind schon eingetragen.";
    return says;
}

// The expand task's search on the sheet's maze.
maze::SearchResult expandSearch(const SheetMaze& maze, maze::Algorithm a) {
    maze::LabState state{maze.solved, 0, 0, 0, 0};
    maze.solved.forEachCell([&](int row, int col, maze::CellCode c) {
        if (c == maze::cell::Start)
            state.StartRow = row, state.StartCol = col;
        if (c == maze::cell::Finish)
            state.FinRow = row, state.FinCol = col;
    });
    return maze::search(a, state, maze.weights);
}

// `expanding`: the expand task's search, null for the other tasks.
std::string keyText(const SheetMaze& maze, const SheetOptions& options,
                    const maze::SearchResult* expanding) {
    if (expanding) {
        const maze::SearchResult& r = *expanding;
        return std::string(maze::algorithmTitle(options.expand)) + " erweitert " +
               std::to_string(r.expanded) + " Felder, S mitgezählt, bis F an der Reihe ist; " +
               (r.found ? "grau der Weg, den es findet (" + maze::fieldCount(r.length) + ")."
                        : std::string("es findet keinen Weg."));
    }
    const maze::WaveView& wave = *maze.wave;
    std::string says;
    if (options.task == SheetTask::Reachable || options.askReachable)
        says = wave.found() ? "Antwort: ja. " : "Antwort: nein. ";
    if (wave.frontCount() == 0)
        return says + (wave.found() ? "F liegt neben S: gefunden, ohne Welle."
                                    : "S hat keinen freien Nachbarn: Keine Lösung möglich!");
    says += wave.announcement(wave.frontCount()) +
            ". Alle Zahlen der Welle, wie das Programm sie schreibt.";
    if (wave.found())
        says += " " + countOfPaths(maze.measures.shortestPaths, maze.measures.pathCells);
    return says;
}

SheetPage page(const SheetMaze& maze, const SheetOptions& options, int index, int count, bool key) {
    SheetPage p{options.paper.width, options.paper.height, {}, {}};
    const double width = FieldSide; // the text's width; the field is as wide or narrower
    const double left = (options.paper.width - width) / 2;
    double y = Margin;
    p.texts.push_back({left, y + TitleSize, TitleSize,
                       sheetTitle(index, count, key ? "Lösung" : "Arbeitsblatt"), Align::Left,
                       true});
    y += TitleSize * 1.5;
    const maze::WaveView& wave = *maze.wave;
    const maze::Measures& m = maze.measures;
    const int upTo = options.task == SheetTask::Fronts
                         ? std::clamp(options.upTo, 1, std::max(wave.frontCount(), 1))
                         : wave.frontCount();
    const int given =
        options.task == SheetTask::Trace ? wave.frontCount() : std::clamp(options.fronts, 0, upTo);
    const bool asksReachable =
        options.task == SheetTask::Reachable || options.askReachable || !wave.found();
    const std::optional<maze::SearchResult> expanding =
        options.task == SheetTask::Expand
            ? std::optional<maze::SearchResult>(expandSearch(maze, options.expand))
            : std::nullopt;
    if (!key) {
        y = addWritingLines(p, left, y, width);
        // The difficulty, where it does not give away whether there is a way.
        if (!asksReachable)
            y = addLines(p, left, y, width, LineSize,
                         "Schwierigkeit: Weg " + maze::fieldCount(m.pathCells) + " · " +
                             std::to_string(m.fronts) + " Wellen · " + maze::fieldCount(m.flooded) +
                             " erreicht");
        y += 1;
    }
    y = addLines(p, left, y, width, LineSize,
                 key ? keyText(maze, options, expanding ? &*expanding : nullptr)
                     : taskText(wave, options, options.task == SheetTask::Trace ? 0 : given, upTo));
    if (!key && options.task == SheetTask::Reachable) {
        y += 1.5;
        double x = left;
        for (const char* answer : {"ja", "nein"}) {
            p.boxes.push_back({x, y, LegendSide, LegendSide, 1, FieldLine});
            p.texts.push_back({x + LegendSide + 1.5, y + LegendSide / 2 + LineSize * 0.36, LineSize,
                               answer, Align::Left, false});
            x += LegendSide + 20;
        }
        y += LegendSide;
    }
    if (key)
        y = addLines(p, left, y, width, LineSize,
                     "Weg: " + maze::fieldCount(m.pathCells) + " · Wellen: " +
                         std::to_string(m.fronts) + " · erreicht: " + maze::fieldCount(m.flooded) +
                         " · Sackgassen: " + std::to_string(m.deadEnds) +
                         " · kürzeste Wege: " + std::to_string(m.shortestPaths));
    const double top =
        y + 3 + std::max(IndexSize, std::min(cellSideOf(maze.solved) * 0.35, 3.5)) * 1.6;
    FieldShows shows{key ? wave.frontCount() : given, key};
    std::vector<int> expansion;
    std::vector<bool> searchPath;
    if (expanding) {
        const maze::SearchResult& r = *expanding;
        expansion.assign(maze::CellCount, 0);
        searchPath.assign(maze::CellCount, false);
        int place = 0;
        for (const int cell : r.stepCells)
            if (cell >= 0 && maze.solved.at(maze::rowOfDisplayIndex(cell),
                                            maze::colOfDisplayIndex(cell)) != maze::cell::Start)
                expansion[static_cast<std::size_t>(cell)] = ++place;
        for (std::size_t i = 1; i + 1 < r.path.size(); ++i)
            searchPath[static_cast<std::size_t>(r.path[i])] = true;
        shows = {0, key, &expansion, &searchPath};
    }
    addField(p, maze, left, top, shows);
    y = addLegend(p, left, top + maze.solved.height() * cellSideOf(maze.solved) + 2.5, key,
                  options.task == SheetTask::Expand);
    // The steps that make the maze again are the answer's recipe: on the key only.
    if (key)
        addLines(p, left, y + 1, width, CaptionSize, "Schritte: labyrinth-cli run " + maze.steps);
    return p;
}

} // namespace

// Names are compared exactly: "a4" is found, "A4" gives nullopt.
std::optional<Paper> paperNamed(std::string_view name) {
    for (const Paper& paper : {A4, Letter})
        if (paper.name == name)
            return paper;
    return std::nullopt;
}

SheetMaze sheetMaze(const maze::Session& solved) {
    SheetMaze maze{solved.shareLine(), solved.state().LabGrid, solved.wave(), {}, solved.weights()};
    maze.measures = maze::measure(solved.state());
    return maze;
}

SheetPage mazePage(const SheetMaze& maze, const SheetOptions& options, int index, int count) {
    return page(maze, options, index, count, false);
}

SheetPage keyPage(const SheetMaze& maze, const SheetOptions& options, int index, int count) {
    return page(maze, options, index, count, true);
}

// The titles count mazes, not pages: 3 mazes give 6 pages, and the two pages of a maze carry the
// same number. No mazes give no pages.
std::vector<SheetPage> worksheet(const std::vector<SheetMaze>& mazes, const SheetOptions& options) {
    std::vector<SheetPage> pages;
    const int count = static_cast<int>(mazes.size());
    for (int i = 0; i < count; ++i) {
        pages.push_back(mazePage(mazes[static_cast<std::size_t>(i)], options, i, count));
        pages.push_back(keyPage(mazes[static_cast<std::size_t>(i)], options, i, count));
    }
    return pages;
}

// A word joins the current line if it fits together with its space; otherwise the line is closed
// first. With 5 to a line, "ab cdefghij" gives "ab", "cdefg" and "hij". Spaces in a row make empty
// words, which add nothing.
std::vector<std::string> wrapped(std::string_view text, std::size_t perLine) {
    // With 0, cutting a long word would take nothing off it and the loop would not end.
    perLine = std::max<std::size_t>(perLine, 1);
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end + 1;
        while (!word.empty()) {
            // What is left once the joining space is counted. The comparison comes first because
            // sizes are unsigned: subtracting on a full line would wrap round to a huge room.
            const std::size_t room = line.empty()                ? perLine
                                     : line.size() + 1 < perLine ? perLine - line.size() - 1
                                                                 : 0;
            if (word.size() <= room) {
                line += (line.empty() ? "" : " ") + std::string(word);
                break;
            }
            // The word is kept and tried again on an empty line before it is ever cut.
            if (!line.empty()) {
                lines.push_back(std::move(line));
                // A moved-from string has unspecified content, so it is emptied before the next
                // word goes in.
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
