/*
 * Runs an exercise in which the learner works a solved maze by hand, and grades it against the
 * wave and timeline of its own lesson object. Two cursors carry the state: shown_, the last front
 * on the field, and traceEvent_, the first event of the trace step asked. check() or giveUp() ends
 * a front through showFront(), which asks the next one or goes on to the trace or the end; pick()
 * or giveUp() ends a trace step through moveTrace(). attempt_ and tried_ belong to the step in
 * hand and are cleared when it ends. The texts read the cursors, so anything said about a step is
 * gathered before they move.
 */
#include "practice.h"

#include "cell_kinds.h"
#include "step_words.h"

#include <algorithm>

namespace maze {

// The empty name for None comes from the return after the switch. With no default label, a
// compiler can warn when a new mark is added without a name.
std::string_view practiceMarkName(PracticeMark mark) {
    switch (mark) {
    case PracticeMark::Chosen:
        return "gewählt";
    case PracticeMark::Right:
        return "richtig";
    case PracticeMark::Missed:
        return "übersehen";
    case PracticeMark::Wrong:
        return "falsch";
    case PracticeMark::None:
        break;
    }
    return "";
}

// Turns the part and the first front into shown_, since asked() is shown_ + 1. With 10 fronts and
// firstFront 4, shown_ becomes 3 and the 4 is asked. board0_ keeps the field as it is before the
// solve, which later tells walls, S and F from floor.
Practice::Practice(const Lesson& lesson, PracticePart part, int firstFront)
    : lesson_(lesson), part_(part), board0_(lesson.board(0)) {
    const int fronts = lesson_.wave().frontCount();
    // Has to come before the arithmetic below: with no fronts, shown_ = fronts - 1 would start at
    // -1.
    if (fronts == 0) {
        stage_ = Stage::Done; // the finish beside the start, or a start shut in
        return;
    }
    // The fronts before the first one asked are shown, as the lesson showed them; the trace
    // alone is asked with the whole wave shown.
    const int first = part == PracticePart::Trace ? fronts + 1 : std::max(firstFront, 1);
    // The clamp keeps shown_ within 0 … fronts. With 10 fronts, a firstFront of 25 becomes 11, so
    // shown_ is 10 and the wave counts as past.
    shown_ = std::min(first, fronts + 1) - 1;
    firstFront_ = shown_ + 1;
    // Steps back by one so that showFront() can count up again and choose the next stage in one
    // place: the trace if F was found and the part includes it, otherwise the end.
    if (shown_ >= fronts) { // past the wave: the trace, or nothing left of the fronts
        shown_ = fronts - 1;
        showFront();
    }
}

// Turns a step of the lesson into a value for the constructor's firstFront. The result lies
// between 1 and fronts + 1, the latter meaning that no front is left to ask.
int Practice::firstFrontAt(const Lesson& lesson, int k) {
    const int fronts = lesson.wave().frontCount();
    if (k <= 0 || fronts == 0)
        return 1;
    // Once the trace has begun (or at the outcome), the wave is past; the trace's marks would
    // hide numbers of the board.
    if (k >= lesson.last() || lesson.endEvent(k) > lesson.timeline().traceBegin())
        return fronts + 1;
    const LessonBoard board = lesson.board(k);
    // The highest number shown with all its cells: a front shown in part is asked whole.
    int complete = 0;
    // Stops at the first front that is empty or has a cell not yet showing its number. If the 1, 2
    // and 3 stand complete and the 4 only in part, complete ends at 3 and practice starts with the
    // 4.
    for (int n = 1; n <= fronts; ++n) {
        const auto cells = lesson.wave().front(n);
        if (cells.empty() || std::any_of(cells.begin(), cells.end(), [&](int c) {
                return board.numbers[static_cast<std::size_t>(c)] != n;
            }))
            break;
        complete = n;
    }
    return complete + 1;
}

// At least one try is needed, because check() and pick() compare attempt_ + 1 with tries_ to
// decide whether another try is left. The attempt already reached in the current step is kept.
void Practice::setTries(int tries) {
    tries_ = std::clamp(tries, 1, MostTries);
}

int Practice::traceAt() const {
    return stage_ == Stage::Trace ? traceEvent(traceEvent_).at : -1;
}

int Practice::sought() const {
    return stage_ == Stage::Trace ? traceEvent(traceEvent_).sought : 0;
}

// Searches forward from the step's first event, so the events between traceEvent_ and the result
// are those before this step's move. pick() lists them as the reason for the move.
int Practice::moveEvent() const {
    if (stage_ != Stage::Trace)
        return -1;
    for (int i = traceEvent_; i < static_cast<int>(lesson_.events().size()); ++i)
        if (traceEvent(i).rule == Rule::TraceMove)
            return i;
    return -1;
}

std::string Practice::prompt() const {
    const WaveView& wave = lesson_.wave();
    switch (stage_) {
    case Stage::Front: {
        const std::string n = std::to_string(asked());
        if (asked() == 1)
            return "Welche Felder neben S erhalten die 1? Wähle sie und drücke „Prüfen“.";
        return "Durchlauf " + std::to_string(asked() - 1) + ": welche Felder erhalten die " + n +
               "? Wähle sie oder tippe Zahlen ein, dann „Prüfen“.";
    }
    case Stage::Trace: {
        // traced_ is empty only until the first move, while the trace still stands on F, which has
        // no number. After that the cell it stands on carries one more than the number sought: on
        // the 45 it seeks the 44.
        const std::string from =
            traced_.empty() ? "Rückweg bei F" : "Rückweg bei " + std::to_string(sought() + 1);
        return from + ", gesucht " + std::to_string(sought()) +
               ": wohin geht es, unten, oben, rechts oder links?";
    }
    case Stage::Done:
        break;
    }
    if (wave.frontCount() == 0)
        return wave.found() ? "F liegt neben S: gefunden, ohne Welle. Hier gibt es nichts zu üben."
                            : "S hat keinen freien Nachbarn: Keine Lösung möglich!";
    if (!wave.found())
        return "Geschafft: kein Feld erhält die " + std::to_string(wave.frontCount() + 1) +
               ". Keine Lösung möglich!";
    if (part_ == PracticePart::Fronts)
        return "Geschafft: die Welle ist vollständig eingetragen, sie hat F erreicht.";
    return "Geschafft: der Weg ist gefunden, " + fieldCount(wave.pathCells()) + ".";
}

std::string Practice::heading() const {
    switch (stage_) {
    case Stage::Front:
        return "Selbst probieren: die " + std::to_string(asked());
    case Stage::Trace:
        return "Selbst probieren: der Rückweg";
    case Stage::Done:
        break;
    }
    return "Selbst probieren: fertig";
}

int Practice::line() const {
    switch (stage_) {
    case Stage::Front:
        return asked() == 1 ? lesson_line::Seed : lesson_line::Spread;
    case Stage::Trace:
        return lesson_line::Trace;
    case Stage::Done:
        break;
    }
    return lesson_line::Outcome;
}

// The base check for toggle(), type() and, through type(), typeDigit(), so neither a pick nor a
// typed number can land on a wall, a blocked cell, S, F or a number already shown.
bool Practice::pickable(int k) const {
    if (stage_ != Stage::Front || k < 0 || k >= CellCount || before(k) != cell::Empty)
        return false;
    // Cells the wave did not reach and cells of later fronts both pass, so a wrong choice can be
    // made and then explained. With shown_ at 3, a cell of the 5 may be picked while the 4 is
    // asked.
    const int n = number(k);
    return n == 0 || n > shown_;
}

bool Practice::toggle(int k) {
    if (!pickable(k))
        return false;
    // A pick marked right or wrong by a try that was not the last is taken back as a pick is;
    // the marks a shown front left are the last front's, and a pick makes a new one.
    PracticeMark& m = marks_[static_cast<std::size_t>(k)];
    // The same mark means different things by attempt: during a retry, Right and Wrong are still
    // the learner's picks, so a click removes them. On a fresh front they are leftovers of the
    // previous one, so a click chooses the cell.
    m = m == PracticeMark::Chosen || (retrying() && m != PracticeMark::None) ? PracticeMark::None
                                                                             : PracticeMark::Chosen;
    typed_.erase(k);
    return true;
}

// Clears the cell's mark, as toggle() clears its typed number, so a cell holds either a pick or a
// typed number between checks. The upper limit also lets board() store the number in 16 bits.
bool Practice::type(int k, int typedNumber) {
    if (!pickable(k) || typedNumber < 0 || typedNumber > 9999)
        return false;
    marks_[static_cast<std::size_t>(k)] = PracticeMark::None;
    if (typedNumber == 0)
        typed_.erase(k);
    else
        typed_[k] = typedNumber;
    return true;
}

bool Practice::typeDigit(int k, int digit) {
    const auto typed = typed_.find(k);
    const int before = typed == typed_.end() ? 0 : typed->second;
    // Works on the decimal digits: 12 and then 3 gives 123, and Backspace on 123 gives 12.
    // Backspace on a single digit gives 0, which type() takes as removing the number. A fifth
    // digit, as in 12345, leaves 1234 in place.
    const int after = digit < 0 ? before / 10 : before * 10 + digit;
    return type(k, after > 9999 ? before : after);
}

// The switch names the cells that were no floor before the solve. What is left after it is floor
// that pickable() refused, which means its number is already shown.
std::string Practice::whyNotPickable(int k) const {
    if (stage_ != Stage::Front || k < 0 || k >= CellCount || pickable(k))
        return {};
    const std::string at = cellPlace(k);
    switch (before(k)) {
    case cell::Wall:
        return at + " ist eine Wand: die Welle betritt nur freie Felder.";
    case cell::Block:
        return at + " ist gesperrt: die Welle betritt nur freie Felder.";
    case cell::Start:
        return at + " ist S: der Start erhält keine Zahl.";
    case cell::Finish:
        return at + " ist F: das Ziel erhält keine Zahl.";
    default:
        break;
    }
    return at + " trägt schon die " + std::to_string(number(k)) + ".";
}

// claimed is the number the learner gave the cell, by a pick or by typing. The reasons are tried
// in order, and the first that fits is told: the cell had a smaller number already, it does not
// touch the number before, or the pass ended before its turn.
std::string Practice::explainWrong(int k, int claimed) const {
    const std::string at = cellPlace(k), c = std::to_string(claimed);
    const int n = number(k);
    // Tested first because such a cell may also touch the number before. A cell of the 3 claimed
    // for the 5 can lie beside a 4, and the true reason is still that it keeps its 3.
    if (n > 0 && n < claimed)
        return at + " erhält schon die " + std::to_string(n) + ", vor der " + c +
               ": ein Feld behält die erste Zahl, die es erhält.";
    // Does a cell the number before touches it (S for the 1)?
    bool besideBefore = false;
    for (const Side side : TestOrder) {
        const int nb = neighbourOf(k, side);
        if (nb < 0)
            continue;
        // S carries no number, so the 1 is looked up in the field before the solve. Comparing with
        // claimed - 1 there would look for 0, which is what number() gives for cells without a
        // number.
        besideBefore |= claimed == 1 ? before(nb) == cell::Start : number(nb) == claimed - 1;
    }
    if (!besideBefore)
        return claimed == 1
                   ? at + " liegt nicht neben S: die 1 erhalten nur die freien Nachbarn "
                          "von S."
                   : at + " liegt neben keinem Feld mit der " + std::to_string(claimed - 1) +
                         ": die " + c + " erhalten nur freie Nachbarn der " +
                         std::to_string(claimed - 1) + ".";
    return "Durchlauf " + std::to_string(claimed - 1) +
           " endete schon neben F, bevor ein Nachbar von " + at +
           " an der Reihe war: es erhält "
           "keine " +
           c + ".";
}

// Names one neighbour that hands the number on, the first in TestOrder that carries n - 1, or S
// for the 1. One such neighbour is enough as a reason, even if several touch the cell.
std::string Practice::explainMissed(int k) const {
    const int n = number(k);
    for (const Side side : TestOrder) {
        const int nb = neighbourOf(k, side);
        if (nb < 0)
            continue;
        if (n == 1 && before(nb) == cell::Start)
            return cellPlace(k) + " ist frei und liegt neben S: es erhält die 1.";
        if (n > 1 && number(nb) == n - 1)
            return cellPlace(k) + " ist frei und liegt neben der " + std::to_string(n - 1) +
                   " in " + cellPlace(nb) + ": es erhält die " + std::to_string(n) + ".";
    }
    return cellPlace(k) + " erhält die " + std::to_string(n) + ".";
}

PracticeCheck Practice::check() {
    PracticeCheck result;
    if (stage_ != Stage::Front)
        return result;
    const int n = asked();
    // On a retry the check before has replaced Chosen by Right or Wrong, so those marks count as
    // picks again. On a first attempt they are left from the previous front and must not be graded
    // a second time.
    const auto picked = [this](PracticeMark m) {
        return m == PracticeMark::Chosen ||
               (retrying() && (m == PracticeMark::Right || m == PracticeMark::Wrong));
    };
    const bool anyChosen = !typed_.empty() || std::any_of(marks_.begin(), marks_.end(), picked);
    // An empty front is let through, since choosing nothing is then the right answer. For a front
    // with cells this returns before any count changes, so an empty check costs no try.
    if (!anyChosen && !lesson_.wave().front(n).empty()) {
        result.nothingChosen = true;
        result.sentence = "Noch nichts gewählt: wähle die Felder, die die " + std::to_string(n) +
                          " erhalten, oder tippe Zahlen ein. „Aufgeben“ zeigt sie.";
        return result;
    }
    std::vector<bool> inFront(CellCount, false);
    for (const auto k : lesson_.wave().front(n))
        inFront[k] = true;
    std::vector<std::pair<int, int>> wrongClaims; // cell, the number it was given
    for (int k = 0; k < CellCount; ++k) {
        const auto t = typed_.find(k);
        const bool chosen =
            picked(marks_[static_cast<std::size_t>(k)]) || (t != typed_.end() && t->second == n);
        PracticeMark& m = marks_[static_cast<std::size_t>(k)];
        m = PracticeMark::None;
        // A typed number that is not the one asked is judged on its own and skips the rest. If the
        // 4 is asked and 6 is typed into a cell of the 4, the cell counts as wrong, not as missed
        // too; 6 typed into a cell of the 6 is right.
        if (t != typed_.end() && t->second != n) {
            // A number for a later front: right where the wave gives the cell that number.
            if (number(k) == t->second) {
                result.right.push_back(k);
                m = PracticeMark::Right;
            } else {
                result.wrong.push_back(k);
                wrongClaims.emplace_back(k, t->second);
                m = PracticeMark::Wrong;
            }
            continue;
        }
        if (chosen && inFront[k]) {
            result.right.push_back(k);
            m = PracticeMark::Right;
        } else if (chosen) {
            result.wrong.push_back(k);
            wrongClaims.emplace_back(k, n);
            m = PracticeMark::Wrong;
        } else if (inFront[k]) {
            result.missed.push_back(k);
            m = PracticeMark::Missed;
        }
    }
    ++score_.tries;
    const auto count = [](std::size_t c, const char* word) {
        return std::to_string(c) + " " + word;
    };
    // With 3 tries, attempt_ goes from 0 to 1 and then to 2, and the third check falls through to
    // the answer. typed_ is kept on this path, so typed numbers are graded again next time.
    if (!result.allRight() && attempt_ + 1 < tries_) {
        // Another try: the picks stay, marked right or wrong; what was missed is not shown.
        ++attempt_;
        tried_ = true;
        result.again = true;
        // A Missed mark would give away where the cell lies, so it is removed and only the number
        // of missing cells is told.
        for (const int k : result.missed)
            marks_[static_cast<std::size_t>(k)] = PracticeMark::None;
        const std::size_t missing = result.missed.size();
        result.sentence =
            "Noch nicht: " + count(result.right.size(), "richtig, ") +
            count(result.wrong.size(), "falsch") +
            (missing == 0   ? ""
             : missing == 1 ? ", 1 Feld fehlt noch"
                            : ", " + std::to_string(missing) + " Felder fehlen noch") +
            ". Versuch " + std::to_string(attempt_ + 1) + " von " + std::to_string(tries_) +
            ": ändere die Wahl und drücke „Prüfen“.";
        return result;
    }
    // Ends the retry, so retrying() turns false and the marks left on the field are only shown.
    // Typed numbers for later fronts go as well, even those just graded right.
    attempt_ = 0;
    typed_.clear();
    if (result.allRight()) {
        const auto size = static_cast<int>(lesson_.wave().front(n).size());
        result.sentence = size == 0 ? "Richtig: kein Feld erhält die " + std::to_string(n) +
                                          ", der Durchlauf endete neben F."
                                    : "Richtig: " + fieldCount(size) +
                                          (size == 1 ? " erhält die " : " erhalten die ") +
                                          std::to_string(n) + ".";
    } else {
        // A result that is not all right has a wrong or a missed cell, so one of the two lists has
        // a first entry. A wrong claim is explained before a missed cell, with the number it was
        // given, which can differ from n when typed.
        result.sentence =
            count(result.right.size(), "richtig, ") + count(result.missed.size(), "übersehen, ") +
            count(result.wrong.size(), "falsch. ") +
            (wrongClaims.empty()
                 ? explainMissed(result.missed.front())
                 : explainWrong(wrongClaims.front().first, wrongClaims.front().second));
    }
    ++score_.steps;
    // tried_ is read before it is cleared: a hint or an earlier failed try of this front keeps it
    // out of the count.
    if (result.allRight() && !tried_)
        ++score_.rightFirstTime;
    tried_ = false;
    showFront();
    return result;
}

// Raises shown_, and with it asked(), so callers must read the old number first. Marks stay as
// they are, which lets the result of a check remain visible while the next step is asked.
void Practice::showFront() {
    ++shown_;
    questionAnswered_ = false;
    if (shown_ < lesson_.wave().frontCount())
        return;
    if (lesson_.wave().found() && part_ != PracticePart::Fronts)
        enterTrace();
    else
        stage_ = Stage::Done;
}

void Practice::enterTrace() {
    stage_ = Stage::Trace;
    questionAnswered_ = false;
    traceEvent_ = lesson_.timeline().traceBegin();
    // A trace step starts with a test, whose cell, number and side the prompts and answers read.
    // Where the timeline has none at this place, there is no step to ask.
    if (traceEvent(traceEvent_).rule != Rule::TraceTest)
        stage_ = Stage::Done;
}

Side Practice::rightSide() const {
    const int move = moveEvent();
    return move < 0 ? Side::None : traceEvent(move).side;
}

// Shared by a right answer and by giving up, and it counts the step for both. It needs a move
// ahead, as it uses the index from moveEvent() without testing it. The next step starts at the
// event after the move.
void Practice::moveTrace() {
    const int at = moveEvent();
    const TimelineEvent& move = traceEvent(at);
    traced_.push_back(move.cell);
    traceEvent_ = at + 1;
    questionAnswered_ = false;
    marks_.fill(PracticeMark::None);
    ++score_.steps;
    if (!tried_)
        ++score_.rightFirstTime;
    tried_ = false;
    // The move onto the 1 is the last one, since only S comes after it.
    if (move.sought == 1)
        stage_ = Stage::Done;
}

TraceAnswer Practice::pickCell(int k) {
    Side side = Side::None;
    // neighbourOf() gives a negative result where there is no neighbour, so a negative k must be
    // kept out or it would match a side at the edge of the field.
    for (const Side s : TestOrder)
        if (k >= 0 && neighbourOf(traceAt(), s) == k)
            side = s;
    if (stage_ == Stage::Trace && side == Side::None)
        return {false, "Wähle einen Nachbarn des Feldes, auf dem der Rückweg steht."};
    return pick(side);
}

// A call outside the trace, or without a side, returns an empty answer and counts nothing. The
// number sought, the tests and their order are put into words before moveTrace(), which moves the
// cursor they are read from.
TraceAnswer Practice::pick(Side side) {
    TraceAnswer answer;
    const int move = moveEvent();
    if (move < 0 || side == Side::None)
        return answer;
    const Side right = traceEvent(move).side;
    const std::string s = std::to_string(sought());
    // The tests the solve made before it moved, as its timeline has them.
    std::string tests;
    for (int i = traceEvent_; i < move; ++i)
        tests += (tests.empty() ? "" : ", ") + std::string(sideWord(traceEvent(i).side)) + " " +
                 seenWord(traceEvent(i).seen);
    // The order as a sentence of its own: its first word capitalised.
    std::string order = this->order(traceEvent_);
    // The shift works only on a plain small letter. Both clauses from order() begin with "die", so
    // the first byte is a 'd'; a clause starting with an umlaut would be garbled here.
    order.front() = static_cast<char>(order.front() - 'a' + 'A');
    ++score_.tries;
    if (side == right) {
        attempt_ = 0;
        answer.right = true;
        answer.sentence = "Richtig: " + std::string(sideWord(side)) + " trägt die " + s + ". " +
                          order + tests + ".";
        moveTrace();
        return answer;
    }
    tried_ = true;
    const int nb = neighbourOf(traceAt(), side);
    // Separates a neighbour that does have the number sought, but is not the one the rules take,
    // from a plainly wrong side. The first is told as "Nicht ganz", the second as "Falsch".
    const bool carries = nb >= 0 && number(nb) == sought() && before(nb) == cell::Empty;
    // Unlike check(), the last wrong try does not move on: the answer is explained, attempt_
    // stays, and the learner still has to name the side or give up. With 2 tries, the first
    // mistake gets "Versuch 2 von 2", and the second and later ones the explanation.
    if (attempt_ + 1 < tries_) {
        // Another try: the side is wrong; which one the rules take is not told yet.
        ++attempt_;
        answer.again = true;
        answer.sentence =
            (carries ? "Nicht ganz: " + std::string(sideWord(side)) + " trägt auch die " + s +
                           ", doch die Regeln nehmen sie nicht."
                     : "Falsch: " + std::string(sideWord(side)) + " liegt keine " + s + ".") +
            " Versuch " + std::to_string(attempt_ + 1) + " von " + std::to_string(tries_) + ".";
        return answer;
    }
    answer.sentence = carries ? "Nicht ganz: " + std::string(sideWord(side)) + " trägt auch die " +
                                    s + ", doch die Regeln nehmen die erste. " + order + tests + "."
                              : "Falsch: " + std::string(sideWord(side)) + " liegt keine " + s +
                                    ". " + order + tests + ".";
    return answer;
}

// Counts the step itself for a front, while for the trace moveTrace() does so. The front's number
// is read before showFront() raises it.
std::string Practice::giveUp() {
    if (stage_ == Stage::Front) {
        const int n = asked();
        marks_.fill(PracticeMark::None);
        typed_.clear();
        ++score_.steps;
        ++score_.givenUp;
        tried_ = false;
        attempt_ = 0;
        showFront();
        return "Die " + std::to_string(n) + " ist jetzt eingetragen.";
    }
    if (stage_ == Stage::Trace) {
        ++score_.givenUp;
        // Set before moveTrace(), which would otherwise count the step as right the first time.
        tried_ = true;
        attempt_ = 0;
        moveTrace();
        return "Der Rückweg ist einen Schritt weiter.";
    }
    return {};
}

// Words the hint from the current stage and number, so it belongs between hint() and the next
// change of step.
std::string Practice::hintSentence(int k) const {
    if (k < 0)
        return "Kein Feld mehr: die Antwort ist vollständig, jetzt „Prüfen“.";
    const std::string at = cellPlace(k);
    if (stage_ == Stage::Trace)
        return "Tipp: Der Rückweg geht zu einem Nachbarn mit der " + std::to_string(sought()) +
               "; " + order(traceEvent_) + "das nächste liegt in " + at + ".";
    const int n = asked();
    if (n == 1)
        return "Tipp: Die 1 erhalten die freien Nachbarn von S; einer liegt in " + at + ".";
    return "Tipp: Die " + std::to_string(n) + " erhalten nur freie Nachbarn eines Felds mit der " +
           std::to_string(n - 1) + "; eins liegt in " + at + ".";
}

// How the trace's step from event `from` tests its neighbours, as a clause before a colon.
std::string Practice::order(int from) const {
    // The side of the step's first test tells where the round begins. A step that starts below
    // gets the full order; one that starts at the right is told as going on from there.
    const Side first = traceEvent(from).side;
    return first == TestOrder.front() ? "die Regeln prüfen unten, oben, rechts, links: "
                                      : "die Runde prüft nach dem letzten Schritt ab " +
                                            std::string(sideWord(first)) + " weiter: ";
}

// Gives the first cell of the front that is not marked as chosen, and picks it in place of any
// number typed there. Once all are chosen, or the front is empty, it returns -1 and no hint is
// counted. A hint given also keeps the step from counting as right the first time.
int Practice::hint() {
    if (stage_ == Stage::Front) {
        for (const auto k : lesson_.wave().front(asked())) {
            const auto at = static_cast<std::size_t>(k);
            if (marks_[at] == PracticeMark::Chosen)
                continue;
            marks_[at] = PracticeMark::Chosen;
            typed_.erase(k);
            ++score_.hints;
            tried_ = true;
            return k;
        }
        return -1;
    }
    if (stage_ == Stage::Trace) {
        const int k = traceEvent(moveEvent()).cell;
        // Clears the other marks so that the hinted cell stands alone. Asking again in the same
        // step gives the same cell and counts another hint.
        marks_.fill(PracticeMark::None);
        marks_[static_cast<std::size_t>(k)] = PracticeMark::Chosen;
        ++score_.hints;
        tried_ = true;
        return k;
    }
    return -1;
}

// Builds the picture afresh on each call from the field before the solve, and adds only numbers up
// to the last front shown, so the answer to the front asked does not appear.
LessonBoard Practice::board() const {
    LessonBoard b;
    b.marks = board0_.marks;
    b.size = board0_.size;
    const int shownUpTo = stage_ == Stage::Front ? shown_ : lesson_.wave().frontCount();
    for (int k = 0; k < CellCount; ++k) {
        const int n = number(k);
        if (n > 0 && n <= shownUpTo)
            b.numbers[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(n);
    }
    if (stage_ == Stage::Front && shown_ > 0)
        for (const auto k : lesson_.wave().front(shown_))
            b.fresh.set(k);
    for (const int k : traced_)
        b.marks[static_cast<std::size_t>(k)] = cell::Path;
    if (stage_ == Stage::Trace)
        b.at = traceAt();
    for (int k = 0; k < CellCount; ++k)
        b.answers[static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(marks_[static_cast<std::size_t>(k)]);
    for (const auto& [k, n] : typed_)
        b.typed[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(n);
    return b;
}

PracticeQuestion Practice::question() const {
    // The numbers still to mark run from the one sought down to 1, so the number sought is also
    // how many cells are left: seeking the 44, there are 44.
    if (stage_ == Stage::Trace)
        return {PracticeQuestion::Kind::TraceLeft,
                "Wie viele Felder markiert der Rückweg noch bis S?", sought()};
    if (stage_ != Stage::Front)
        return {};
    const int n = asked();
    const WaveView& wave = lesson_.wave();
    // A later front with cells: the one after the next, else the next (the last may be empty).
    int later = 0;
    // Counts down from two fronts ahead to the next one. With 10 fronts and the 4 asked, the 6 is
    // tried and then the 5; with the 10 asked, the loop does not run and later stays 0.
    for (int f = std::min(n + 2, wave.frontCount()); f > n && later == 0; --f)
        if (!wave.front(f).empty())
            later = f;
    // Odd numbers ask for the size of the front, even ones for the number of a cell. An even
    // number with no later front that has cells falls back to the size.
    if (n % 2 == 1 || later == 0)
        return {PracticeQuestion::Kind::FrontSize,
                "Wie viele Felder erhalten die " + std::to_string(n) + "?",
                static_cast<int>(wave.front(n).size())};
    return {PracticeQuestion::Kind::CellNumber,
            "Welche Zahl erhält " + cellPlace(static_cast<int>(wave.front(later).front())) + "?",
            later};
}

QuestionAnswer Practice::answerQuestion(int number) {
    const PracticeQuestion q = question();
    if (q.kind == PracticeQuestion::Kind::None)
        return {false, "Hier ist keine Frage offen."};
    const bool right = number == q.answer;
    // The flag is cleared when a new step begins, so each step adds at most one to the questions.
    // A later answer is still told right or not, but changes no count.
    if (!questionAnswered_) {
        questionAnswered_ = true;
        ++score_.questions;
        score_.questionsRight += right ? 1 : 0;
    }
    const std::string said = std::to_string(q.answer);
    if (q.kind == PracticeQuestion::Kind::TraceLeft)
        return {right, (right ? "Richtig: " : "Nicht ganz: ") +
                           std::string("der Rückweg sucht die ") + said +
                           ", dann jede kleinere Zahl bis zur 1: " + fieldCount(q.answer) + "."};
    if (q.kind == PracticeQuestion::Kind::FrontSize)
        return {right, (right ? "Richtig: " : "Nicht ganz: ") +
                           (q.answer == 0   ? std::string("kein Feld erhält")
                            : q.answer == 1 ? std::string("1 Feld erhält")
                                            : fieldCount(q.answer) + " erhalten") +
                           " die " + std::to_string(asked()) + "."};
    // later is one or two fronts ahead, so the distance is 1 or 2: with the 4 asked and 6 as the
    // answer, the sentence says 2 Wellen.
    return {right, (right ? "Richtig: " : "Nicht ganz: ") + std::string("das Feld erhält die ") +
                       said + ", " + std::to_string(q.answer - asked()) +
                       (q.answer - asked() == 1 ? " Welle" : " Wellen") + " nach der " +
                       std::to_string(asked()) + "."};
}

// Negative seconds count as 0. Minutes are not carried into hours: 125 seconds give 2:05, and 3725
// give 62:05.
std::string Practice::scoreLine(int seconds) const {
    const int s = std::max(seconds, 0);
    const std::string sec = std::to_string(s % 60);
    return "Richtig beim ersten Mal: " + std::to_string(score_.rightFirstTime) + " von " +
           std::to_string(score_.steps) + (score_.steps == 1 ? " Schritt" : " Schritten") +
           " · Tipps: " + std::to_string(score_.hints) +
           " · Aufgegeben: " + std::to_string(score_.givenUp) +
           (tries_ > 1 ? " · Versuche: " + std::to_string(score_.tries) : std::string()) +
           (score_.questions > 0 ? " · Fragen: " + std::to_string(score_.questionsRight) + " von " +
                                       std::to_string(score_.questions) + " richtig"
                                 : std::string()) +
           " · Zeit: " + std::to_string(s / 60) + ":" + (sec.size() == 1 ? "0" : "") + sec;
}

// Reads the state as it is at the call, so it can be made in the middle of a practice, and it
// names the number of tries set at that moment. The starting front is left out for the trace
// alone, where no front is asked.
std::string Practice::report(std::string_view maze, int seconds) const {
    std::string practised = part_ == PracticePart::Fronts  ? "die Welle"
                            : part_ == PracticePart::Trace ? "der Rückweg"
                                                           : "die Welle und der Rückweg";
    if (part_ != PracticePart::Trace)
        practised += ", ab der " + std::to_string(firstFront_);
    practised +=
        "; " + std::to_string(tries_) + (tries_ == 1 ? " Versuch" : " Versuche") + " je Schritt";
    const std::string stands = stage_ == Stage::Done    ? "fertig"
                               : stage_ == Stage::Trace ? "beim Rückweg"
                                                        : "bei der " + std::to_string(asked());
    return "Selbst probieren: Bericht\n" + std::string(maze) + "\nGeübt: " + practised +
           "\nStand: " + stands + "\n" + scoreLine(seconds) + "\n";
}

} // namespace maze
