// Practice: a learner's picks, typed numbers and trace answers graded against a small maze
// worked out by hand, and a learner who always answers right walked through generated mazes
// to the readable rules' solved grid.

#include "fixtures.h"

#include <maze/cell_kinds.h>
#include <maze/practice.h>
#include <maze/rules/text_maze.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

maze::Lesson lessonOf(maze::LabState& state) {
    maze::WaveRecord record;
    const maze::SolveOutcome outcome = maze::Solve(state, &record);
    auto wave = std::make_shared<const maze::WaveView>(std::move(record), outcome);
    auto timeline = std::make_shared<const maze::Timeline>(state, *wave);
    return maze::Lesson(state, wave, timeline);
}

constexpr int at(int row, int col) {
    return maze::displayIndex(row, col);
}

// S at (1, 1), F at (3, 3). Worked by hand: the 1 goes below and right of S, the 2 to (3, 1)
// and (1, 3), the 3 to (2, 3) and (3, 2); pass 3 meets F at (3, 2), first down column 2. The
// trace from F tests below (wall), then above: (2, 3) carries the 3, though (3, 2) on the left
// carries it too. From (2, 3) the sweep goes on right, left (walls), then below (F), above: the
// 2 at (1, 3). From there right (wall), left: the 1 at (1, 2).
maze::LabState square() {
    return fixtures::fromPicture({"#####", "#S..#", "#.#.#", "#..F#", "#####"});
}

