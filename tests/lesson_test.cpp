// The lesson of a solve: its steps, lines, sentences and fields against a corridor worked out by
// hand and against the readable rules on generated mazes; its colours measured.

#include "fixtures.h"

#include <maze/cell_kinds.h>
#include <maze/lesson.h>
#include <maze/operations.h>
#include <maze/practice.h>
#include <maze/rules/text_maze.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

maze::Lesson lessonOf(maze::LabState& state, maze::LessonPace pace) {
    maze::WaveRecord record;
    const maze::SolveOutcome outcome = maze::Solve(state, &record);
    auto wave = std::make_shared<const maze::WaveView>(std::move(record), outcome);
    auto timeline = std::make_shared<const maze::Timeline>(state, *wave);
    return maze::Lesson(state, wave, timeline, pace);
}

// Every step as "line | sentence".
std::vector<std::string> told(const maze::Lesson& lesson) {
    std::vector<std::string> lines;
    for (int k = 0; k <= lesson.last(); ++k)
        lines.push_back(std::to_string(lesson.line(k)) + " | " + lesson.sentence(k));
    return lines;
}

// S at (1, 1), F at (1, 4): the corridor's wave and trace, worked out from the rules by hand.
TEST(Lesson, TellsTheCorridorPassByPass) {
    maze::LabState state = fixtures::fromPicture({"######", "#S..F#", "######"});
    const maze::Lesson lesson = lessonOf(state, maze::LessonPace::Passes);
    const std::vector<std::string> expected{
        "0 | Vor dem Lauf: S und F stehen, Zahlen und X früherer Läufe sind gelöscht",
        "3 | Start: 1 Feld neben S erhält die 1",
        "8 | Durchlauf 1: 1 Feld erhält die 2",
        "7 | Durchlauf 2: das Feld mit 2 in Zeile 2, Spalte 4 berührt F, die Welle endet; der "
        "Rückweg sucht ab F die 2",
        "17 | Rückweg bei F, gesucht 2: unten (Zeile 3, Spalte 5) Wand, kein Treffer",
        "18 | Rückweg bei F, gesucht 2: oben (Zeile 1, Spalte 5) Wand, kein Treffer",
        "19 | Rückweg bei F, gesucht 2: rechts (Zeile 2, Spalte 6) Wand, kein Treffer",
        "20 | Rückweg bei F, gesucht 2: links (Zeile 2, Spalte 4) 2, Treffer, X gesetzt, weiter "
        "nach links; die Runde ist zu Ende, die nächste beginnt unten",
        "17 | Rückweg bei 2, gesucht 1: unten (Zeile 3, Spalte 4) Wand, kein Treffer",
        "18 | Rückweg bei 2, gesucht 1: oben (Zeile 1, Spalte 4) Wand, kein Treffer",
        "19 | Rückweg bei 2, gesucht 1: rechts (Zeile 2, Spalte 5) F, kein Treffer",
        "20 | Rückweg bei 2, gesucht 1: links (Zeile 2, Spalte 3) 1, Treffer, X gesetzt, weiter "
        "nach links; die Runde ist zu Ende, n = 0: der Rückweg ist fertig",
        "23 | Weg gefunden: 2 Felder",
    };
    EXPECT_EQ(told(lesson), expected);
    EXPECT_EQ(lesson.counter(3), "Schritt 3 von 12");

    // After the seeding the first cell holds 1, just written; after the flood both numbers.
    const maze::LessonBoard seeded = lesson.board(1);
    EXPECT_EQ(seeded.numbers[52], 1);
    EXPECT_TRUE(seeded.fresh[52]);
    EXPECT_EQ(seeded.numbers[53], 0);
    const maze::LessonBoard flooded = lesson.board(3);
    EXPECT_EQ(flooded.numbers[53], 2);
    EXPECT_EQ(flooded.at, 53); // the cell that touches F
    EXPECT_EQ(flooded.fresh.count(), 0U);
    // The first hit of the trace marks 2's cell, which keeps its number.
    const maze::LessonBoard marked = lesson.board(7);
    EXPECT_EQ(marked.marks[53], maze::cell::Path);
    EXPECT_EQ(marked.numbers[53], 2);
    EXPECT_EQ(marked.marks[52], maze::cell::Empty);
    EXPECT_EQ(marked.tested, 53);
    // One mark, one meaning: the X just set is the path's colour, framed as the cell tested;
    // black is the new front alone.
    EXPECT_EQ(maze::lessonFill(marked, 53, lesson.highest()), maze::LessonColours.path);
    EXPECT_EQ(maze::lessonFill(seeded, 52, lesson.highest()), maze::LessonColours.front);
    // The counters say what the phase counts: the pass's cells, the trace's, the path's.
    EXPECT_EQ(lesson.countsLine(1), "Start: 1 Feld · erreicht: 1 Feld");
    EXPECT_EQ(lesson.countsLine(2), "Durchlauf 1: 1 Feld · erreicht: 2 Felder");
    EXPECT_EQ(lesson.countsLine(7), "Rückweg: 1 Feld mit X · erreicht: 2 Felder");
    EXPECT_EQ(lesson.countsLine(12), "erreicht: 2 Felder · Weg: 2 Felder");
    EXPECT_EQ(lesson.counts(7).path, 1);
    EXPECT_EQ(lesson.counts(7).reached, 2);
    EXPECT_EQ(lesson.board(12).marks[52], maze::cell::Path);
    // Named as a screen reader hears them.
    const std::vector<std::string> names{
        maze::lessonCellName(marked, 0),  maze::lessonCellName(marked, 51),
        maze::lessonCellName(marked, 52), maze::lessonCellName(marked, 53),
        maze::lessonCellName(marked, 54), maze::lessonCellName(lesson.board(0), 53)};
    EXPECT_EQ(names, (std::vector<std::string>{"Wand", "Start", "Welle 1", "Weg, Welle 2", "Ziel",
                                               "leer"}));
}

