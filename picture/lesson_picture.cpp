/*
 * Writes one step of a lesson as an SVG document, built up as a string. The step's board supplies
 * the marks, the numbers and the cells to outline, and each helper turns one layer of it into a
 * fragment. Fragments are joined in painting order, since later SVG elements cover earlier ones:
 * background, caption, squares, letters, numbers, outlines, legend. All share one geometry, with
 * the field below a caption strip and the optional legend below the field. A separate function
 * words a title from a session's steps, seeds and last solve.
 */
#include "lesson_picture.h"

#include "svg_text.h"

#include <maze/cell_kinds.h>
#include <maze/step_words.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace picture {

namespace {

// User units per cell side. The text offsets, digit sizes and legend positions below are fixed
// numbers chosen with this size, so they don't follow a change to it.
constexpr int Unit = 20;
constexpr int Side = maze::GridSize * Unit;
// The field starts below this strip, so every y on the field has it added.
constexpr int CaptionHeight = 60;
// Holds the legend exactly: a gap of 14, the last row 72 further down, and its swatch of 24 make
// 110.
constexpr int LegendHeight = 110;
constexpr std::string_view Font = "DejaVu Sans, sans-serif";

std::string num(int v) {
    return std::to_string(v);
}

// Carries no fill of its own: the colour comes from the group the caller puts it in.
std::string rect(int x, int y, int w, int h) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
           num(h) + "\"/>\n";
}

// Display index 53 is row 1, column 3, so its square is at x = 60, y = 60 + 20 = 80.
std::string cellRect(int k) {
    return rect(maze::colOfDisplayIndex(k) * Unit,
                CaptionHeight + maze::rowOfDisplayIndex(k) * Unit, Unit, Unit);
}

// A cell of the front just reached: within a margin of floor, which tells it from a wall.
std::string frontRect(int k) {
    // Taken off on both sides, so the square shrinks by twice the margin and stays centred in its
    // cell.
    const int margin = maze::lessonFrontMargin(Unit);
    return rect(maze::colOfDisplayIndex(k) * Unit + margin,
                CaptionHeight + maze::rowOfDisplayIndex(k) * Unit + margin, Unit - 2 * margin,
                Unit - 2 * margin);
}

// The words are escaped here, so callers pass them plain. y is the baseline, and font, size and
// anchor come from the enclosing group.
std::string text(int x, int y, std::string_view words) {
    return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\">" + escaped(words) + "</text>\n";
}

// The font size at which n digits fit a cell.
int digitSize(int digits) {
    // So 66 is set at 11, 120 at 9 and 1200 at 7.
    return digits <= 2 ? 11 : digits == 3 ? 9 : 7;
}

// Squares grouped by colour, in the order the colours first appear, so that the document is
// the same for the same lesson and step wherever it is written.
std::string squares(const maze::Lesson& lesson, const maze::LessonBoard& board) {
    // A vector searched by colour, not a map, because a map would sort the colours and lose the
    // order of first appearance.
    std::vector<std::pair<maze::Rgb, std::string>> groups;
    for (int k = 0; k < maze::CellCount; ++k) {
        const std::optional<maze::Rgb> fill = maze::lessonFill(board, k, lesson.highest());
        // A cell without a fill writes nothing, and the floor-coloured background shows through.
        if (!fill)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == *fill; });
        // The insertion can move the vector's storage, so the iterator it returns replaces the old
        // one.
        if (group == groups.end())
            group = groups.insert(groups.end(), {*fill, std::string()});
        // Front and ordinary cells of one colour share a group; only the size of the square
        // differs.
        group->second += maze::lessonFront(board, k) ? frontRect(k) : cellRect(k);
    }
    std::string out = "<g id=\"field\">\n";
    for (const auto& [fill, rects] : groups)
        out += "<g fill=\"" + maze::hex(fill) + "\">\n" + rects + "</g>\n";
    return out + "</g>\n";
}

std::string letters(const maze::LessonBoard& board) {
    std::string out = "<g id=\"marks\" fill=\"#ffffff\" font-family=\"" + std::string(Font) +
                      "\" font-size=\"14\" font-weight=\"bold\" text-anchor=\"middle\">\n";
    for (int k = 0; k < maze::CellCount; ++k) {
        const maze::CellCode c = board.marks[static_cast<std::size_t>(k)];
        if (c == maze::cell::Start || c == maze::cell::Finish)
            out += text(maze::colOfDisplayIndex(k) * Unit + Unit / 2,
                        CaptionHeight + maze::rowOfDisplayIndex(k) * Unit + 15, maze::markText(c));
    }
    return out + "</g>\n";
}

