#pragma once

#include "lesson.h"
#include "timeline.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace maze {

// How the learner's answer for a cell came out, as every edition marks it on the field.
enum class PracticeMark : std::uint8_t {
    None,
    Chosen, // picked for the front asked, not checked yet
    Right,  // picked and right, or a typed number that is the cell's
    Missed, // in the front asked, not picked
    Wrong,  // picked but not in the front, or a typed number that is not the cell's
};

// What a screen reader and the legend call a mark: "gewählt", "richtig", …; empty for None.
std::string_view practiceMarkName(PracticeMark mark);

// What "Prüfen" found, and one mistake explained in a sentence.
struct PracticeCheck {
    std::vector<int> right, missed, wrong; // display indices
    std::string sentence;
    // Nothing was chosen for a front that has cells: nothing graded, nothing shown.
    bool nothingChosen = false;
    // Not all right, with a try left: the picks marked right or wrong, the front not shown.
    bool again = false;
    bool allRight() const { return !nothingChosen && missed.empty() && wrong.empty(); }
};

// The learner's answer to one sweep of the trace.
struct TraceAnswer {
    bool right = false;
    std::string sentence; // why the rules go where they go
    bool again = false;   // wrong, with a try left: the rules' tests not told yet
};

// "Selbst probieren": a solve worked by the learner, step by step, before it is shown. First
// each front: the learner picks the cells that get the next number (or types numbers into
// cells), and check() grades them against the wave the program wrote. Then the trace: at each
// step the learner names the side the rules move to, and the answer is the solve's own next
// move, with the tests its timeline made before it (each sweep below, above, right, left, going
// on after a move with the next side). Built on a lesson (its marks before the solve, its wave
// and its timeline); the same in every edition.
// A question beside the clicking, answered with a number: how many cells a front gets, which
// number a cell gets, which number the trace seeks next.
struct PracticeQuestion {
    enum class Kind : std::uint8_t { None, FrontSize, CellNumber, TraceLeft };
    Kind kind = Kind::None;
    std::string text; // "Wie viele Felder erhalten die 7?"; empty where none is asked
    int answer = 0;
};
struct QuestionAnswer {
    bool right = false;
    std::string sentence; // "Richtig: 12 Felder erhalten die 3." or what is right
};

// What a practice asks: the fronts and then the trace (all of the solve), the fronts alone, or
// the trace alone (the wave shown whole first).
enum class PracticePart : std::uint8_t { Both, Fronts, Trace };

class Practice {
  public:
    enum class Stage : std::uint8_t { Front, Trace, Done };

    // From `firstFront` on (the fronts before it shown, as the lesson shows them at a later
    // step), the part asked.
    explicit Practice(const Lesson& lesson, PracticePart part = PracticePart::Both,
                      int firstFront = 1);
    // The first front to practise from step k of a lesson: the one after the highest number
    // its board shows complete (1 before the wave; past the wave, none: the trace).
    static int firstFrontAt(const Lesson& lesson, int k);
    PracticePart part() const { return part_; }

    // How many tries a step has before its answer is shown: 1 (the answer comes with the first
    // mistake) to 3. A try that is not the last marks the picks right or wrong (or says the side
    // is wrong) and shows nothing else; the score then counts the tries.
    static constexpr int MostTries = 3;
    void setTries(int tries);
    int tries() const { return tries_; }
    // The try the step asked is at: 1, 2, …
    int attempt() const { return attempt_ + 1; }

    Stage stage() const { return stage_; }
    // In the Front stage: the number the asked front's cells get (1, 2, …).
    int asked() const { return shown_ + 1; }
    // The highest number shown on the field: the fronts checked or given up.
    int shownFronts() const { return shown_; }
    // In the Trace stage: the cell the trace stands on, the number it seeks next.
    int traceAt() const;
    int sought() const;
    // The path cells the trace has marked so far, from the finish on.
    const std::vector<int>& traced() const { return traced_; }

    // The question of the step, in German: "Welche Felder erhalten die 3?", "Rückweg bei 45,
    // gesucht 44: wohin geht es?", or what the end says.
    std::string prompt() const;
    // The heading beside it ("Selbst probieren: die 3", "… der Rückweg", "… fertig") and the
    // line of the rules (LessonCode) at work: the seeding, a pass, the trace, the end.
    std::string heading() const;
    int line() const;