TEST(Lesson, TellsTheCorridorCellByCell) {
    maze::LabState state = fixtures::fromPicture({"######", "#S..F#", "######"});
    const std::vector<std::string> steps = told(lessonOf(state, maze::LessonPace::Cells));
    const std::vector<std::string> expected{
        "0 | Vor dem Lauf: S und F stehen, Zahlen und X früherer Läufe sind gelöscht",
        "1 | F liegt nicht neben S",
        "2 | Start, unten (Zeile 3, Spalte 2): Wand, bleibt",
        "2 | Start, oben (Zeile 1, Spalte 2): Wand, bleibt",
        "3 | Start, rechts (Zeile 2, Spalte 3): frei, erhält die 1",
        "2 | Start, links (Zeile 2, Spalte 1): Wand, bleibt",
        "5 | Durchlauf 1 beginnt: gesucht werden die Felder mit 1, Spalte für Spalte",
        "11 | Durchlauf 1: Zeile 2, Spalte 4, rechts neben der 1 in Zeile 2, Spalte 3, ist frei "
        "und erhält die 2",
        "13 | Durchlauf 1 endet: 1 Feld erhielt die 2, weiter mit Durchlauf 2",
        "5 | Durchlauf 2 beginnt: gesucht werden die Felder mit 2, Spalte für Spalte",
        "7 | Durchlauf 2: das Feld mit 2 in Zeile 2, Spalte 4 berührt F, die Welle endet; der "
        "Rückweg sucht ab F die 2",
    };
    ASSERT_EQ(steps.size(), expected.size() + 9); // then the trace's 8 tests and the outcome
    EXPECT_EQ(std::vector(steps.begin(), steps.begin() + 11), expected);
    EXPECT_EQ(steps.back(), "23 | Weg gefunden: 2 Felder");
}

