#pragma once

#include "cell_kinds.h"
#include "step_words.h"
#include "timeline.h"
#include "wave_view.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace maze {

// How finely a lesson steps through the flood: a pass at a time, or each cell a pass numbers,
// in the order the pass writes them (down each column). The trace goes test by test in both.
enum class LessonPace : std::uint8_t { Passes, Cells };

// The rules as the lesson shows them, in German and whole: the clear, the seeding, the passes
// (the scan, the finish test, the spreading in its order, the pass's end), the trace (the
// number it seeks first, its four tests in order, what follows a hit, its end) and the outcome.
// Each event of a solve lights the line that carries it out (lessonLine).
inline constexpr std::array<std::string_view, 24> LessonCode{{
    "Zahlen und X eines früheren Laufs löschen",
    "Liegt F neben S? Dann gefunden, ohne Welle",
    "Start: die Nachbarn von S prüfen, unten, oben, rechts, links;",
    "    jeder freie Nachbar erhält die 1",
    "  Kein Nachbar frei? Dann: Keine Lösung möglich!",
    "Durchlauf n = 1, 2, 3, …: alle Felder Spalte für Spalte,",
    "  jede von oben nach unten; für jedes Feld mit n:",
    "    Liegt F unten, oben, rechts oder links? Dann endet die Welle",
    "    Sonst erhält jeder freie Nachbar n + 1, der Reihe nach:",
    "      links",
    "      unten",
    "      rechts",
    "      oben",
    "  Ende des Durchlaufs: erhielt ein Feld n + 1? Dann n + 1",
    "  Sonst: Keine Lösung möglich!",
    "Rückweg ab F, gesucht das n, bei dem die Welle F berührte;",
    "  jede Runde prüft vom Feld aus, auf dem der Rückweg steht:",
    "    unten n? Dann X setzen, dorthin gehen, n − 1 suchen",
    "    oben n? Dann X setzen, dorthin gehen, n − 1 suchen",
    "    rechts n? Dann X setzen, dorthin gehen, n − 1 suchen",
    "    links n? Dann X setzen, dorthin gehen, n − 1 suchen",
    "  Nach einem Treffer prüft die Runde die nächste Seite",
    "  Nach links: n = 0? Dann ist der Rückweg fertig, sonst neue Runde",
    "Ergebnis: Weg gefunden (n Felder mit X) oder Keine Lösung möglich!",
}};
// The lines a phase of the solve works by, for whoever points at them (practice, the lesson).
namespace lesson_line {
inline constexpr int Clear = 0, FinishBesideStart = 1, SeedTest = 2, Seed = 3, NoSeed = 4, Pass = 5,
                     FinishTest = 7, Spread = 8, SpreadLeft = 9, PassGoesOn = 13,
                     PassNumberedNone = 14, Trace = 15, TraceBelow = 17, Outcome = 23;
} // namespace lesson_line

// The line of LessonCode that carries out an event.
int lessonLine(const TimelineEvent& event);

// The field at one step of a lesson: what each cell is (a mark, or floor for numbered and
// unreached cells alike), the number each numbered cell shows (path cells keep theirs), the
// cells the step itself wrote, and where the step stands and what it tests.
struct LessonBoard {
    std::array<CellCode, CellCount> marks{};        // display index → Empty, Wall, Block, S, F, X
    std::array<std::uint16_t, CellCount> numbers{}; // 0: no number
    std::bitset<CellCount> fresh;                   // written by this step: the front just reached
    int at = -1;                                    // the cell the step stands on, -1 for none
    int tested = -1;                                // the cell it tests or writes, -1 for none
    // Shown on demand: the cells of the other shortest paths (lessonShortestPaths), and in
    // practice the learner's answers (maze/practice.h: a PracticeMark each, and typed numbers).
    std::bitset<CellCount> otherPaths;
    std::array<std::uint8_t, CellCount> answers{};
    std::array<std::uint16_t, CellCount> typed{};
    // The maze's own size: the board shows its rows and columns, the rest of the storage is no
    // part of it.
    MazeSize size = FullSize;
};

// Everything cell k shows on the board, as one number: its mark, its number, whether the step
// wrote it, the learner's answer and typed number, and whether another shortest path passes;
// two boards show cell k alike exactly when its keys are equal. Every edition repaints and
// renames a cell where its key changed, so that nothing shown is left out of the test.
std::uint64_t lessonCellKey(const LessonBoard& board, int k);