TEST(Practice, GradesPicksAndTypedNumbersAndExplainsAMistake) {
    maze::LabState state = square();
    maze::Practice practice(lessonOf(state));
    ASSERT_EQ(practice.stage(), maze::Practice::Stage::Front);
    EXPECT_EQ(practice.asked(), 1);
    EXPECT_EQ(practice.prompt(),
              "Welche Felder neben S erhalten die 1? Wähle sie und drücke „Prüfen“.");

    // Walls and marks cannot be picked; a pick taken back is no pick.
    EXPECT_FALSE(practice.toggle(at(2, 2)));
    EXPECT_FALSE(practice.toggle(at(1, 1)));
    EXPECT_TRUE(practice.toggle(at(2, 1)));
    EXPECT_TRUE(practice.toggle(at(3, 2)));
    EXPECT_TRUE(practice.toggle(at(3, 2)));
    maze::PracticeCheck first = practice.check();
    EXPECT_EQ(first.right, std::vector<int>{at(2, 1)});
    EXPECT_EQ(first.missed, std::vector<int>{at(1, 2)});
    EXPECT_TRUE(first.wrong.empty());
    EXPECT_EQ(first.sentence, "1 richtig, 1 übersehen, 0 falsch. Zeile 2, Spalte 3 ist frei und "
                              "liegt neben S: es erhält die 1.");
    EXPECT_EQ(practice.mark(at(1, 2)), maze::PracticeMark::Missed);
    EXPECT_EQ(practice.board().numbers[at(1, 2)], 1);
    EXPECT_EQ(maze::lessonCellName(practice.board(), at(1, 2)), "Welle 1, übersehen");
    EXPECT_EQ(maze::lessonCellName(practice.board(), at(2, 1)), "Welle 1, richtig");

    // Front 2: one right pick, one wrong; a typed 3 for a later front is right on its own.
    EXPECT_EQ(practice.asked(), 2);
    EXPECT_FALSE(practice.toggle(at(1, 2))); // numbered now
    practice.toggle(at(3, 1));
    practice.toggle(at(2, 3));
    EXPECT_TRUE(practice.type(at(3, 2), 3));
    EXPECT_FALSE(practice.type(at(0, 0), 3));
    EXPECT_EQ(maze::lessonCellName(practice.board(), at(3, 2)), "leer, getippt 3");
    EXPECT_EQ(maze::lessonCellName(practice.board(), at(2, 3)), "leer, gewählt");
    const maze::PracticeCheck second = practice.check();
    EXPECT_EQ(second.right, (std::vector<int>{at(3, 1), at(3, 2)}));
    EXPECT_EQ(second.missed, std::vector<int>{at(1, 3)});
    EXPECT_EQ(second.wrong, std::vector<int>{at(2, 3)});
    EXPECT_EQ(second.sentence, "2 richtig, 1 übersehen, 1 falsch. Zeile 3, Spalte 4 liegt neben "
                               "keinem Feld mit der 1: die 2 erhalten nur freie Nachbarn der 1.");

    // Front 3 with a hint, the last front: the trace comes next.
    EXPECT_EQ(practice.hint(), at(2, 3));
    EXPECT_EQ(practice.mark(at(2, 3)), maze::PracticeMark::Chosen);
    practice.toggle(at(3, 2));
    EXPECT_TRUE(practice.check().allRight());
    ASSERT_EQ(practice.stage(), maze::Practice::Stage::Trace);
    EXPECT_EQ(practice.prompt(),
              "Rückweg bei F, gesucht 3: wohin geht es, unten, oben, rechts oder links?");

    // Left carries the 3 too, but above comes first.
    const maze::TraceAnswer left = practice.pick(maze::Side::Left);
    EXPECT_FALSE(left.right);
    EXPECT_EQ(left.sentence, "Nicht ganz: links trägt auch die 3, doch die Regeln nehmen die "
                             "erste. Die Regeln prüfen unten, oben, rechts, links: unten Wand, "
                             "oben 3.");
    const maze::TraceAnswer below = practice.pick(maze::Side::Below);
    EXPECT_EQ(below.sentence, "Falsch: unten liegt keine 3. Die Regeln prüfen unten, oben, "
                              "rechts, links: unten Wand, oben 3.");
    EXPECT_TRUE(practice.pick(maze::Side::Above).right);
    EXPECT_EQ(practice.traceAt(), at(2, 3));

    // The sweep goes on after "above": right and left first, then below and above again.
    const maze::TraceAnswer up = practice.pick(maze::Side::Above);
    EXPECT_TRUE(up.right);
    EXPECT_EQ(up.sentence, "Richtig: oben trägt die 2. Die Runde prüft nach dem letzten "
                           "Schritt ab rechts weiter: rechts Wand, links Wand, unten F, oben 2.");
    practice.giveUp();
    EXPECT_EQ(practice.stage(), maze::Practice::Stage::Done);
    EXPECT_EQ(practice.traced(), (std::vector<int>{at(2, 3), at(1, 3), at(1, 2)}));
    EXPECT_EQ(practice.prompt(), "Geschafft: der Weg ist gefunden, 3 Felder.");

    // The other shortest path, (2, 1), (3, 1), (3, 2), shown beside the trace's.
    const maze::ShortestPaths paths = maze::lessonShortestPaths(lessonOf(state));
    EXPECT_EQ(paths.count, 2u);
    EXPECT_EQ(paths.others.count(), 3u);
    EXPECT_TRUE(paths.others[at(2, 1)] && paths.others[at(3, 1)] && paths.others[at(3, 2)]);
    EXPECT_EQ(paths.said, "2 kürzeste Wege mit je 3 Feldern; der Rückweg nimmt den mit X (er "
                          "prüft unten, oben, rechts, links)");

    // Fronts 1 and 2 had mistakes, 3 a hint, the trace's first step wrong answers, its last
    // given up: only the middle trace step was right the first time.
    const maze::Practice::Score& score = practice.score();
    EXPECT_EQ(score.steps, 6);
    EXPECT_EQ(score.rightFirstTime, 1);
    EXPECT_EQ(score.hints, 1);
    EXPECT_EQ(score.givenUp, 1);
    EXPECT_EQ(practice.scoreLine(125), "Richtig beim ersten Mal: 1 von 6 Schritten · Tipps: 1 · "
                                       "Aufgegeben: 1 · Zeit: 2:05");
}