TEST(Lesson, SaysHowASolveEndsWithoutAWave) {
    const struct {
        const char* what;
        std::vector<std::string> picture;
        std::vector<std::string> steps;
    } cases[] = {
        {"marks touching",
         {"#####", "#SF.#", "#...#", "#####"},
         {"0 | Vor dem Lauf: S und F stehen, Zahlen und X früherer Läufe sind gelöscht",
          "1 | F liegt neben S: gefunden, ohne Welle", "23 | Weg gefunden: 0 Felder"}},
        {"start walled in",
         {"######", "#.o..#", "#oSo.#", "#.o.F#", "######"},
         {"0 | Vor dem Lauf: S und F stehen, Zahlen und X früherer Läufe sind gelöscht",
          "4 | Start: kein Nachbar von S ist frei. Keine Lösung möglich!",
          "23 | Keine Lösung möglich!"}},
        {"one way out of the start, the finish touched in pass 1",
         {"#####", "##o##", "#oSo#", "##.F#", "#####"},
         {"0 | Vor dem Lauf: S und F stehen, Zahlen und X früherer Läufe sind gelöscht",
          "3 | Start: 1 Feld neben S erhält die 1",
          "7 | Durchlauf 1: das Feld mit 1 in Zeile 4, Spalte 3 berührt F, die Welle endet; der "
          "Rückweg sucht ab F die 1",
          "17 | Rückweg bei F, gesucht 1: unten (Zeile 5, Spalte 4) Wand, kein Treffer",
          "18 | Rückweg bei F, gesucht 1: oben (Zeile 3, Spalte 4) gesperrt, kein Treffer",
          "19 | Rückweg bei F, gesucht 1: rechts (Zeile 4, Spalte 5) Wand, kein Treffer",
          "20 | Rückweg bei F, gesucht 1: links (Zeile 4, Spalte 3) 1, Treffer, X gesetzt, weiter "
          "nach links; die Runde ist zu Ende, n = 0: der Rückweg ist fertig",
          "23 | Weg gefunden: 1 Feld"}},
        {"a flood that dies in pass 1",
         {"#######", "#S.#.F#", "#######"},
         {"0 | Vor dem Lauf: S und F stehen, Zahlen und X früherer Läufe sind gelöscht",
          "3 | Start: 1 Feld neben S erhält die 1",
          "14 | Durchlauf 1: kein Feld erhält die 2. Keine Lösung möglich!",
          "23 | Keine Lösung möglich!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        maze::LabState state = fixtures::fromPicture(c.picture);
        EXPECT_EQ(told(lessonOf(state, maze::LessonPace::Passes)), c.steps);
    }
}

// The rules' own record of the same solve.
struct RulesSolve {
    maze::rules::Maze solved;
    maze::rules::SolveLog log;
};
RulesSolve rulesSolve(const maze::LabState& marked) {
    RulesSolve r{maze::rules::fromState(marked), {}};
    maze::rules::WorkLab(r.solved, &r.log);
    return r;
}

// What lies at `cell` seen from `at`, as the rules' lines say it.
std::string sideOf(int at, int cell) {
    const int d = cell - at;
    return d == maze::GridSize    ? "unten"
           : d == -maze::GridSize ? "oben"
           : d == 1               ? "rechts"
                                  : "links";
}

TEST(Lesson, ShowsWhatTheRulesWriteOnGeneratedMazes) {
    for (const auto& [create, place] : std::vector<std::pair<int, int>>{
             {5, 6}, {1, 2}, {575, 576}, {953, 954}, {1799, 1800}, {31, 32}, {77, 78}}) {
        for (const maze::LessonPace pace : {maze::LessonPace::Passes, maze::LessonPace::Cells}) {
            SCOPED_TRACE("create=" + std::to_string(create) + " place=" + std::to_string(place) +
                         (pace == maze::LessonPace::Cells ? " cell by cell" : " pass by pass"));
            maze::LabState state;
            maze::CreateLab(state, static_cast<std::uint32_t>(create));
            ASSERT_TRUE(maze::CreateStarFin(state, static_cast<std::uint32_t>(place)));
            const RulesSolve rules = rulesSolve(state);
            const maze::Lesson lesson = lessonOf(state, pace);

            // The last step shows the rules' grid: every number, every "X" with the number the
            // wave gave it, the marks unchanged.
            const maze::LessonBoard end = lesson.board(lesson.last());
            for (int k = 0; k < maze::CellCount; ++k) {
                const std::string& text =
                    rules.solved
                        .cells[static_cast<std::size_t>(k / 50)][static_cast<std::size_t>(k % 50)];
                const auto at = static_cast<std::size_t>(k);
                const std::string shown =
                    end.marks[at] == maze::cell::Empty
                        ? (end.numbers[at] ? std::to_string(end.numbers[at]) : "")
                        : std::string(maze::markText(end.marks[at]));
                ASSERT_EQ(shown, text) << "cell " << k;
                if (end.marks[at] == maze::cell::Path) {
                    EXPECT_GT(end.numbers[at], 0) << "path cell " << k;
                }
            }

            // Numbers, once shown, stay; the lines name the side each write and test is on;
            // the trace's tests are the rules' tests, in their order.
            std::vector<maze::rules::SolveLog::Test> traceTests;
            maze::LessonBoard before = lesson.board(0);
            for (int k = 1; k <= lesson.last(); ++k) {
                const maze::LessonBoard now = lesson.board(k);
                for (int c = 0; c < maze::CellCount; ++c) {
                    const auto at = static_cast<std::size_t>(c);
                    if (before.numbers[at]) {
                        ASSERT_EQ(now.numbers[at], before.numbers[at]) << "step " << k;
                    }
                    ASSERT_EQ(now.fresh[at], now.numbers[at] != before.numbers[at] ||
                                                 now.marks[at] != before.marks[at])
                        << "step " << k << " cell " << c;
                }
                const std::string_view line =
                    maze::LessonCode[static_cast<std::size_t>(lesson.line(k))];
                const maze::TimelineEvent& e = lesson.event(k);
                if (e.rule == maze::Rule::Spread || e.rule == maze::Rule::TraceTest) {
                    EXPECT_NE(line.find(sideOf(now.at, now.tested)), std::string_view::npos)
                        << "step " << k << ": " << line;
                }
                if (e.rule == maze::Rule::TraceTest)
                    traceTests.push_back({now.tested / 50, now.tested % 50,
                                          std::to_string(e.sought), now.fresh.any(),
                                          maze::cellText(e.seen)});
                before = now;
            }
            EXPECT_EQ(traceTests, rules.log.traceTests);
            const auto hits = std::count_if(traceTests.begin(), traceTests.end(),
                                            [](const auto& t) { return t.hit; });
            EXPECT_EQ(lesson.counts(lesson.last()).path, hits);
            EXPECT_EQ(hits, lesson.wave().pathCells());
        }
    }
}

TEST(Lesson, StepsPassByPassAsTheWaveHasFronts) {
    // The seeding writes front 1, each pass the next front: step n + 1 ends pass n.
    maze::LabState state;
    maze::CreateLab(state, 5);
    ASSERT_TRUE(maze::CreateStarFin(state, 6));
    const maze::Lesson lesson = lessonOf(state, maze::LessonPace::Passes);
    const maze::WaveView& wave = lesson.wave();
    for (int n = 1; n < wave.frontCount(); ++n) {
        const maze::LessonBoard board = lesson.board(n);
        int numbered = 0;
        for (const std::uint16_t number : board.numbers)
            numbered += number != 0;
        int expected = 0;
        for (int f = 1; f <= n; ++f)
            expected += static_cast<int>(wave.front(f).size());
        ASSERT_EQ(numbered, expected) << "front " << n;
        ASSERT_EQ(static_cast<int>(board.fresh.count()), static_cast<int>(wave.front(n).size()));
        EXPECT_EQ(lesson.counts(n).front, static_cast<int>(wave.front(n).size()));
    }
}

// WCAG AA in every wave view (the window's and the page's, the SVG's, the lesson's): non-text
// at least 3 : 1 where one thing must be told from the next, text at least 4.5 : 1.
TEST(LessonColours, StandApartWhereTheLessonNeedsThem) {
    const maze::LessonPalette& p = maze::LessonColours;
    // The page's ground and the window's (Qt's Fusion palette), the floor of the in-place view.
    constexpr maze::Rgb windowGround = maze::rgb(0xefefef);
    for (const int highest : {1, 2, 3, 7, 50, 200, 1200}) {
        for (int n = 1; n <= highest; ++n) {
            SCOPED_TRACE(std::to_string(n) + " of " + std::to_string(highest));
            const maze::Rgb wave = maze::lessonWaveColour(n, highest);
            EXPECT_EQ(wave, maze::waveColour(n, highest)); // one palette for every view
            ASSERT_GE(maze::contrast(wave, p.floor), 4.5);
            ASSERT_GE(maze::contrast(wave, windowGround), 4.5);
            ASSERT_GE(maze::contrast(wave, p.wall), 3.0);
            ASSERT_GE(maze::contrast(p.path, wave), 3.0);
            // The front just reached against the one before it, and every other.
            ASSERT_GE(maze::contrast(p.front, wave), 3.0);
            ASSERT_GE(maze::contrast(maze::inkOn(wave), wave), 4.5);
        }
    }
    EXPECT_GE(maze::contrast(p.front, p.floor), 3.0);
    // The marks and " " cells against the walls beside them and the floor, the page's and the
    // window's; the path lies inside the wave, beside walls but never beside unreached floor.
    for (const maze::Rgb fill : {p.start, p.finish, p.block}) {
        EXPECT_GE(maze::contrast(fill, p.wall), 3.0) << maze::hex(fill);
        EXPECT_GE(maze::contrast(fill, p.floor), 3.0) << maze::hex(fill);
        EXPECT_GE(maze::contrast(fill, windowGround), 3.0) << maze::hex(fill);
    }
    EXPECT_GE(maze::contrast(p.path, p.wall), 3.0);
    // The front is as black as the walls: its margin of floor stands apart from both.
    EXPECT_GE(maze::contrast(p.floor, p.wall), 3.0);
    EXPECT_GE(maze::contrast(p.path, p.front), 3.0);
    // The window's "X" (its text colour, black) on the path's square in the in-place view.
    EXPECT_GE(maze::contrast({0, 0, 0}, maze::Colours.path), 4.5);
    // The SVG's white letters on the marks' squares.
    for (const maze::CellCode mark : {maze::cell::Start, maze::cell::Finish})
        EXPECT_GE(maze::contrast({255, 255, 255}, *maze::kindOf(mark).fill), 4.5);
    for (const maze::Rgb fill : {p.front, p.path, p.start, p.finish, p.block})
        EXPECT_GE(maze::contrast(maze::inkOn(fill), fill), 4.5) << maze::hex(fill);
    // The scale's ends and middle differ in hue, not only a little: violet, teal, green.
    EXPECT_NE(maze::lessonWaveColour(1, 3), maze::lessonWaveColour(2, 3));
    // The measure itself: black on white is 21 : 1, a colour on itself 1 : 1.
    EXPECT_NEAR(maze::contrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(maze::contrast(p.path, p.path), 1.0, 1e-9);
    EXPECT_EQ(maze::inkOn(p.path), (maze::Rgb{0, 0, 0}));
    EXPECT_EQ(maze::inkOn(p.wall), (maze::Rgb{255, 255, 255}));
}

// Whatever a cell shows changes its key, which every edition's repaint and renaming compare; an
// unchanged cell keeps its key.
TEST(LessonCellKey, ChangesWithEverythingACellShows) {
    maze::LessonBoard base;
    base.marks.fill(maze::cell::Empty);
    const int k = 123;
    const auto at = static_cast<std::size_t>(k);
    const struct {
        const char* what;
        void (*change)(maze::LessonBoard&, std::size_t);
    } cases[] = {
        {"a wall", [](maze::LessonBoard& b, std::size_t i) { b.marks[i] = maze::cell::Wall; }},
        {"an X", [](maze::LessonBoard& b, std::size_t i) { b.marks[i] = maze::cell::Path; }},
        {"a number", [](maze::LessonBoard& b, std::size_t i) { b.numbers[i] = 2500; }},
        {"written by the step", [](maze::LessonBoard& b, std::size_t i) { b.fresh.set(i); }},
        {"another shortest path", [](maze::LessonBoard& b, std::size_t i) { b.otherPaths.set(i); }},
        {"an answer",
         [](maze::LessonBoard& b, std::size_t i) {
             b.answers[i] = static_cast<std::uint8_t>(maze::PracticeMark::Missed);
         }},
        {"a typed number", [](maze::LessonBoard& b, std::size_t i) { b.typed[i] = 9999; }},
    };
    std::vector<std::uint64_t> keys{maze::lessonCellKey(base, k)};
    for (const auto& c : cases) {
        maze::LessonBoard changed = base;
        c.change(changed, at);
        keys.push_back(maze::lessonCellKey(changed, k));
        EXPECT_NE(keys.back(), keys.front()) << c.what;
        EXPECT_EQ(maze::lessonCellKey(changed, k + 1), keys.front()) << c.what << ", next door";
        // The page reads the key as a JavaScript number: exact below 2^53.
        EXPECT_LT(keys.back(), std::uint64_t{1} << 53) << c.what;
    }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    // Each mark its own key.
    std::vector<std::uint64_t> marks;
    for (const maze::CellCode mark : {maze::cell::Empty, maze::cell::Wall, maze::cell::Block,
                                      maze::cell::Start, maze::cell::Finish, maze::cell::Path}) {
        maze::LessonBoard b = base;
        b.marks[at] = mark;
        marks.push_back(maze::lessonCellKey(b, k));
    }
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(std::adjacent_find(marks.begin(), marks.end()), marks.end());
}

} // namespace
