/*
 * Turns the recorded events of one solve into teaching steps. The constructor restores the field
 * as it was before the solve, and divide() cuts the timeline into consecutive event ranges, kept
 * as their ends in ends_. Everything asked about a step is worked out anew from those ranges:
 * board() and counts() replay the events from the first to the step's end, while line() and
 * sentence() start from the event that event() picks as the step's name. So steps can be asked for
 * in any order. Free functions turn a board into colours, keys and spoken names.
 */
#include "lesson.h"

#include "path_count.h"
#include "practice.h"
#include "session.h"

#include <algorithm>
#include <utility>

namespace maze {

namespace {

// A seed test writes only on a hit; a Spread event stands for a written cell by itself, so its hit
// flag is not asked. numberedIn(), counts() and board() all go by this test, which keeps the
// spoken counts and the drawn numbers in step.
bool writesNumber(const TimelineEvent& e) {
    return (e.rule == Rule::SeedTest && e.hit) || e.rule == Rule::Spread;
}

} // namespace

// A wave code is its own number and is printed as it is; only the other codes go through the
// words.
std::string seenWord(CellCode c) {
    if (cell::isWave(c))
        return std::to_string(c);
    switch (c) {
    case cell::Empty:
        return "frei";
    case cell::Wall:
        return "Wand";
    case cell::Block:
        return "gesperrt";
    default:
        return std::string(markText(c));
    }
}

std::string_view sideWord(Side side) {
    switch (side) {
    case Side::Below:
        return "unten";
    case Side::Above:
        return "oben";
    case Side::Right:
        return "rechts";
    case Side::Left:
        return "links";
    case Side::None:
        break;
    }
    return "";
}

std::string cellPlace(int k) {
    return "Zeile " + std::to_string(rowOfDisplayIndex(k) + 1) + ", Spalte " +
           std::to_string(colOfDisplayIndex(k) + 1);
}

// Floor the wave has not reached has no fill of its own, so the ink is chosen against the floor
// colour.
Rgb lessonOutline(const LessonBoard& board, int k, int highest) {
    return inkOn(lessonFill(board, k, highest).value_or(LessonColours.floor));
}

// A step sets fresh for an X as well as for a number, and a path cell keeps its number, so the
// mark has to be tested too: without it an X just set would count as the front.
bool lessonFront(const LessonBoard& board, int k) {
    const auto at = static_cast<std::size_t>(k);
    return board.fresh[at] && board.numbers[at] != 0 && board.marks[at] == cell::Empty;
}

// Marks go before numbers: a path cell holds both and has to show as path.
std::optional<Rgb> lessonFill(const LessonBoard& board, int k, int highest) {
    const auto at = static_cast<std::size_t>(k);
    const LessonPalette& p = LessonColours;
    switch (board.marks[at]) {
    case cell::Wall:
        return p.wall;
    case cell::Block:
        return p.block;
    case cell::Start:
        return p.start;
    case cell::Finish:
        return p.finish;
    case cell::Path:
        return p.path; // an X just set is the cell tested, framed: black is the new front alone
    default:
        break;
    }
    if (board.numbers[at] == 0)
        return std::nullopt;
    return lessonFront(board, k) ? p.front : lessonWaveColour(board.numbers[at], highest);
}

// From the low end: mark in bits 0 to 7, number 8 to 23, typed number 24 to 39, answer 40 to 47,
// fresh 48, other path 49. Number 17 adds 17 · 256 = 4352. The mark is narrowed to eight unsigned
// bits before it is widened; widened directly, a negative code would set every bit above it and
// drown the other fields.
std::uint64_t lessonCellKey(const LessonBoard& board, int k) {
    const auto at = static_cast<std::size_t>(k);
    // Numbers and typed numbers take 16 bits each, marks and answers 8: 50 bits in all, so that
    // the page reads the key exactly as a JavaScript number.
    // A mark is a small negative code: its low byte tells it from every other.
    return static_cast<std::uint64_t>(static_cast<std::uint8_t>(board.marks[at])) |
           static_cast<std::uint64_t>(board.numbers[at]) << 8 |
           static_cast<std::uint64_t>(board.typed[at]) << 24 |
           static_cast<std::uint64_t>(board.answers[at]) << 40 |
           static_cast<std::uint64_t>(board.fresh[at]) << 48 |
           static_cast<std::uint64_t>(board.otherPaths[at]) << 49;
}

// The smaller of a height limit (55 % of the cell) and a width limit (92 % of the cell, a digit
// counted as 0.6 of the size) wins. For a cell of 16, two digits give min(8, 140 / 12 = 11) = 8,
// three give min(8, 140 / 18 = 7) = 7. Zero digits count as one, which avoids a division by zero.
int lessonDigitSize(int cell, int digits) {
    return std::max(std::min(cell * 55 / 100, cell * 92 / 100 * 10 / (6 * std::max(digits, 1))), 6);
}

// For highest 12 and most 5 the numbers are 1, 3, 6, 9, 12, the divisions rounding down. As shown
// never exceeds highest, each number is larger than the one before. A single number is taken apart
// because shown − 1 would then divide by zero; a highest of 0 counts as 1.
std::vector<int> lessonScale(int highest, int most) {
    highest = std::max(highest, 1);
    const int shown = std::min(highest, most);
    std::vector<int> numbers;
    for (int i = 0; i < shown; ++i)
        numbers.push_back(shown == 1 ? 1 : 1 + (highest - 1) * i / (shown - 1));
    return numbers;
}

std::string lessonCellName(const LessonBoard& board, int k) {
    const auto at = static_cast<std::size_t>(k);
    const CellCode mark = board.marks[at];
    std::string name;
    if (board.numbers[at] == 0) {
        name = kindOf(mark).spoken;
    } else {
        const std::string wave = "Welle " + std::to_string(board.numbers[at]);
        name = mark == cell::Path ? std::string(kindOf(mark).spoken) + ", " + wave : wave;
    }
    if (board.otherPaths[at])
        name += ", auch ein kürzester Weg";
    if (board.typed[at] != 0)
        name += ", getippt " + std::to_string(board.typed[at]);
    const std::string_view answer = practiceMarkName(static_cast<PracticeMark>(board.answers[at]));
    if (!answer.empty())
        name += ", " + std::string(answer);
    return name;
}

// Goes back from display indices to rows and columns. The start and finish positions are picked up
// from the marks on the way; a mark that is absent leaves the state's own defaults.
LabState Lesson::maze() const {
    LabState state;
    for (int k = 0; k < CellCount; ++k) {
        const int row = rowOfDisplayIndex(k), col = colOfDisplayIndex(k);
        const CellCode c = before_[static_cast<std::size_t>(k)];
        state.LabGrid.set(row, col, c);
        if (c == cell::Start)
            state.StartRow = row, state.StartCol = col;
        if (c == cell::Finish)
            state.FinRow = row, state.FinCol = col;
    }
    return state;
}

// Counts on the maze before the solve, so that numbers and X of the solve do not stand in the way.
// The cells of all shortest paths are collected first, then those the trace took are removed.
ShortestPaths lessonShortestPaths(const Lesson& lesson) {
    const LabState state = lesson.maze();
    ShortestPaths paths{countShortestPaths(state), shortestPathCells(state), {}};
    for (const auto k : lesson.wave().path())
        paths.others.reset(k);
    // The dative "Feldern", as "mit" asks for it.
    const int length = lesson.wave().pathCells();
    const std::string cells = std::to_string(length) + (length == 1 ? " Feld" : " Feldern");
    if (paths.count == 0)
        paths.said = "Kein Weg";
    else if (length == 0)
        paths.said = "F liegt neben S: der Weg hat keine Felder";
    else if (paths.count == 1)
        paths.said = "1 kürzester Weg mit " + cells;
    else
        paths.said = std::to_string(paths.count) + " kürzeste Wege mit je " + cells +
                     "; der Rückweg nimmt den mit X (er prüft unten, oben, rechts, links)";
    return paths;
}

// Both are needed: the constructor reads the wave and the timeline without testing them for null.
std::optional<Lesson> lessonOf(const Session& session, LessonPace pace) {
    if (!session.wave() || !session.timeline())
        return std::nullopt;
    return Lesson(session.state(), session.wave(), session.timeline(), pace);
}

// The line within a group of four is the group's first line plus the side's place in the order.
// The third side of TestOrder gives 17 + 2 = 19, the line for "rechts". LessonCode therefore has
// to list its sides as SpreadOrder and TestOrder do. A side not in the order falls back to the
// first line.
int lessonLine(const TimelineEvent& event) {
    namespace l = lesson_line;
    const auto bySide = [&](int first, const std::array<Side, 4>& order) {
        for (int i = 0; i < 4; ++i)
            if (order[static_cast<std::size_t>(i)] == event.side)
                return first + i;
        return first;
    };
    switch (event.rule) {
    case Rule::Clear:
        return l::Clear;
    case Rule::FinishBesideStart:
        return l::FinishBesideStart;
    case Rule::SeedTest:
        return event.hit ? l::Seed : l::SeedTest;
    case Rule::PassBegins:
        return l::Pass;
    case Rule::FinishTest:
        return l::FinishTest;
    case Rule::Spread:
        return bySide(l::SpreadLeft, SpreadOrder);
    case Rule::PassEnds:
        return event.hit ? l::PassGoesOn : l::PassNumberedNone;
    case Rule::TraceTest:
    case Rule::TraceMove:
        return bySide(l::TraceBelow, TestOrder);
    case Rule::Outcome:
        break;
    }
    return l::Outcome;
}

// The state, wave and timeline have to come from the same solve. A cell that the wave numbered or
// the trace marked X was floor before and becomes Empty again; walls, blocks, S and F stay.
Lesson::Lesson(const LabState& solved, std::shared_ptr<const WaveView> wave,
               std::shared_ptr<const Timeline> timeline, LessonPace pace)
    : wave_(std::move(wave)), timeline_(std::move(timeline)), pace_(pace),
      size_(solved.LabGrid.size()) {
    solved.LabGrid.forEachCell([&](int row, int col, CellCode c) {
        const int k = displayIndex(row, col);
        before_[static_cast<std::size_t>(k)] =
            wave_->number(k) > 0 || c == cell::Path ? cell::Empty : c;
    });

    // Comes last, since it reads both the timeline and the pace.
    divide();
}

// The copy shares wave and timeline; only the division is made anew. divide() appends, so the old
// ends have to go first. Step numbers do not carry over between paces, but an event's index does,
// through stepOfEvent().
Lesson Lesson::withPace(LessonPace pace) const {
    Lesson other = *this;
    other.pace_ = pace;
    other.ends_.clear();
    other.divide();
    return other;
}

// Where each step's events end, for the pace.
void Lesson::divide() {
    // Take Clear, FinishBesideStart, four SeedTests, PassBegins, two Spreads, PassEnds: by passes
    // the ends are 1, 6, 10, by cells 1, 2, 3 and so on to 10. The ranges join without gap or
    // overlap, so each event belongs to exactly one step.
    const std::span<const TimelineEvent> events = timeline_->events();
    const int count = static_cast<int>(events.size());
    const auto ruleAt = [&](int i) { return events[static_cast<std::size_t>(i)].rule; };
    ends_.push_back(1); // step 0: the clear, the field as the solve finds it
    for (int i = 1; i < count;) {
        int end = i + 1;
        const Rule rule = ruleAt(i);
        // A hit and the move it causes form one step in both paces, so that the board shows the X
        // in the step whose sentence announces it.
        if (rule == Rule::TraceTest) {
            if (end < count && ruleAt(end) == Rule::TraceMove)
                ++end;
        } else if (pace_ == LessonPace::Passes && rule == Rule::FinishBesideStart) {
            while (end < count && ruleAt(end) == Rule::SeedTest)
                ++end;
        } else if (pace_ == LessonPace::Passes && rule == Rule::PassBegins) {
            // A pass ends by its end rule, or where it finds the finish.
            while (end < count && ruleAt(end - 1) != Rule::PassEnds &&
                   ruleAt(end - 1) != Rule::FinishTest)
                ++end;
        }
        // end is at least i + 1 here, so the loop advances and the ends rise strictly, as the
        // binary search in stepOfEvent() needs.
        ends_.push_back(end);
        i = end;
    }
}

// For a trace step the test speaks, even when its move follows. A whole pass is named by its
// FinishTest, by a PassEnds that numbered nothing, or else by its PassBegins, meaning that the
// flood goes on. line() and sentence() tell these outcomes apart by the rule returned.
const TimelineEvent& Lesson::event(int k) const {
    const std::span<const TimelineEvent> events = timeline_->events();
    const int first = firstEvent(k), end = endEvent(k);
    const TimelineEvent& head = events[static_cast<std::size_t>(first)];
    if (end - first == 1 || head.rule == Rule::TraceTest || head.rule == Rule::FinishTest)
        return head;
    // A group: the seeding names itself by its tests, a pass by its end where the flood ends.
    for (int i = first; i < end; ++i) {
        const TimelineEvent& e = events[static_cast<std::size_t>(i)];
        if (e.rule == Rule::FinishTest || (e.rule == Rule::PassEnds && !e.hit) ||
            (e.rule == Rule::SeedTest && !head.hit))
            return e;
    }
    return head;
}

// Finds the first end beyond e, as an end is itself outside its step: with ends 1, 6, 10, event 5
// is in step 1 and event 6 in step 2. An event past the last end gives last() + 1, which is no
// step.
int Lesson::stepOfEvent(int e) const {
    return static_cast<int>(std::upper_bound(ends_.begin(), ends_.end(), e) - ends_.begin());
}

// A trace test with its move has two events too but is not a group, hence the test of the rule. In
// the pace by cells no step is one.
bool Lesson::grouped(int k) const {
    const Rule head = events()[static_cast<std::size_t>(firstEvent(k))].rule;
    return (head == Rule::FinishBesideStart || head == Rule::PassBegins) &&
           endEvent(k) - firstEvent(k) > 1;
}

int Lesson::line(int k) const {
    const TimelineEvent& head = events()[static_cast<std::size_t>(firstEvent(k))];
    const bool group = grouped(k);
    if (group && head.rule == Rule::FinishBesideStart)
        return numberedIn(k) > 0 ? lesson_line::Seed : lesson_line::NoSeed;
    if (group && event(k).rule == Rule::PassBegins)
        return lesson_line::Spread; // a whole pass that goes on: its cells got n + 1
    // Stepping by cells, the failure of the seeding is known only at the last of the four tests;
    // the earlier ones still light the plain test line.
    if (!group && head.rule == Rule::SeedTest && head.side == TestOrder.back() && !seeded())
        return lesson_line::NoSeed;
    return lessonLine(event(k));
}

int Lesson::numberedIn(int k) const {
    int written = 0;
    for (int i = firstEvent(k); i < endEvent(k); ++i)
        written += writesNumber(events()[static_cast<std::size_t>(i)]);
    return written;
}

bool Lesson::seeded() const {
    return wave_->frontCount() > 0; // front 1 is the seeding's
}

namespace {

// "erhält" or "erhalten", as many cells as there are.
std::string gets(int cells) {
    return cells == 1 ? " erhält die " : " erhalten die ";
}
// Past tense, for a pass's end on its own: its cells were numbered in earlier steps.
std::string got(int cells) {
    return cells == 1 ? " erhielt die " : " erhielten die ";
}

// What a trace test goes on with: the next side of its sweep, or the sweep's end.
std::string afterTest(const TimelineEvent& e, int soughtNext) {
    // A hit does not end the sweep: the remaining sides are tested from the new cell. e.side has
    // to be one of TestOrder's, since the search result is stepped on by one. A miss within the
    // sweep adds nothing, as the sweep simply goes on.
    if (e.side != TestOrder.back()) {
        const auto next = std::find(TestOrder.begin(), TestOrder.end(), e.side) + 1;
        if (!e.hit)
            return "";
        return soughtNext == 0 ? "; gesucht wäre nun 0, die Runde prüft nur noch zu Ende"
                               : "; die Runde prüft " + std::string(sideWord(*next)) + " weiter";
    }
    return soughtNext == 0 ? "; die Runde ist zu Ende, n = 0: der Rückweg ist fertig"
                           : "; die Runde ist zu Ende, die nächste beginnt unten";
}

} // namespace

// The finish is asked about before the count, because a pass may touch F without having numbered a
// cell, and that is success, not the end without a solution. Cells numbered earlier in the same
// pass are mentioned in brackets.
std::string Lesson::passSentence(int k) const {
    const int written = numberedIn(k);
    const TimelineEvent* finish = nullptr;
    for (int i = firstEvent(k); i < endEvent(k); ++i)
        if (events()[static_cast<std::size_t>(i)].rule == Rule::FinishTest)
            finish = &events()[static_cast<std::size_t>(i)];
    const int pass = events()[static_cast<std::size_t>(firstEvent(k))].pass;
    const std::string n = std::to_string(pass), next = std::to_string(pass + 1);
    const std::string head = "Durchlauf " + n + ": ";
    if (finish) {
        std::string text = head + "das Feld mit " + n + " in " + cellPlace(finish->at) +
                           " berührt F, die Welle endet";
        if (written > 0)
            text += " (zuvor " + std::string(written == 1 ? "erhielt " : "erhielten ") +
                    fieldCount(written) + " die " + next + ")";
        return text + "; der Rückweg sucht ab F die " + n;
    }
    if (written == 0)
        return head + "kein Feld erhält die " + next + ". Keine Lösung möglich!";
    return head + fieldCount(written) + gets(written) + next;
}

// Serves both paces: where a step is a group, the seeding and the passes are told as a whole,
// otherwise by their single event. The outcome is told after the switch.
std::string Lesson::sentence(int k) const {
    const TimelineEvent& e = event(k);
    const bool group = grouped(k);
    const std::string n = std::to_string(e.pass), next = std::to_string(e.pass + 1);
    // A function rather than a ready string, so that the place is worked out only for events that
    // test a cell.
    const auto tested = [&] {
        return std::string(sideWord(e.side)) + " (" + cellPlace(e.cell) + ")";
    };
    switch (e.rule) {
    case Rule::Clear:
        return "Vor dem Lauf: S und F stehen, Zahlen und X früherer Läufe sind gelöscht";
    case Rule::FinishBesideStart:
        return e.hit ? "F liegt neben S: gefunden, ohne Welle" : "F liegt nicht neben S";
    case Rule::SeedTest: {
        if (group) {
            const int seeds = numberedIn(k);
            if (seeds == 0)
                return "Start: kein Nachbar von S ist frei. Keine Lösung möglich!";
            return "Start: " + fieldCount(seeds) + " neben S" + gets(seeds) + "1";
        }
        std::string text = "Start, " + tested() + ": " + seenWord(e.seen) +
                           (e.hit ? ", erhält die 1" : ", bleibt");
        if (e.side == TestOrder.back() && !seeded())
            text += "; kein Nachbar von S ist frei. Keine Lösung möglich!";
        return text;
    }
    case Rule::PassBegins:
        if (group)
            return passSentence(k);
        return "Durchlauf " + n + " beginnt: gesucht werden die Felder mit " + n +
               ", Spalte für Spalte";
    case Rule::FinishTest:
    case Rule::PassEnds:
        if (group)
            return passSentence(k);
        if (e.rule == Rule::FinishTest)
            return "Durchlauf " + n + ": das Feld mit " + n + " in " + cellPlace(e.at) +
                   " berührt F, die Welle endet; der Rückweg sucht ab F die " + n;
        if (e.hit)
            return "Durchlauf " + n + " endet: " + fieldCount(e.numbered) + got(e.numbered) + next +
                   ", weiter mit Durchlauf " + next;
        return "Durchlauf " + n + " endet: kein Feld erhielt die " + next +
               ". Keine Lösung möglich!";
    case Rule::Spread:
        return "Durchlauf " + n + ": " + cellPlace(e.cell) + ", " + std::string(sideWord(e.side)) +
               " neben der " + n + " in " + cellPlace(e.at) + ", ist frei und erhält die " + next;
    case Rule::TraceTest:
    case Rule::TraceMove: {
        // F carries no wave number, so 0 here means that the trace still stands on F.
        const int atNumber = wave_->number(e.at);
        const std::string from = atNumber > 0 ? std::to_string(atNumber) : "F";
        const std::string sought = std::to_string(e.sought);
        // A hit on 44 makes 43 the next number sought; a miss keeps 44. Reaching 0 means that the
        // cell with 1 was found.
        const int soughtNext = e.hit ? e.sought - 1 : e.sought;
        std::string text =
            "Rückweg bei " + from + ", gesucht " + sought + ": " + tested() + " " +
            seenWord(e.seen) +
            (e.hit ? ", Treffer, X gesetzt, weiter nach " + std::string(sideWord(e.side))
                   : ", kein Treffer");
        // Happens when the 1 was hit before the last side: the sweep still tests its remaining
        // sides, now for 0.
        if (e.sought == 0)
            text += ": kein Feld trägt die 0";
        return text + afterTest(e, soughtNext);
    }
    case Rule::Outcome:
        break;
    }
    return solvedWords({e.hit ? SolveResult::Found : SolveResult::NoSolution, e.pathCells});
}

std::string Lesson::counter(int k) const {
    return "Schritt " + std::to_string(k) + " von " + std::to_string(last());
}

// Replays from the first event. With two seeds and a first pass numbering two cells, the seeding
// ends at front 2, reached 2, the pass at front 2, reached 4: front starts again with each pass,
// reached does not.
LessonCounts Lesson::counts(int k) const {
    LessonCounts counts;
    for (int i = 0; i < endEvent(k); ++i) {
        const TimelineEvent& e = events()[static_cast<std::size_t>(i)];
        if (e.rule == Rule::PassBegins) {
            counts.pass = e.pass;
            counts.front = 0;
        }
        // From the trace on no pass is running, so the last pass number is taken back.
        if (i >= timeline_->traceBegin())
            counts.pass = 0;
        if (writesNumber(e)) {
            ++counts.front;
            ++counts.reached;
        }
        counts.path += e.rule == Rule::TraceMove;
    }
    return counts;
}

std::string Lesson::countsLine(int k) const {
    const LessonCounts c = counts(k);
    const std::string reached = "erreicht: " + fieldCount(c.reached);
    // Asked first, because a last step that lies beyond the trace's beginning would otherwise be
    // told as part of it.
    if (k == last())
        return reached +
               (wave_->found() ? " · Weg: " + fieldCount(wave_->pathCells()) : " · kein Weg");
    // endEvent() is exclusive, so greater than means that the step holds at least one event of the
    // trace.
    if (endEvent(k) > timeline_->traceBegin())
        return "Rückweg: " + fieldCount(c.path) + " mit X · " + reached;
    return (c.pass == 0 ? std::string("Start: ") : "Durchlauf " + std::to_string(c.pass) + ": ") +
           fieldCount(c.front) + " · " + reached;
}

// Replays every event up to the step's end onto the field before the solve, so the cost grows with
// k. An X changes the mark alone and leaves the number in place.
LessonBoard Lesson::board(int k) const {
    LessonBoard board;
    board.marks = before_;
    board.size = size_;
    const std::span<const TimelineEvent> events = timeline_->events();
    const int first = firstEvent(k);
    for (int i = 0; i < endEvent(k); ++i) {
        const TimelineEvent& e = events[static_cast<std::size_t>(i)];
        // Some events have no cell; the index is used only below, for events that write one.
        const auto q = static_cast<std::size_t>(e.cell);
        if (writesNumber(e))
            board.numbers[q] = static_cast<std::uint16_t>(e.wrote);
        else if (e.rule == Rule::TraceMove)
            board.marks[q] = cell::Path;
        else
            continue;
        // Events of earlier steps are replayed too, but only this step's own writes count as
        // fresh.
        if (i >= first)
            board.fresh.set(q);
    }
    // For a trace hit this is the test, not the move: the step stands on the cell it tested from,
    // and the tested cell is the new X.
    const TimelineEvent& named = event(k);
    board.at = named.at;
    board.tested = named.cell;
    return board;
}

// The text of ways is set between a colon and a semicolon, so it comes without a full stop of its
// own.
std::string numbersHint(int cell, std::string_view ways) {
    if (cell >= LessonLegibleCell)
        return {};
    return "Die Zahlen erscheinen ab " + std::to_string(LessonLegibleCell) +
           " Pixeln je Feld, jetzt sind es " + std::to_string(cell) + ": " + std::string(ways) +
           "; auch ein größeres Fenster oder ein kleineres Labyrinth hilft.";
}

} // namespace maze