// "Prüfen" with nothing chosen grades nothing and shows nothing; with two tries a step, the
// first wrong check marks the picks and keeps the front, and a wrong side keeps the rules'
// tests back; the last try answers as one try does.
TEST(Practice, AsksForAChoiceAndGivesTheTriesSet) {
    maze::LabState state = square();
    maze::Practice practice(lessonOf(state));
    const maze::PracticeCheck nothing = practice.check();
    EXPECT_TRUE(nothing.nothingChosen);
    EXPECT_FALSE(nothing.allRight());
    EXPECT_EQ(nothing.sentence, "Noch nichts gewählt: wähle die Felder, die die 1 erhalten, oder "
                                "tippe Zahlen ein. „Aufgeben“ zeigt sie.");
    EXPECT_EQ(practice.asked(), 1);
    EXPECT_EQ(practice.score().steps, 0);
    EXPECT_EQ(practice.board().numbers[at(1, 2)], 0);

    practice.setTries(2);
    EXPECT_EQ(practice.tries(), 2);
    practice.toggle(at(2, 1));
    practice.toggle(at(3, 2)); // not beside S
    const maze::PracticeCheck first = practice.check();
    EXPECT_TRUE(first.again);
    EXPECT_EQ(first.sentence, "Noch nicht: 1 richtig, 1 falsch, 1 Feld fehlt noch. Versuch 2 von "
                              "2: ändere die Wahl und drücke „Prüfen“.");
    EXPECT_EQ(practice.asked(), 1);
    EXPECT_EQ(practice.attempt(), 2);
    EXPECT_EQ(practice.mark(at(2, 1)), maze::PracticeMark::Right);
    EXPECT_EQ(practice.mark(at(3, 2)), maze::PracticeMark::Wrong);
    EXPECT_EQ(practice.mark(at(1, 2)), maze::PracticeMark::None); // not given away
    EXPECT_EQ(practice.board().numbers[at(2, 1)], 0);
    // The wrong pick taken back, the missing one added: right at the second try.
    EXPECT_TRUE(practice.toggle(at(3, 2)));
    EXPECT_EQ(practice.mark(at(3, 2)), maze::PracticeMark::None);
    practice.toggle(at(1, 2));
    EXPECT_TRUE(practice.check().allRight());
    EXPECT_EQ(practice.asked(), 2);
    EXPECT_EQ(practice.attempt(), 1);

    // Front 2 wrong twice: the second check is the last try and shows the front.
    practice.toggle(at(2, 3));
    EXPECT_TRUE(practice.check().again);
    const maze::PracticeCheck last = practice.check(); // the wrong pick still chosen
    EXPECT_FALSE(last.again);
    EXPECT_EQ(last.wrong, std::vector<int>{at(2, 3)});
    EXPECT_EQ(practice.asked(), 3);
    EXPECT_EQ(practice.board().numbers[at(3, 1)], 2);

    // The trace: a wrong side keeps the tests back at the first try, tells them at the last.
    practice.giveUp();
    ASSERT_EQ(practice.stage(), maze::Practice::Stage::Trace);
    const maze::TraceAnswer below = practice.pick(maze::Side::Below);
    EXPECT_TRUE(below.again);
    EXPECT_EQ(below.sentence, "Falsch: unten liegt keine 3. Versuch 2 von 2.");
    const maze::TraceAnswer left = practice.pick(maze::Side::Left);
    EXPECT_FALSE(left.again);
    EXPECT_EQ(left.sentence, "Nicht ganz: links trägt auch die 3, doch die Regeln nehmen die "
                             "erste. Die Regeln prüfen unten, oben, rechts, links: unten Wand, "
                             "oben 3.");
    EXPECT_TRUE(practice.pick(maze::Side::Above).right);
    // Steps: fronts 1, 2, 3 (given up) and one trace move; right at once: none of them.
    EXPECT_EQ(practice.score().steps, 4);
    EXPECT_EQ(practice.score().rightFirstTime, 0);
    EXPECT_EQ(practice.score().tries, 2 + 2 + 3);
    EXPECT_EQ(practice.scoreLine(65), "Richtig beim ersten Mal: 0 von 4 Schritten · Tipps: 0 · "
                                      "Aufgegeben: 1 · Versuche: 7 · Zeit: 1:05");
}