    // Front stage. Whether cell k may be picked: floor without a shown number.
    bool pickable(int k) const;
    // Why it may not, in a sentence ("Zeile 3, Spalte 4 ist eine Wand: …"); empty where it may.
    std::string whyNotPickable(int k) const;
    // Picks cell k, or takes the pick back. Returns whether anything changed.
    bool toggle(int k);
    // A number typed into cell k (0 takes it away): graded by the next check(), whatever front
    // it belongs to. Only on cells that may be picked.
    bool type(int k, int number); // up to 9999
    // A digit typed into cell k after those there (-1: Backspace takes the last one back); the
    // number stays at four digits at most.
    bool typeDigit(int k, int digit);
    const std::map<int, int>& typedNumbers() const { return typed_; }
    // Grades the picks against the front asked and the typed numbers against the wave, then
    // shows the front (its numbers on the field) and asks the next.
    PracticeCheck check();
    // Shows the step the learner cannot find: the front (numbers), or the trace's move; says
    // what it showed ("Die 3 ist jetzt eingetragen.").
    std::string giveUp();
    // One cell of the answer: a cell of the front not yet picked (picked now), or in the trace
    // the cell the rules move to. -1 when there is none.
    int hint();
    // What a hint says of the cell it gave, as the rule that puts it there ("Tipp: Die 3 erhalten
    // nur freie Nachbarn eines Felds mit der 2; eins liegt in Zeile 12, Spalte 30."), or that
    // none is left (k = -1).
    std::string hintSentence(int k) const;

    // The question of the step beside the clicking: in the Front stage, by turns how many cells
    // the front asked gets and which number a cell of a later front gets (the front after the
    // next where there is one, its first cell in reading order); in the Trace stage the number the
    // trace seeks; none at the end. One answer a step counts; a second one is told the answer
    // without counting again.
    PracticeQuestion question() const;
    QuestionAnswer answerQuestion(int number);
    bool questionAnswered() const { return questionAnswered_; }

    // Trace stage: the learner names the side the trace moves to next.
    TraceAnswer pick(Side side);
    // The same by the cell: a neighbour of the trace's cell answers with its side; any other
    // cell is told to be one.
    TraceAnswer pickCell(int k);
    // The side the rules take from here: the side of the solve's next move.
    Side rightSide() const;

    PracticeMark mark(int k) const { return marks_[static_cast<std::size_t>(k)]; }
    // The field as the lesson paints it: the marks, the numbers shown, the path traced, the
    // trace's place, the front shown last as just reached, the answers and typed numbers (which
    // lessonCellName names).
    LessonBoard board() const;
    // The numbers' colours run up to this (the lesson's highest).
    int highest() const { return lesson_.highest(); }
    struct Score {
        int steps = 0;          // steps answered (fronts and trace moves)
        int rightFirstTime = 0; // answered right at the first check or pick
        int hints = 0;
        int givenUp = 0;
        int tries = 0;          // checks and trace answers given
        int questions = 0;      // questions answered (the first answer of each)
        int questionsRight = 0; // of them right
    };
    const Score& score() const { return score_; }
    // "Richtig beim ersten Mal: 5 von 7 Schritten · Tipps: 1 · Aufgegeben: 0 · Zeit: 2:05", with
    // more than one try a step "· Versuche: 9" before the time, with questions answered
    // "· Fragen: 2 von 3 richtig".
    std::string scoreLine(int seconds) const;
    // The practice as a short report to hand in: the maze (`maze`, as the lesson's caption names
    // it), what was practised and from where, where it stands, and the score line.
    std::string report(std::string_view maze, int seconds) const;

  private:
    void showFront();
    void enterTrace();
    void moveTrace();
    std::string explainWrong(int k, int typedNumber) const;
    std::string explainMissed(int k) const;
    CellCode before(int k) const { return board0_.marks[static_cast<std::size_t>(k)]; }
    int number(int k) const { return lesson_.wave().number(k); }
    // The trace's events of the step asked: its tests from traceEvent_ on, then its move.
    const TimelineEvent& traceEvent(int i) const {
        return lesson_.events()[static_cast<std::size_t>(i)];
    }
    int moveEvent() const; // the index of the move that ends the step asked, -1 for none

    Lesson lesson_;
    PracticePart part_;
    int firstFront_ = 1; // the first front asked
    LessonBoard board0_; // the field before the solve
    Stage stage_ = Stage::Front;
    int shown_ = 0;
    std::array<PracticeMark, CellCount> marks_{};
    std::map<int, int> typed_;
    // The trace walks the solve's own events: the next one its sweep makes, a test.
    int traceEvent_ = -1;
    bool tried_ = false; // the current step has had a wrong answer, a hint or a miss
    int tries_ = 1;
    int attempt_ = 0; // the wrong tries the current step has had
    bool retrying() const { return stage_ == Stage::Front && attempt_ > 0; }
    std::string order(int from) const; // the rules' test order of the trace's step
    std::vector<int> traced_;
    Score score_;
    bool questionAnswered_ = false; // the step's question has had its counted answer
};

} // namespace maze
