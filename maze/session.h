#pragma once

#include "operations.h"
#include "timeline.h"
#include "wave_view.h"

#include <cstdint>
#include <functional>
#include <memory>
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
    // Where solves keep their wave (as the window, the page and --svg --wave need it), each
    // solve notes its fronts and its path, and the session holds them with the solve's timeline
    // until the next step: wave() and timeline(). A session that only counts (stats) keeps none.
    void keepWaves(bool keep = true) { keepWaves_ = keep; }
    SolveOutcome solve();

    const LabState& state() const { return state_; }
    // The steps so far as labyrinth-cli run takes them, every seed written out
    // ("create=5 place=6 solve"): they make the same maze again.
    const std::string& stepsLine() const { return stepsLine_; }
    const std::vector<std::uint32_t>& seeds() const { return seeds_; }
    const std::vector<SolveOutcome>& solves() const { return solves_; }
    // The wave of the last solve of the maze shown now, and everything that solve did step by
    // step: null before a solve, after a step that changes the maze or its marks, or where
    // waves are not kept. Shared, so that a view showing them keeps them while it is open.
    const std::shared_ptr<const WaveView>& wave() const { return wave_; }
    const std::shared_ptr<const Timeline>& timeline() const { return timeline_; }

  private:
    std::uint32_t seedFor(std::optional<std::uint32_t> seed);
    void note(std::string_view step);
    void forgetWave();

    LabState state_;
    Phase phase_ = Phase::Empty;
    SeedSource source_;
    bool countOn_ = false;
    std::optional<std::uint32_t> first_;
    bool unseededYet_ = false;
    std::vector<std::uint32_t> seeds_;
    std::string stepsLine_;
    std::vector<SolveOutcome> solves_;
    bool keepWaves_ = false;
    std::shared_ptr<const WaveView> wave_;
    std::shared_ptr<const Timeline> timeline_;
};

} // namespace maze