// Practice of a part, and from a later step of the lesson: the fronts before it shown and not
// scored, the trace alone with the whole wave shown, the fronts alone ending with the wave.
TEST(Practice, StartsAtAFrontOrAtTheTraceAndAsksThePartChosen) {
    maze::LabState state = square();
    const maze::Lesson lesson = lessonOf(state);
    EXPECT_EQ(maze::Practice::firstFrontAt(lesson, 0), 1);
    EXPECT_EQ(maze::Practice::firstFrontAt(lesson, lesson.last()), 4); // past the wave
    // The step whose board first shows the whole 2: practice from there asks the 3.
    int step = 0;
    while (maze::Practice::firstFrontAt(lesson, step) < 3)
        ++step;
    const maze::LessonBoard shown = lesson.board(step);
    EXPECT_EQ(shown.numbers[at(3, 1)], 2);
    EXPECT_EQ(shown.numbers[at(1, 3)], 2);
    EXPECT_EQ(shown.numbers[at(2, 3)], 0);

    maze::Practice fromThree(lesson, maze::PracticePart::Both, 3);
    EXPECT_EQ(fromThree.asked(), 3);
    EXPECT_EQ(fromThree.board().numbers[at(1, 3)], 2);
    EXPECT_EQ(fromThree.board().numbers[at(2, 3)], 0);
    fromThree.toggle(at(2, 3));
    fromThree.toggle(at(3, 2));
    EXPECT_TRUE(fromThree.check().allRight());
    EXPECT_EQ(fromThree.stage(), maze::Practice::Stage::Trace);
    EXPECT_EQ(fromThree.score().steps, 1);

    // From a step past the wave, the trace is asked.
    EXPECT_EQ(maze::Practice(lesson, maze::PracticePart::Both, 4).stage(),
              maze::Practice::Stage::Trace);
    maze::Practice trace(lesson, maze::PracticePart::Trace);
    ASSERT_EQ(trace.stage(), maze::Practice::Stage::Trace);
    EXPECT_EQ(trace.board().numbers[at(3, 2)], 3);
    EXPECT_EQ(trace.score().steps, 0);
    EXPECT_TRUE(trace.pick(maze::Side::Above).right);

    maze::Practice fronts(lesson, maze::PracticePart::Fronts, 3);
    fronts.giveUp();
    EXPECT_EQ(fronts.stage(), maze::Practice::Stage::Done);
    EXPECT_EQ(fronts.prompt(),
              "Geschafft: die Welle ist vollständig eingetragen, sie hat F erreicht.");
}

// The report to hand in names the maze, what was practised, where it stands and the score.
TEST(Practice, ReportsWhatWasPractisedAndTheScore) {
    maze::LabState state = square();
    const maze::Lesson lesson = lessonOf(state);
    maze::Practice practice(lesson, maze::PracticePart::Both, 2);
    practice.setTries(2);
    practice.giveUp();
    EXPECT_EQ(practice.report("Labyrinth: labyrinth-cli run maze=X", 125),
              "Selbst probieren: Bericht\n"
              "Labyrinth: labyrinth-cli run maze=X\n"
              "Geübt: die Welle und der Rückweg, ab der 2; 2 Versuche je Schritt\n"
              "Stand: bei der 3\n"
              "Richtig beim ersten Mal: 0 von 1 Schritt · Tipps: 0 · Aufgegeben: 1 · Versuche: 0 · "
              "Zeit: 2:05\n");
    maze::Practice trace(lesson, maze::PracticePart::Trace);
    trace.giveUp();
    trace.giveUp();
    trace.giveUp();
    EXPECT_EQ(trace.report("M", 0), "Selbst probieren: Bericht\nM\nGeübt: der Rückweg; 1 Versuch "
                                    "je Schritt\nStand: fertig\nRichtig beim ersten Mal: 0 von 3 "
                                    "Schritten · Tipps: 0 · Aufgegeben: 3 · Zeit: 0:00\n");
}

