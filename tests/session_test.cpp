// One maze worked on step by step: the order of steps, the seeds, and what the session reports,
// against the maze operations run by hand on the same seeds.

#include <maze/session.h>

#include <gtest/gtest.h>

namespace {

using maze::Phase;
using maze::StepKind;

TEST(StepOrder, AMazeFirstMarksOnceOnEachNewMazeSolvingOnMarks) {
    const struct {
        Phase phase;
        StepKind step;
        std::string_view refusal;
        Phase after;
    } cases[] = {
        {Phase::Empty, StepKind::Create, "", Phase::Generated},
        {Phase::Empty, StepKind::Place, "a maze: put 'create' before it", Phase::Empty},
        {Phase::Empty, StepKind::Solve, "a maze and marks: put 'create' and 'place' before it",
         Phase::Empty},
        {Phase::Generated, StepKind::Create, "", Phase::Generated},
        {Phase::Generated, StepKind::Place, "", Phase::Marked},
        {Phase::Generated, StepKind::Solve, "marks: put 'place' after the last 'create'",
         Phase::Generated},
        {Phase::Marked, StepKind::Create, "", Phase::Generated},
        {Phase::Marked, StepKind::Place, "a new maze: put 'create' before it", Phase::Marked},
        {Phase::Marked, StepKind::Solve, "", Phase::Marked},
        // Joined marks are marks too, once on each new maze; clearing a solve keeps them.
        {Phase::Empty, StepKind::PlaceJoined, "a maze: put 'create' before it", Phase::Empty},
        {Phase::Generated, StepKind::PlaceJoined, "", Phase::Marked},
        {Phase::Marked, StepKind::PlaceJoined, "a new maze: put 'create' before it", Phase::Marked},
        {Phase::Empty, StepKind::ClearPath, "a maze: put 'create' before it", Phase::Empty},
        {Phase::Generated, StepKind::ClearPath, "", Phase::Generated},
        {Phase::Marked, StepKind::ClearPath, "", Phase::Marked},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maze::refusal(c.phase, c.step), c.refusal)
            << static_cast<int>(c.phase) << " " << static_cast<int>(c.step);
        EXPECT_EQ(maze::phaseAfter(c.phase, c.step), c.after)
            << static_cast<int>(c.phase) << " " << static_cast<int>(c.step);
    }
}

TEST(Session, DescribesASolveInWords) {
    using maze::SolveResult;
    EXPECT_EQ(maze::describe({SolveResult::Found, 66}), "path found: 66 cells");
    EXPECT_EQ(maze::describe({SolveResult::Found, 1}), "path found: 1 cell");
    EXPECT_EQ(maze::describe({SolveResult::Found, 0}), "path found: 0 cells");
    EXPECT_EQ(maze::describe({SolveResult::NoSolution, 0}),
              "no path: the finish cannot be reached");
}

TEST(Session, RunsTheOperationsOnItsMazeAndReportsEachSolve) {
    for (const auto& [create, place] : {std::pair{1u, 2u}, {5u, 6u}}) {
        maze::Session session([] { return 0u; });
        session.create(create);
        session.place(place);
        const maze::SolveOutcome outcome = session.solve();

        maze::LabState byHand;
        maze::CreateLab(byHand, create);
        ASSERT_TRUE(maze::CreateStarFin(byHand, place));
        EXPECT_EQ(maze::Solve(byHand), outcome);
        EXPECT_EQ(session.state(), byHand);
        EXPECT_EQ(session.phase(), Phase::Marked);
        EXPECT_EQ(session.wave(), nullptr); // waves not kept: nothing held
        EXPECT_EQ(session.timeline(), nullptr);
        EXPECT_EQ(session.seeds(), (std::vector<std::uint32_t>{create, place}));
        EXPECT_EQ(session.solves(), std::vector<maze::SolveOutcome>{outcome});
        EXPECT_EQ(maze::describe(outcome),
                  outcome.result == maze::SolveResult::Found
                      ? "path found: " + std::to_string(outcome.pathCells) +
                            (outcome.pathCells == 1 ? " cell" : " cells")
                      : std::string("no path: the finish cannot be reached"));

        // A new maze has not been solved, and a step out of order changes nothing.
        session.create(create + 10);
        const maze::LabState fresh = session.state();
        EXPECT_EQ(session.solve().result, maze::SolveResult::NoSolution);
        EXPECT_EQ(session.state(), fresh);
        EXPECT_EQ(session.solves().size(), 1u);
        EXPECT_EQ(session.seeds().size(), 3u);
    }
}

TEST(Session, StepsWithoutASeedReadTheSourceOrCountOn) {
    std::uint32_t ticks = 100;
    maze::Session window([&] { return ticks += 7; });
    window.create();
    window.place();
    window.create(3);
    window.place();
    EXPECT_EQ(window.seeds(), (std::vector<std::uint32_t>{107, 114, 3, 121}));

    maze::Session seeded = maze::Session::countingOn(4294967294u);
    seeded.create();
    seeded.place();
    seeded.solve();
    seeded.create();
    EXPECT_EQ(seeded.seeds(), (std::vector<std::uint32_t>{4294967294u, 4294967295u, 0u}));
    // The steps written out make the same maze again.
    EXPECT_EQ(seeded.stepsLine(), "create=4294967294 place=4294967295 solve create=0");

    // Counting on from a given seed too: the seed of the step before + 1.
    maze::Session mixed = maze::Session::countingOn(50);
    mixed.create(9);
    mixed.place();
    mixed.create(20);
    mixed.place();
    EXPECT_EQ(mixed.seeds(), (std::vector<std::uint32_t>{9, 50, 20, 21}));
}

} // namespace

namespace {

// The one owner of the wave shown: the session holds the last solve's wave and timeline for the
// maze shown, and lets go of them with the next step that changes the maze or its marks.
TEST(Session, HoldsTheWaveAndTimelineOfTheLastSolveOfTheMazeShown) {
    maze::Session session = maze::Session::countingOn(5);
    session.keepWaves();
    session.create();
    EXPECT_EQ(session.wave(), nullptr);
    session.place();
    EXPECT_EQ(session.wave(), nullptr);
    const maze::SolveOutcome outcome = session.solve();
    ASSERT_NE(session.wave(), nullptr);
    ASSERT_NE(session.timeline(), nullptr);
    EXPECT_EQ(session.wave()->found(), outcome.result == maze::SolveResult::Found);
    EXPECT_EQ(session.wave()->pathCells(), outcome.pathCells);
    EXPECT_EQ(session.timeline()->events().back().rule, maze::Rule::Outcome);
    EXPECT_EQ(session.timeline()->events().back().pathCells, outcome.pathCells);

    // The same maze, solved on its own with a record, has the same wave.
    maze::LabState byHand;
    maze::CreateLab(byHand, 5);
    ASSERT_TRUE(maze::CreateStarFin(byHand, 6));
    maze::WaveRecord record;
    maze::Solve(byHand, &record);
    ASSERT_EQ(session.wave()->frontCount(), record.frontCount());
    const maze::WaveView alone(record, outcome);
    for (int k = 0; k < maze::CellCount; ++k)
        ASSERT_EQ(session.wave()->number(k), alone.number(k)) << k;

    // Solving again makes a new one; a view that still shows the old one keeps it.
    const std::shared_ptr<const maze::WaveView> shown = session.wave();
    session.solve();
    EXPECT_NE(session.wave(), shown);
    EXPECT_EQ(shown->frontCount(), record.frontCount());
    session.create();
    EXPECT_EQ(session.wave(), nullptr);
    EXPECT_EQ(session.timeline(), nullptr);
}

} // namespace
