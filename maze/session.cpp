#include "session.h"

#include "tick_count.h"

namespace maze {

std::string_view refusal(Phase phase, StepKind step) {
    switch (step) {
    case StepKind::Create:
        return {};
    case StepKind::Place:
        if (phase == Phase::Empty)
            return "a maze: put 'create' before it";
        if (phase == Phase::Marked)
            return "a new maze: put 'create' before it";
        return {};
    case StepKind::Solve:
        if (phase == Phase::Empty)
            return "a maze and marks: put 'create' and 'place' before it";
        if (phase == Phase::Generated)
            return "marks: put 'place' after the last 'create'";
        return {};
    }
    return {};
}

Phase phaseAfter(Phase phase, StepKind step) {
    if (!refusal(phase, step).empty())
        return phase;
    switch (step) {
    case StepKind::Create:
        return Phase::Generated;
    case StepKind::Place:
        return Phase::Marked;
    case StepKind::Solve:
        return phase;
    }
    return phase;
}

std::string describe(const SolveOutcome& outcome) {
    if (outcome.result == SolveResult::NoSolution)
        return "no path: the finish cannot be reached";
    return "path found: " + std::to_string(outcome.pathCells) +
           (outcome.pathCells == 1 ? " cell" : " cells");
}

Session::Session(SeedSource source) : source_(source ? std::move(source) : SeedSource(TickCount)) {}

Session Session::countingOn(std::optional<std::uint32_t> first) {
    Session session;
    session.countOn_ = true;
    session.first_ = first;
    return session;
}

// The tick counter stands still within a millisecond: where steps come faster than that (a
// command line), each counts on from the one before instead of reading it again.
std::uint32_t Session::seedFor(std::optional<std::uint32_t> seed) {
    if (seed)
        return *seed;
    if (!countOn_)
        return source_();
    const bool first = !unseededYet_;
    unseededYet_ = true;
    if (first)
        return first_ ? *first_ : source_();
    return seeds_.back() + 1;
}

std::uint32_t Session::create(std::optional<std::uint32_t> seed) {
    const std::uint32_t used = seedFor(seed);
    CreateLab(state_, used);
    seeds_.push_back(used);
    note("create=" + std::to_string(used));
    phase_ = phaseAfter(phase_, StepKind::Create);
    forgetWave();
    return used;
}

std::uint32_t Session::place(std::optional<std::uint32_t> seed) {
    if (!allows(StepKind::Place))
        return 0;
    const std::uint32_t used = seedFor(seed);
    // A generated grid always has far more than the two floor cells placement needs.
    (void)CreateStarFin(state_, used);
    seeds_.push_back(used);
    note("place=" + std::to_string(used));
    phase_ = phaseAfter(phase_, StepKind::Place);
    forgetWave();
    return used;
}

SolveOutcome Session::solve() {
    if (!allows(StepKind::Solve))
        return {SolveResult::NoSolution, 0};
    SolveOutcome outcome{};
    if (keepWaves_) {
        WaveRecord record;
        outcome = Solve(state_, &record);
        wave_ = std::make_shared<const WaveView>(std::move(record), outcome);
        timeline_ = std::make_shared<const Timeline>(state_, *wave_);
    } else {
        outcome = Solve(state_);
    }
    solves_.push_back(outcome);
    note("solve");
    return outcome;
}

void Session::forgetWave() {
    wave_.reset();
    timeline_.reset();
}

void Session::note(std::string_view step) {
    if (!stepsLine_.empty())
        stepsLine_ += ' ';
    stepsLine_ += step;
}

} // namespace maze