// Each number in its cell, grouped by ink and size.
std::string numbers(const maze::Lesson& lesson, const maze::LessonBoard& board) {
    // The map keeps the groups sorted by ink and then size, so their order doesn't depend on which
    // cell comes first.
    std::map<std::pair<std::string, int>, std::string> groups;
    for (int k = 0; k < maze::CellCount; ++k) {
        const int n = board.numbers[static_cast<std::size_t>(k)];
        if (n == 0)
            continue;
        const std::string digits = num(n);
        // The ink is chosen against the cell's own fill. The dereference relies on lessonFill
        // giving a colour for every cell that has a number.
        const std::string ink =
            maze::hex(maze::inkOn(*maze::lessonFill(board, k, lesson.highest())));
        groups[{ink, digitSize(static_cast<int>(digits.size()))}] +=
            text(maze::colOfDisplayIndex(k) * Unit + Unit / 2,
                 CaptionHeight + maze::rowOfDisplayIndex(k) * Unit + 14, digits);
    }
    std::string out =
        "<g id=\"numbers\" font-family=\"" + std::string(Font) + "\" text-anchor=\"middle\">\n";
    for (const auto& [key, texts] : groups)
        out += "<g fill=\"" + key.first + "\" font-size=\"" + num(key.second) + "\">\n" + texts +
               "</g>\n";
    return out + "</g>\n";
}

// Where the step stands (dashed) and what it tests or writes (bold).
std::string outlines(const maze::LessonBoard& board, int highest) {
    std::string out;
    const auto outline = [&](int k, std::string_view id, std::string_view style) {
        // A negative index means the step has no such cell, and its outline is left out.
        if (k < 0)
            return;
        // Set in by one unit on each side: a stroke of 2, centred on the edge of the 18-unit
        // square, just fills the cell's border without reaching the neighbours.
        const int x = maze::colOfDisplayIndex(k) * Unit,
                  y = CaptionHeight + maze::rowOfDisplayIndex(k) * Unit;
        out += "<rect id=\"" + std::string(id) + "\" x=\"" + num(x + 1) + "\" y=\"" + num(y + 1) +
               "\" width=\"" + num(Unit - 2) + "\" height=\"" + num(Unit - 2) +
               "\" fill=\"none\" stroke=\"" + maze::hex(maze::lessonOutline(board, k, highest)) +
               "\" " + std::string(style) + "/>\n";
    };
    outline(board.at, "stands", "stroke-width=\"2\" stroke-dasharray=\"3 2\"");
    // Drawn second, so it lies on top where both outlines fall on one cell.
    outline(board.tested, "tested", "stroke-width=\"3\"");
    return out;
}

// A swatch with its words, or with a number in it.
// The front's swatch is its colour within a margin of floor, as on the field.
std::string swatch(int x, int y, maze::Rgb fill, std::string_view inside, std::string_view words,
                   bool front = false) {
    std::string out = "<rect x=\"" + num(x) + "\" y=\"" + num(y) +
                      "\" width=\"36\" height=\"24\" fill=\"" +
                      maze::hex(front ? maze::LessonColours.floor : fill) +
                      "\" stroke=\"#555753\" stroke-width=\"1\"/>\n";
    if (front) {
        // The margin is worked out for the swatch's height of 24, with one unit more to keep the
        // colour clear of the swatch's own outline.
        const int margin = maze::lessonFrontMargin(24) + 1;
        out += "<rect x=\"" + num(x + margin) + "\" y=\"" + num(y + margin) + "\" width=\"" +
               num(36 - 2 * margin) + "\" height=\"" + num(24 - 2 * margin) + "\" fill=\"" +
               maze::hex(fill) + "\"/>\n";
    }
    // Centred at 18, half the swatch's width of 36; the words below start at 42, six units past
    // its right edge.
    if (!inside.empty())
        out += "<text x=\"" + num(x + 18) + "\" y=\"" + num(y + 17) +
               "\" text-anchor=\"middle\" fill=\"" + maze::hex(maze::inkOn(fill)) + "\">" +
               escaped(inside) + "</text>\n";
    if (!words.empty())
        out += "<text x=\"" + num(x + 42) + "\" y=\"" + num(y + 17) + "\">" + escaped(words) +
               "</text>\n";
    return out;
}