// The questions beside the clicking, worked out by hand on the square: two cells get the 1; of
// the two that get the 3, (2, 3) comes first in reading order; the trace from F marks 3 cells.
// Only a step's first answer counts.
TEST(Practice, AsksQuestionsBesideTheClickingAndCountsTheFirstAnswer) {
    maze::LabState state = square();
    maze::Practice practice(lessonOf(state));
    using Kind = maze::PracticeQuestion::Kind;
    struct Asked {
        Kind kind;
        std::string text;
        int answer;
    };
    const auto asked = [&practice] {
        const maze::PracticeQuestion q = practice.question();
        return Asked{q.kind, q.text, q.answer};
    };
    auto q = asked();
    EXPECT_EQ(q.kind, Kind::FrontSize);
    EXPECT_EQ(q.text, "Wie viele Felder erhalten die 1?");
    maze::QuestionAnswer a = practice.answerQuestion(3);
    EXPECT_FALSE(a.right);
    EXPECT_EQ(a.sentence, "Nicht ganz: 2 Felder erhalten die 1.");
    EXPECT_TRUE(practice.answerQuestion(2).right); // told, not counted again
    EXPECT_EQ(practice.score().questions, 1);
    EXPECT_EQ(practice.score().questionsRight, 0);
    practice.giveUp();

    q = asked();
    EXPECT_EQ(q.kind, Kind::CellNumber);
    EXPECT_EQ(q.text, "Welche Zahl erhält Zeile 3, Spalte 4?");
    a = practice.answerQuestion(3);
    EXPECT_TRUE(a.right);
    EXPECT_EQ(a.sentence, "Richtig: das Feld erhält die 3, 1 Welle nach der 2.");
    practice.giveUp();
    EXPECT_EQ(asked().text, "Wie viele Felder erhalten die 3?");
    practice.giveUp();

    ASSERT_EQ(practice.stage(), maze::Practice::Stage::Trace);
    q = asked();
    EXPECT_EQ(q.kind, Kind::TraceLeft);
    EXPECT_EQ(q.answer, 3);
    EXPECT_EQ(practice.answerQuestion(3).sentence,
              "Richtig: der Rückweg sucht die 3, dann jede kleinere Zahl bis zur 1: 3 Felder.");
    practice.giveUp();
    EXPECT_EQ(asked().answer, 2);
    EXPECT_EQ(practice.score().questions, 3);
    EXPECT_EQ(practice.score().questionsRight, 2);
    EXPECT_NE(practice.scoreLine(0).find(" · Fragen: 2 von 3 richtig"), std::string::npos);
    practice.giveUp();
    practice.giveUp();
    ASSERT_EQ(practice.stage(), maze::Practice::Stage::Done);
    EXPECT_EQ(asked().kind, Kind::None);
    EXPECT_FALSE(practice.answerQuestion(0).right);
}

// On generated mazes the questions' answers are the wave's own: the cells that carry the number
// asked, the number of the cell named, the path cells the trace has still to mark.
TEST(Practice, QuestionsAnswerAsTheSolvedGridSays) {
    for (const std::uint32_t seed : {5U, 13U, 41U}) {
        maze::LabState state;
        maze::CreateLab(state, seed);
        ASSERT_TRUE(maze::CreateStarFin(state, seed + 1));
        const maze::Lesson lesson = lessonOf(state); // solves `state`: its path is marked
        maze::Practice practice(lesson);
        while (practice.stage() == maze::Practice::Stage::Front) {
            const maze::PracticeQuestion q = practice.question();
            if (q.kind == maze::PracticeQuestion::Kind::FrontSize) {
                int cells = 0;
                for (int k = 0; k < maze::CellCount; ++k)
                    cells += lesson.wave().number(k) == practice.asked() ? 1 : 0;
                EXPECT_EQ(q.answer, cells) << "seed " << seed << ", " << q.text;
            } else {
                ASSERT_EQ(q.kind, maze::PracticeQuestion::Kind::CellNumber);
                int row = 0, col = 0;
                ASSERT_EQ(std::sscanf(q.text.c_str(), "Welche Zahl erhält Zeile %d, Spalte %d?",
                                      &row, &col),
                          2);
                EXPECT_EQ(q.answer, lesson.wave().number(at(row - 1, col - 1))) << q.text;
                EXPECT_GT(q.answer, practice.asked());
            }
            practice.giveUp();
        }
        int left = 0;
        for (int k = 0; k < maze::CellCount; ++k)
            left += state.LabGrid.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k)) ==
                            maze::cell::Path
                        ? 1
                        : 0;
        while (practice.stage() == maze::Practice::Stage::Trace) {
            EXPECT_EQ(practice.question().answer, left - static_cast<int>(practice.traced().size()))
                << "seed " << seed;
            practice.giveUp();
        }
    }
}