// The smallest cell, in pixels a side, in which every edition writes its number: below it the
// numbers are too small to read, and the cells show their colours alone.
inline constexpr int LessonLegibleCell = 16;
// What the lesson says while its cells are too small for the numbers, `cell` pixels each: how to
// get them, the edition's `ways` first ("Die Zahlen erscheinen ab 16 Pixeln je Feld, jetzt sind
// es 12: F11 füllt den Bildschirm, Strg++ vergrößert das Feld; auch ein größeres Fenster oder
// ein kleineres Labyrinth hilft."); empty once they show.
std::string numbersHint(int cell, std::string_view ways);
// The pixel size of a number of `digits` digits in a cell of `cell` pixels, in every edition: as
// large as the cell allows, two digits at about half its height, never below 6.
int lessonDigitSize(int cell, int digits);

// The colour of cell k on the board (LessonColours), the same in every edition; none for floor
// the wave has not reached. The cells the step wrote show as the front just reached.
std::optional<Rgb> lessonFill(const LessonBoard& board, int k, int highest);
// Whether cell k shows as the front just reached: black, as black as the walls, and told from
// them by a margin of floor around its square, lessonFrontMargin(cell) pixels wide in a cell of
// `cell` pixels (1, from 20 pixels 2), so that it stands apart from a wall beside it as much as
// from the floor (21 : 1). Every edition paints it so, its legend's swatch too.
bool lessonFront(const LessonBoard& board, int k);
constexpr int lessonFrontMargin(int cell) {
    return cell >= 20 ? 2 : 1;
}

// The colour of the outline the step draws on cell k (where it stands, what it tests): black or
// white, whichever reads better on the cell's fill, so that it shows on the black front too.
Rgb lessonOutline(const LessonBoard& board, int k, int highest);

// What the lesson's legend shows beside its scale of wave numbers, in this order: each kind's
// colour, the letter on its swatch, its words. Every edition draws it from here.
struct LessonLegendItem {
    Rgb fill;
    std::string_view inside;
    std::string_view words;
    bool front = false; // painted as the front is, inside a margin of floor
};
inline constexpr std::array<LessonLegendItem, 7> LessonLegend{{
    {LessonColours.front, "", "eben erreicht", true},
    {LessonColours.floor, "", "nicht erreicht"},
    {LessonColours.block, "", "gesperrt (\" \")"},
    {LessonColours.path, "X", "Weg"},
    {LessonColours.wall, "#", "Wand"},
    {LessonColours.start, "S", "Start"},
    {LessonColours.finish, "F", "Ziel"},
}};

// The marks the lesson draws over a cell, each with one meaning, in the ink that reads on the
// cell's colour (black or white, at least 4.5 : 1): where the step stands (a dashed frame), the
// cell it tests or writes (a bold frame; a hit there is the X just set), a cell of another
// shortest path (a dot in the corner); in practice the learner's answers (a dot in the middle
// picked, a thin frame right, a ring missed, a cross wrong) and typed numbers (in italics).
// Every edition draws them alike and names them in its legend from here.
enum class LessonMark : std::uint8_t {
    StepHere,
    Tested,
    OtherPath,
    Chosen,
    Right,
    Missed,
    Wrong,
    Typed
};
struct LessonMarkItem {
    LessonMark mark;
    std::string_view words;
};
inline constexpr std::array<LessonMarkItem, 8> LessonMarks{{
    {LessonMark::StepHere, "hier steht der Schritt"},
    {LessonMark::Tested, "geprüft oder beschrieben"},
    {LessonMark::OtherPath, "auch ein kürzester Weg"},
    {LessonMark::Chosen, "gewählt"},
    {LessonMark::Right, "richtig"},
    {LessonMark::Missed, "übersehen"},
    {LessonMark::Wrong, "falsch"},
    {LessonMark::Typed, "getippt"},
}};
// The first marks, those of stepping through the lesson; the rest are practice's.
inline constexpr int LessonStepMarks = 3;

// The numbers the legend's scale shows: at most `most` of 1 … highest, evenly spread, both ends
// among them.
std::vector<int> lessonScale(int highest, int most);

// What a screen reader calls cell k on the board, as the wave view calls it: "Welle 17" once it
// holds a number ("Weg, Welle 17" on the path), else its kind's name ("Wand", "Start", "leer");
// then what is shown on demand: ", auch ein kürzester Weg", ", getippt 4", ", richtig".
std::string lessonCellName(const LessonBoard& board, int k);

