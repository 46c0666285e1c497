/*
 * Turns step texts such as "wall=3:4" into Step values and carries them out on a Session.
 * parseStep splits a text at its first "=", looks the name up in a table and lets the kind decide
 * whether a value is required, optional or refused. The small number readers under it all end in
 * parseSeed, so they share its strictness. When a text is refused, stepFault and stepFaultGerman
 * look at it again to say why, which keeps parsing free of messages. runSteps then asks the
 * session before each step and stops at the first refusal.
 */
#include "steps.h"

#include "maze_code.h"
#include "printable.h"

#include <charconv>

namespace maze {

std::optional<std::uint32_t> parseSeed(std::string_view text) {
    std::uint32_t value{};
    const char* end = text.data() + text.size();
    // from_chars takes no sign or blank for an unsigned value and reports overflow as an error, so
    // 4294967296 is refused. It also stops quietly at the first non-digit; comparing stop with end
    // is what refuses "12x".
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int> parseWallShare(std::string_view text) {
    const auto value = parseSeed(text);
    // The length test limits leading zeros: "05" reads as 5, while "005" is refused although its
    // value is in range.
    if (!value || text.size() > 2 || *value > static_cast<std::uint32_t>(MostWallShare))
        return std::nullopt;
    return static_cast<int>(*value);
}

namespace {

// A row or column below GridSize in at most two digits, so "07" is 7 and "007" is nothing.
std::optional<int> parseIndex(std::string_view text) {
    const auto value = parseSeed(text);
    if (!value || *value >= static_cast<std::uint32_t>(GridSize) || text.size() > 2)
        return std::nullopt;
    return static_cast<int>(*value);
}

// "ROW:COL", each 0 to 49.
bool parsePlace(std::string_view text, Step& step) {
    // Splits at the first colon, so in "1:2:3" the column text is "2:3", which parseIndex refuses.
    // The step is written only once both numbers have been read.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return false;
    const auto row = parseIndex(text.substr(0, colon));
    const auto col = parseIndex(text.substr(colon + 1));
    if (!row || !col)
        return false;
    step.row = *row;
    step.col = *col;
    return true;
}

constexpr struct {
    std::string_view name;
    StepKind kind;
} Names[] = {
    {"create", StepKind::Create},    {"place", StepKind::Place},
    {"solve", StepKind::Solve},      {"perfect", StepKind::Perfect},
    {"empty", StepKind::EmptyField}, {"walls", StepKind::WallField},
    {"maze", StepKind::Maze},        {"wall", StepKind::Wall},
    {"floor", StepKind::Floor},      {"start", StepKind::Start},
    {"finish", StepKind::Finish},    {"joined", StepKind::PlaceJoined},
    {"clear", StepKind::ClearPath},  {"cost", StepKind::Cost},
    {"size", StepKind::Size},
};

// "ROW:COL:K", K a digit 1 to 9.
bool parseCost(std::string_view text, Step& step) {
    // The last colon splits off K, and exactly one character must follow it. For "3:4:7" the colon
    // is at 3 and the size is 5, leaving "3:4" as the place. For "3:4" the 4 passes as K, but the
    // remaining "3" has no colon and parsePlace refuses it.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon + 2 != text.size())
        return false;
    const char digit = text.back();
    if (digit < '0' + LeastWeight || digit > '0' + MostWeight)
        return false;
    step.cost = digit - '0';
    return parsePlace(text.substr(0, colon), step);
}

} // namespace

std::optional<Step> parseStep(std::string_view text) {
    const auto equals = text.find('=');
    // Without "=" the position is npos, and substr then gives the whole text as the name.
    const std::string_view name = text.substr(0, equals);
    Step step{};
    step.text = std::string(text);
    bool known = false;
    for (const auto& [word, kind] : Names)
        if (name == word) {
            step.kind = kind;
            known = true;
        }
    if (!known)
        return std::nullopt;
    // Kept apart from an empty value: "create" leaves the seed unset, while "create=" has a value
    // that parseSeed refuses.
    const bool valued = equals != std::string_view::npos;
    const std::string_view value = valued ? text.substr(equals + 1) : std::string_view();

    switch (step.kind) {
    case StepKind::Create:
    case StepKind::Perfect:
    case StepKind::Place:
    case StepKind::PlaceJoined:
        if (valued && !(step.seed = parseSeed(value)))
            return std::nullopt;
        return step;
    case StepKind::WallField: // walls=P: the wall share of the next create
        if (!valued)
            return step;
        // The table knows only the bare word, so the kind changes here once a value is present.
        // The share travels in step.cost, where runSteps picks it up.
        step.kind = StepKind::WallShare;
        if (const auto share = parseWallShare(value)) {
            step.cost = *share;
            return step;
        }
        return std::nullopt;
    case StepKind::Solve: // solving draws nothing, so it takes no seed
    case StepKind::EmptyField:
    case StepKind::ClearPath:
        if (valued)
            return std::nullopt;
        return step;
    case StepKind::Size:
        if (const auto size = valued ? parseMazeSize(value) : std::nullopt) {
            step.size = *size;
            return step;
        }
        return std::nullopt;
    case StepKind::WallShare:
        return std::nullopt; // written as walls=P
    case StepKind::Maze: {
        auto grid = mazeOfCode(value);
        if (!grid)
            return std::nullopt;
        // A code brings no marks, so start and finish stay empty. Copies of the step share this
        // one const maze.
        step.maze = std::make_shared<const MazeFile>(
            MazeFile{grid->grid, std::nullopt, std::nullopt, grid->weights});
        return step;
    }
    case StepKind::Cost:
        if (!valued || !parseCost(value, step))
            return std::nullopt;
        return step;
    case StepKind::Wall:
    case StepKind::Floor:
    case StepKind::Start:
    case StepKind::Finish:
        if (!valued || !parsePlace(value, step))
            return std::nullopt;
        return step;
    }
    return std::nullopt;
}

namespace {

// The "=" belongs to each word, so a bare "maze" or "size" gets no explanation from faultWords.
constexpr std::string_view MazeWord = "maze=";
constexpr std::string_view CostWord = "cost=";
constexpr std::string_view SizeWord = "size=";
constexpr std::string_view WallsWord = "walls=";

// A cost=ROW:COL:K whose place reads and whose K does not.
bool costOutOfRange(std::string_view text) {
    if (!text.starts_with(CostWord) || parseStep(text))
        return false;
    const std::string_view value = text.substr(CostWord.size());
    const auto colon = value.rfind(':');
    Step place{};
    // With the step already refused, a place that reads leaves only K to blame. "cost=3:4:12" gets
    // here with the place "3:4" and K "12"; "cost=3:4:" has nothing after its last colon and does
    // not count.
    return colon != std::string_view::npos && parsePlace(value.substr(0, colon), place) &&
           colon + 1 < value.size();
}

} // namespace

namespace {

// What stepFault says, in English or in German.
std::string faultWords(std::string_view text, bool german) {
    const auto say = [german](std::string english, std::string inGerman) {
        return german ? std::move(inGerman) : std::move(english);
    };
    if (costOutOfRange(text)) {
        const std::string cost(text.substr(text.rfind(':') + 1));
        return say("a cell costs 1 to 9, not " + cost, "ein Feld kostet 1 bis 9, nicht " + cost);
    }
    if (text.starts_with(SizeWord)) {
        const std::string_view size = text.substr(SizeWord.size());
        return german ? sizeFaultGerman(size) : sizeFault(size);
    }
    if (text.starts_with(WallsWord) && !parseStep(text)) {
        const std::string most = std::to_string(MostWallShare);
        const std::string share = printable(text.substr(WallsWord.size()));
        return say("a wall share is 0 to " + most + " percent, not " + share,
                   "ein Wandanteil ist 0 bis " + most + " Prozent, nicht " + share);
    }
    if (!text.starts_with(MazeWord))
        return {};
    const std::string_view code = text.substr(MazeWord.size());
    return german ? mazeCodeFaultGerman(code) : mazeCodeFault(code);
}

} // namespace

std::string stepFault(std::string_view text) {
    return faultWords(text, false);
}

std::string stepFaultGerman(std::string_view text) {
    return faultWords(text, true);
}

std::optional<RefusedStep> runSteps(Session& session, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        // Asked right before each step, not for the whole list up front, because the steps before
        // it have changed the session by then. Steps already run stay in effect when a later one
        // is refused.
        if (std::string needs = session.refusal(step.kind, step.row, step.col); !needs.empty())
            return RefusedStep{i, std::move(needs)};
        switch (step.kind) {
        case StepKind::Create:
            session.create(step.seed);
            break;
        case StepKind::Perfect:
            session.createPerfect(step.seed);
            break;
        case StepKind::Place:
            session.place(step.seed);
            break;
        case StepKind::PlaceJoined:
            session.placeJoined(step.seed);
            break;
        case StepKind::Solve:
            session.solve();
            break;
        case StepKind::ClearPath:
            session.clearPath();
            break;
        case StepKind::EmptyField:
            session.emptyField();
            break;
        case StepKind::WallField:
            session.wallField();
            break;
        case StepKind::Maze:
            // Dereferenced unchecked: whoever builds a Maze step must fill step.maze, as parseStep
            // does.
            session.loadMaze(step.maze->grid, step.maze->start, step.maze->finish,
                             step.maze->weights);
            break;
        case StepKind::Wall:
        case StepKind::Floor:
            session.setCell(step.row, step.col,
                            step.kind == StepKind::Wall ? cell::Wall : cell::Empty);
            break;
        case StepKind::Start:
            session.putStart(step.row, step.col);
            break;
        case StepKind::Finish:
            session.putFinish(step.row, step.col);
            break;
        case StepKind::Cost:
            session.setCost(step.row, step.col, step.cost);
            break;
        case StepKind::Size:
            session.setSize(step.size);
            break;
        case StepKind::WallShare:
            session.setWallShare(step.cost);
            break;
        }
    }
    return std::nullopt;
}

} // namespace maze