// A hint says the rule that puts the cell it gives there.
TEST(Practice, HintsSayTheRule) {
    maze::LabState state = square();
    maze::Practice practice(lessonOf(state));
    const int first = practice.hint();
    ASSERT_TRUE(first == at(2, 1) || first == at(1, 2));
    EXPECT_EQ(practice.hintSentence(first),
              std::string("Tipp: Die 1 erhalten die freien Nachbarn von S; einer liegt in ") +
                  (first == at(2, 1) ? "Zeile 3, Spalte 2." : "Zeile 2, Spalte 3."));
    practice.giveUp();
    const int second = practice.hint();
    ASSERT_TRUE(second == at(3, 1) || second == at(1, 3));
    EXPECT_EQ(practice.hintSentence(second),
              std::string("Tipp: Die 2 erhalten nur freie Nachbarn eines Felds mit der 1; eins "
                          "liegt in ") +
                  (second == at(3, 1) ? "Zeile 4, Spalte 2." : "Zeile 2, Spalte 4."));
    practice.giveUp();
    practice.giveUp();
    ASSERT_EQ(practice.stage(), maze::Practice::Stage::Trace);
    EXPECT_EQ(practice.hint(), at(2, 3));
    EXPECT_EQ(practice.hintSentence(at(2, 3)),
              "Tipp: Der Rückweg geht zu einem Nachbarn mit der 3; die Regeln prüfen unten, oben, "
              "rechts, links: das nächste liegt in Zeile 3, Spalte 4.");
}

TEST(Practice, ExplainsEachKindOfWrongCell) {
    // S at (2, 1), F at (2, 5), a " " cell at (3, 2). The 1 goes to (3, 1) and (2, 2), the 2 to
    // (2, 3), the 3 to (3, 3) and (2, 4); pass 3 writes the 4 at (3, 4), down column 3, then
    // stops at (2, 4) beside F, before (1, 4) above it gets a number.
    maze::LabState state =
        fixtures::fromPicture({"#######", "####.##", "#S...F#", "#. ...#", "#######"});
    state.LabGrid.set(3, 2, maze::cell::Block);
    const maze::Lesson lesson = lessonOf(state);
    const struct {
        int front;
        int cell;
        int typed; // 0: picked for the front asked
        std::string explanation;
    } cases[] = {
        {1, at(2, 3), 0,
         "Zeile 3, Spalte 4 liegt nicht neben S: die 1 erhalten nur die freien "
         "Nachbarn von S."},
        {1, at(2, 2), 5,
         "Zeile 3, Spalte 3 erhält schon die 1, vor der 5: ein Feld behält die "
         "erste Zahl, die es erhält."},
        {2, at(3, 3), 0,
         "Zeile 4, Spalte 4 liegt neben keinem Feld mit der 1: die 2 erhalten "
         "nur freie Nachbarn der 1."},
        {4, at(1, 4), 0,
         "Durchlauf 3 endete schon neben F, bevor ein Nachbar von Zeile 2, "
         "Spalte 5 an der Reihe war: es erhält keine 4."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.explanation);
        maze::Practice practice(lesson);
        while (practice.asked() < c.front)
            practice.giveUp();
        if (c.typed != 0)
            ASSERT_TRUE(practice.type(c.cell, c.typed));
        else
            ASSERT_TRUE(practice.toggle(c.cell));
        const maze::PracticeCheck check = practice.check();
        ASSERT_EQ(check.wrong, std::vector<int>{c.cell});
        EXPECT_NE(check.sentence.find(c.explanation), std::string::npos) << check.sentence;
    }

    // Cells that cannot be picked say why.
    maze::Practice practice(lesson);
    practice.giveUp();
    for (const auto& [cell, why] : std::vector<std::pair<int, std::string>>{
             {at(2, 0), "Zeile 3, Spalte 1 ist eine Wand: die Welle betritt nur freie Felder."},
             {at(3, 2), "Zeile 4, Spalte 3 ist gesperrt: die Welle betritt nur freie Felder."},
             {at(2, 1), "Zeile 3, Spalte 2 ist S: der Start erhält keine Zahl."},
             {at(2, 5), "Zeile 3, Spalte 6 ist F: das Ziel erhält keine Zahl."},
             {at(3, 1), "Zeile 4, Spalte 2 trägt schon die 1."},
             {at(2, 3), ""}}) {
        EXPECT_EQ(practice.whyNotPickable(cell), why);
        EXPECT_EQ(practice.toggle(cell), why.empty());
        EXPECT_EQ(practice.type(cell, 7), why.empty());
    }
}

