#pragma once

#include "operations.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maze {

enum class StepKind { Create, Place, Solve };

// Where a maze stands between steps, which is what the window's buttons follow: nothing yet, a
// new maze without marks, or a maze with its marks (solved or not).
enum class Phase { Empty, Generated, Marked };

// The order of steps, as the window enforces it with its buttons: a maze first, marks once on
// each new maze, solving on marks (again as often as wanted). refusal() says what a step that
// may not come now still needs, as the words after "needs " ("a maze: put 'create' before
// it"); it is empty where the step may come.
std::string_view refusal(Phase phase, StepKind step);
Phase phaseAfter(Phase phase, StepKind step);

// A solve's outcome in words: "path found: 66 cells" or "no path: the finish cannot be reached".
std::string describe(const SolveOutcome& outcome);

// One maze worked on step by step, as in the window: the maze state, the steps' order, the
// seeds they used and the outcome of each solve. A step the order does not allow changes
// nothing (the buttons never offer one; check refusal() first).
class Session {
  public:
    using SeedSource = std::function<std::uint32_t()>;

    // Steps without a seed of their own read `source` each, the tick counter by default.
    explicit Session(SeedSource source = {});
    // Steps without a seed of their own: the first takes `first` (the tick counter without
    // one), each later one the seed of the step before it + 1, so that no two draw alike.
    static Session countingOn(std::optional<std::uint32_t> first = std::nullopt);

    Phase phase() const { return phase_; }
    std::string_view refusal(StepKind step) const { return maze::refusal(phase_, step); }
    bool allows(StepKind step) const { return refusal(step).empty(); }

    // Each returns the seed it used.
    std::uint32_t create(std::optional<std::uint32_t> seed = std::nullopt);
    std::uint32_t place(std::optional<std::uint32_t> seed = std::nullopt);
    // Given a record, the solver notes each front and the path there.
    SolveOutcome solve(WaveRecord* record = nullptr);

    const LabState& state() const { return state_; }
    // The steps so far as labyrinth-cli run takes them, every seed written out
    // ("create=5 place=6 solve"): they make the same maze again.
    const std::string& stepsLine() const { return stepsLine_; }
    const std::vector<std::uint32_t>& seeds() const { return seeds_; }
    const std::vector<SolveOutcome>& solves() const { return solves_; }
    // The outcome of the last solve of the maze shown now, if it was solved.
    std::optional<SolveOutcome> lastSolve() const { return solvedNow_; }

  private:
    std::uint32_t seedFor(std::optional<std::uint32_t> seed);
    void note(std::string_view step);

    LabState state_;
    Phase phase_ = Phase::Empty;
    SeedSource source_;
    bool countOn_ = false;
    std::optional<std::uint32_t> first_;
    bool unseededYet_ = false;
    std::vector<std::uint32_t> seeds_;
    std::string stepsLine_;
    std::vector<SolveOutcome> solves_;
    std::optional<SolveOutcome> solvedNow_;
};

} // namespace maze