std::string legend(const maze::Lesson& lesson) {
    // The legend's rows hang from this line: the scale at the top, the kinds 40 below and the step
    // marks 72 below.
    const int top = CaptionHeight + Side + 14;
    std::string out = "<g id=\"legend\" font-family=\"" + std::string(Font) +
                      "\" font-size=\"13\" fill=\"#000000\">\n" + text(0, top + 17, "Wellen:");
    // The scale: up to ten numbers from 1 to the highest.
    const std::vector<int> scale = maze::lessonScale(lesson.highest(), 10);
    // Swatches 36 wide stand 44 apart, so a tenth one starts at 70 + 9 × 44 = 466 and ends at 502.
    // The highest number is raised to at least 1 for the colour, for a lesson without waves.
    for (std::size_t i = 0; i < scale.size(); ++i)
        out += swatch(70 + static_cast<int>(i) * 44, top,
                      maze::lessonWaveColour(scale[i], std::max(lesson.highest(), 1)),
                      num(scale[i]), "");
    // The kinds in one line, each as far along as the words before it need.
    constexpr std::array<int, maze::LessonLegend.size()> Left{0, 160, 330, 510, 610, 720, 840};
    // Left needs one position for each legend item: an item added without one would get 0 and land
    // on the first swatch.
    for (std::size_t i = 0; i < maze::LessonLegend.size(); ++i) {
        const maze::LessonLegendItem& item = maze::LessonLegend[i];
        out += swatch(Left[i], top + 40, item.fill, item.inside, item.words, item.front);
    }
    // The marks the picture draws over a cell: where the step stands, what it tests.
    const std::string ink = maze::hex(maze::inkOn(maze::LessonColours.floor));
    // The same strokes as in outlines(), in the order of LessonMarks; change both places together
    // or the legend no longer matches the field.
    constexpr std::array<std::string_view, maze::LessonStepMarks - 1> Styles{
        "stroke-width=\"2\" stroke-dasharray=\"3 2\"", "stroke-width=\"3\""};
    for (std::size_t i = 0; i < Styles.size(); ++i) {
        const int x = static_cast<int>(i) * 330, y = top + 72;
        // The sample square of 18 is centred in the 36 by 24 swatch: 9 in from the side, 3 from
        // the top.
        out += swatch(x, y, maze::LessonColours.floor, "", maze::LessonMarks[i].words) +
               "<rect x=\"" + num(x + 9) + "\" y=\"" + num(y + 3) +
               "\" width=\"18\" height=\"18\" fill=\"none\" stroke=\"" + ink + "\" " +
               std::string(Styles[i]) + "/>\n";
    }
    return out + "</g>\n";
}

} // namespace

std::string lessonSvg(const maze::Lesson& lesson, int k, std::string_view title,
                      LessonPictureOptions options) {
    // A step outside the lesson shows the nearest one: -1 gives step 0, and anything past the end
    // gives the last.
    k = std::clamp(k, 0, lesson.last());
    const maze::LessonBoard board = lesson.board(k);
    const int height = CaptionHeight + Side + (options.legend ? LegendHeight : 0);
    const std::string step = lesson.counter(k) + ": " + lesson.sentence(k);
    // The title is escaped here for the title element and again separately by text() for the
    // caption, so it must arrive unescaped.
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                           num(Side) + "\" height=\"" + num(height) + "\" viewBox=\"0 0 " +
                           num(Side) + " " + num(height) + "\">\n<title>" + escaped(title) + " — " +
                           escaped(step) + "</title>\n" + "<rect id=\"background\" width=\"" +
                           num(Side) + "\" height=\"" + num(height) + "\" fill=\"" +
                           maze::hex(maze::LessonColours.floor) + "\"/>\n" +
                           "<g id=\"caption\" font-family=\"" + std::string(Font) +
                           "\" font-size=\"16\" fill=\"#000000\">\n" + text(0, 22, title) +
                           text(0, 48, step) + "</g>\n" + squares(lesson, board) + letters(board);
    if (options.numbers)
        document += numbers(lesson, board);
    document += outlines(board, lesson.highest());
    if (options.legend)
        document += legend(lesson);
    return document + "</svg>\n";
}

// Returns plain text, not markup; lessonSvg does the escaping.
std::string lessonTitle(const maze::Session& session, std::string_view steps) {
    std::string text = "Labyrinth: labyrinth-cli run " + std::string(steps);
    const std::vector<std::uint32_t>& seeds = session.seeds();
    // Seeds 7 and 9 give " (Startwerte 7, 9)"; without seeds the loop doesn't run and no bracket
    // is opened.
    for (std::size_t i = 0; i < seeds.size(); ++i)
        text += (i == 0 ? " (Startwerte " : ", ") + std::to_string(seeds[i]) +
                (i + 1 == seeds.size() ? ")" : "");
    // With several solves only the last one's outcome is told.
    if (!session.solves().empty()) {
        const maze::SolveOutcome& last = session.solves().back();
        text += ": " + maze::solvedWords(last);
    }
    return text;
}

} // namespace picture