TEST(Practice, SaysWhereThereIsNothingToPractise) {
    maze::LabState beside = fixtures::fromPicture({"####", "#SF#", "####"});
    EXPECT_EQ(maze::Practice(lessonOf(beside)).prompt(),
              "F liegt neben S: gefunden, ohne Welle. Hier gibt es nichts zu üben.");
    maze::LabState shut = fixtures::fromPicture({"#####", "#..#F", "#S.##", "#####"});
    maze::Practice practice(lessonOf(shut));
    while (practice.stage() == maze::Practice::Stage::Front)
        practice.giveUp();
    EXPECT_EQ(practice.shownFronts(), 2);
    EXPECT_EQ(practice.prompt(), "Geschafft: kein Feld erhält die 3. Keine Lösung möglich!");
}

// A learner who answers every step right ends on the readable rules' solved grid, numbers and
// "X" alike, having traced the rules' path, and is right the first time at every step.
TEST(Practice, RightAnswersRebuildTheRulesSolveOnGeneratedMazes) {
    for (std::uint32_t seed : {5u, 1u, 575u, 953u, 31u, 77u, 2024u}) {
        SCOPED_TRACE("create=" + std::to_string(seed) + " place=" + std::to_string(seed + 1));
        maze::LabState state;
        maze::CreateLab(state, seed);
        ASSERT_TRUE(maze::CreateStarFin(state, seed + 1));
        maze::rules::Maze rules = maze::rules::fromState(state);
        maze::rules::WorkLab(rules);
        maze::Practice practice(lessonOf(state));
        int steps = 0;
        while (practice.stage() == maze::Practice::Stage::Front) {
            const maze::LessonBoard shown = practice.board();
            for (int k = 0; k < maze::CellCount; ++k)
                if (practice.pickable(k) && practice.mark(k) == maze::PracticeMark::None &&
                    shown.numbers[static_cast<std::size_t>(k)] == 0) {
                    // Picks every cell the rules' grid gives the asked number; path cells lost
                    // theirs to "X", so the hint finds those.
                    const std::string& text = rules.cells[static_cast<std::size_t>(k / 50)]
                                                         [static_cast<std::size_t>(k % 50)];
                    if (text == std::to_string(practice.asked()))
                        practice.toggle(k);
                }
            const int asked = practice.asked();
            while (true) {
                const int k = practice.hint();
                if (k < 0)
                    break;
                ASSERT_EQ(
                    rules.cells[static_cast<std::size_t>(k / 50)][static_cast<std::size_t>(k % 50)],
                    "X")
                    << "front " << asked << " cell " << k;
            }
            ASSERT_TRUE(practice.check().allRight()) << "front " << asked;
            ++steps;
        }
        const maze::SolveOutcome outcome = maze::Solve(state);
        const bool found = outcome.result == maze::SolveResult::Found && outcome.pathCells > 0;
        ASSERT_EQ(practice.stage(),
                  found ? maze::Practice::Stage::Trace : maze::Practice::Stage::Done);
        while (practice.stage() == maze::Practice::Stage::Trace) {
            ASSERT_TRUE(practice.pick(practice.rightSide()).right);
            ++steps;
        }
        const maze::LessonBoard end = practice.board();
        for (int k = 0; k < maze::CellCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const std::string shown = end.marks[i] == maze::cell::Empty
                                          ? (end.numbers[i] ? std::to_string(end.numbers[i]) : "")
                                          : std::string(maze::markText(end.marks[i]));
            ASSERT_EQ(shown, rules.cells[i / 50][i % 50]) << "cell " << k;
        }
        EXPECT_EQ(practice.score().steps, steps);
        EXPECT_EQ(practice.score().givenUp, 0);
    }
}

} // namespace