// Its counters, as the lesson shows them beside the sentence.
struct LessonCounts {
    int pass = 0;    // the pass the step is in (0 before the passes and after them)
    int front = 0;   // the cells the current pass (or the seeding) has numbered so far
    int reached = 0; // every numbered cell
    int path = 0;    // the "X" cells so far
};

// A solve taught step by step, the same in every edition: step 0 is the field before the solve
// (the marks alone), then the seeding, the passes (or their cells), the finish test, the trace
// test by test, and the outcome as the last step. Each step has its line of the rules, one
// German sentence and its counters; board(k) is the field after step k. Built on the solve's
// timeline and wave, which it keeps.
class Lesson {
  public:
    Lesson(const LabState& solved, std::shared_ptr<const WaveView> wave,
           std::shared_ptr<const Timeline> timeline, LessonPace pace = LessonPace::Passes);

    // The same lesson in another pace.
    Lesson withPace(LessonPace pace) const;

    int last() const { return static_cast<int>(ends_.size()) - 1; }
    LessonPace pace() const { return pace_; }
    const WaveView& wave() const { return *wave_; }
    // The highest wave number, for the colours: 1 … highest().
    int highest() const { return wave_->frontCount(); }

    // The timeline's events that step k carries out: [firstEvent(k), endEvent(k)).
    int firstEvent(int k) const { return k == 0 ? 0 : ends_[static_cast<std::size_t>(k - 1)]; }
    int endEvent(int k) const { return ends_[static_cast<std::size_t>(k)]; }
    // The event that names step k: its line and its sentence.
    const TimelineEvent& event(int k) const;
    // The line of LessonCode step k carries out: its event's, or for a step of many events
    // the rule they carry out together (the seeding, a whole pass).
    int line(int k) const;
    // "Durchlauf 11: 37 Felder erhalten die 12", "Rückweg bei 45, gesucht 44: unten 44,
    // Treffer, X gesetzt, weiter nach unten; die Runde prüft oben weiter", "Weg gefunden: 66
    // Felder".
    std::string sentence(int k) const;
    // "Schritt 12 von 180".
    std::string counter(int k) const;
    LessonCounts counts(int k) const;
    // What the counters say in the step's phase: "Durchlauf 11: 37 Felder · erreicht: 412
    // Felder" while the wave spreads, "Rückweg: 3 von 66 Feldern · erreicht: 767 Felder" while it
    // is traced, "erreicht: 767 Felder · Weg: 66 Felder" at the end.
    std::string countsLine(int k) const;
    // The solve's events, which the steps carry out in order.
    std::span<const TimelineEvent> events() const { return timeline_->events(); }
    const Timeline& timeline() const { return *timeline_; }
    LessonBoard board(int k) const;
    // The step whose events include event e.
    int stepOfEvent(int e) const;
    // The maze before the solve: its walls, floor and marks.
    LabState maze() const;

  private:
    void divide();
    std::string passSentence(int k) const;
    bool grouped(int k) const;   // step k carries out many events: the seeding, a whole pass
    int numberedIn(int k) const; // the cells the events of step k numbered
    bool seeded() const;         // whether the seeding numbered a cell

    std::shared_ptr<const WaveView> wave_;
    std::shared_ptr<const Timeline> timeline_;
    LessonPace pace_;
    std::array<CellCode, CellCount> before_{}; // the field before the solve, by display index
    MazeSize size_ = FullSize;
    std::vector<int> ends_; // step k's events end here
};

class Session;
// The lesson of the session's last solve, or none where it keeps no wave of the maze shown.
std::optional<Lesson> lessonOf(const Session& session, LessonPace pace = LessonPace::Passes);

// Every shortest path between the marks (maze/path_count.h): how many there are, and the cells of
// those the trace does not take, to be shown beside its "X".
struct ShortestPaths {
    std::uint64_t count = 0;
    std::bitset<CellCount> others;
    // "3 kürzeste Wege mit je 66 Feldern; der Rückweg nimmt den mit X (er prüft unten, oben,
    // rechts, links)", "1 kürzester Weg mit 66 Feldern", "Kein Weg".
    std::string said;
};
ShortestPaths lessonShortestPaths(const Lesson& lesson);

// How the sentences name a side ("unten", "oben", "rechts", "links") and a cell ("Zeile 3,
// Spalte 7", counted from 1 as a table's rows and columns are).
std::string_view sideWord(Side side);
// What a test found in a cell: its number, "frei", "Wand", "gesperrt" or the mark's letter.
std::string seenWord(CellCode c);
std::string cellPlace(int k);

} // namespace maze
