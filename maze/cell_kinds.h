#pragma once

#include "grid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace maze {

// A colour as its three channels, the same in every picture of the maze: the SVG, the page,
// the window and its saved pictures. Pictures that are text (SVG, the page's styles) write it
// as "#rrggbb" (hex()).
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
constexpr Rgb rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}
std::string hex(Rgb colour);

// The wave views' colours (the window's and the page's, the SVG's and the lesson's), chosen so
// that each thing they show stands apart where it matters (WCAG 2 contrast, tests/lesson_test.cpp
// measures each): every wave colour at least 4.5 : 1 against unreached floor, the path at least
// 3 : 1 against every wave colour and the front just reached, the front at least 3 : 1 against
// every wave colour, the one before it too, and the numbers in black or white, whichever reads
// better, at least 4.5 : 1 on their fill. The wave runs from violet through blue and teal to
// green at an even, middle lightness, so that the numbers, not the shade, tell near from far;
// the front just reached is black, the one thing darker than every wave colour, and the path a
// light yellow, lighter than all of them.
struct Palette {
    Rgb ground;              // behind the field
    std::array<Rgb, 4> wave; // the wave by its number, first to last front
    Rgb block;               // " " cells where the wave is shown: never flooded, a mid grey
                             // at least 3 : 1 from the floor and from the walls
    Rgb front;               // the front just reached, while stepping through
    Rgb path;                // the path's squares over the wave
};

// What a cell can be: its text, what the picture shows for it, its name for screen readers (in
// the window's German) and its colour. This is the one table of cell facts; the window, the
// accessible table, the text picture, the SVG and the page all read theirs from it.
struct CellKind {
    CellCode code;
    std::string_view text;   // the cell's exact text
    char shown;              // what the picture shows: the text, or ' ' for what looks blank
    std::string_view spoken; // what a screen reader says for it
    std::optional<Rgb> fill; // its square's colour; none for cells drawn as background
};

// Every mark, in code order from Empty down to Path. Wave numbers are shown blank, named "leer"
// and drawn as floor.
inline constexpr std::array<CellKind, 6> CellKinds{{
    {cell::Empty, "", ' ', "leer", std::nullopt},
    {cell::Wall, "#", '#', "Wand", rgb(0x2e3436)},
    {cell::Block, " ", ' ', "leer", std::nullopt},
    {cell::Start, "S", 'S', "Start", rgb(0x2f6b0a)},
    {cell::Finish, "F", 'F', "Ziel", rgb(0xcc0000)},
    {cell::Path, "X", 'X', "Weg", rgb(0x3465a4)},
}};
static_assert(CellKinds.size() == -cell::LowestMark);
static_assert(
    [] {
        for (std::size_t i = 0; i < CellKinds.size(); ++i)
            if (CellKinds[i].code != -1 - static_cast<int>(i))
                return false;
        return true;
    }(),
    "CellKinds[i] is the kind of code -1 - i");

inline constexpr Palette Colours{rgb(0xffffff),
                                 {rgb(0x8a4cb0), rgb(0x4a5cd0), rgb(0x007687), rgb(0x2d7a31)},
                                 rgb(0x858585),
                                 rgb(0x000000),
                                 rgb(0xffd84d)};

// The colour of wave number `number` where the highest is `highest`: the palette's stops spread
// evenly from 1 to `highest`, mixed linearly between them.
Rgb waveColour(int number, int highest);

// The lesson's colours: the wave views' (Colours), and the squares it fills besides: walls,
// S and F, whose letters are white. Every colour of the lesson stands at least 3 : 1 from the
// walls beside it and from the floor, so the walls are black, the one thing darker than every
// wave colour and the marks; the front, as black, is told from them by a margin of floor
// (lessonFront).
struct LessonPalette {
    Rgb floor;
    std::array<Rgb, 4> wave;
    Rgb front;
    Rgb path;
    Rgb block;
    Rgb wall;
    Rgb start;
    Rgb finish;
};
inline constexpr LessonPalette LessonColours{Colours.ground, Colours.wave,  Colours.front,
                                             Colours.path,   Colours.block, rgb(0x000000),
                                             rgb(0x2f6b0a),  rgb(0xb80000)};
Rgb lessonWaveColour(int number, int highest);

// A floor cell's cost (cell_weights.h) as the fields draw it: 1 is floor as ever; 2 to 9 are
// sand, darker the dearer, from a pale one to a brown that stands at least 3 : 1 from the walls,
// its digit in black at every cost.
inline constexpr std::array<Rgb, 2> CostShades{rgb(0xf6e3bd), rgb(0xb57a2c)};
Rgb costFill(int weight);

// The contrast ratio of two colours (WCAG 2: relative luminance, 1 to 21), and the ink, black
// or white, that reads better on a fill.
double contrast(Rgb a, Rgb b);
Rgb inkOn(Rgb fill);

// The kind of a cell that holds no wave number; a wave number counts as floor.
constexpr const CellKind& kindOf(CellCode c) {
    return cell::isWave(c) ? CellKinds[0] : CellKinds[static_cast<std::size_t>(-1 - c)];
}

// What a cell's label shows in the window and on the page: its mark, or floor for a wave
// number, which stays unseen after a solve (the path's "X" is shown, the numbers never).
constexpr CellCode labelCode(CellCode c) {
    return cell::isWave(c) ? cell::Empty : c;
}

// The text of a cell that holds no wave number: "", "#", " ", "S", "F" or "X".
constexpr std::string_view markText(CellCode c) {
    return kindOf(c).text;
}

// What a screen reader says for a shown text: the name of its kind, or the text itself where
// no kind shows it so (a wave number).
// In edit mode a " " cell, which looks blank but is no floor, is named as what it is.
inline constexpr std::string_view BlockNameWhileEditing = "gesperrt";

constexpr std::string_view spokenName(std::string_view shownText) {
    for (const CellKind& kind : CellKinds)
        if (kind.shown != ' ' && shownText == kind.text)
            return kind.spoken;
    return shownText.find_first_not_of(' ') == std::string_view::npos ? CellKinds[0].spoken
                                                                      : shownText;
}

} // namespace maze
