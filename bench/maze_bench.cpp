// Speed of the maze operations, one by one and as a full cycle, beside a plain transcription of
// the rules (text cells, full scans) and the random generator alone.

#include <maze/lab_random.h>
#include <maze/measures.h>
#include <maze/operations.h>
#include <maze/path_count.h>
#include <maze/perfect_maze.h>
#include <maze/practice.h>
#include <maze/relatives.h>
#include <maze/rules/text_maze.h>
#include <maze/session.h>

#include <benchmark/benchmark.h>
#include <picture/worksheet.h>

#include <optional>
#include <random>
#include <vector>

namespace {

// A state whose ring was closed by an earlier generation, as in every cycle after the first.
maze::LabState closedRing() {
    maze::LabState state;
    maze::closeRing(state.LabGrid);
    return state;
}

// Seeds of mazes the solver finds a path in, so that WorkLab runs its trace too.
std::vector<maze::LabState> solvableMazes(int count) {
    std::vector<maze::LabState> mazes;
    maze::LabState state = closedRing();
    for (std::uint32_t seed = 1; static_cast<int>(mazes.size()) < count; seed += 2) {
        maze::CreateLab(state, seed);
        (void)maze::CreateStarFin(state, seed + 1);
        maze::LabState marked = state;
        if (maze::WorkLab(state) == maze::SolveResult::Found)
            mazes.push_back(marked);
    }
    return mazes;
}

void BM_Cycle(benchmark::State& s) {
    maze::LabState state = closedRing();
    std::uint32_t seed = 1;
    for (auto _ : s) {
        maze::CreateLab(state, seed);
        (void)maze::CreateStarFin(state, seed + 1);
        benchmark::DoNotOptimize(maze::WorkLab(state));
        seed += 2;
    }
}
BENCHMARK(BM_Cycle);

// The same cycle on a W × H maze (the argument gives both sides) at 39 % walls: what a class's
// smaller mazes cost, next to the 50 × 50 one above.
void BM_SizedCycle(benchmark::State& s) {
    const int side = static_cast<int>(s.range(0));
    maze::LabState state{maze::MazeGrid({side, side})};
    maze::closeRing(state.LabGrid);
    std::uint32_t seed = 1;
    for (auto _ : s) {
        maze::CreateLab(state, seed, maze::DefaultWallShare);
        if (maze::PlaceableCells(state, 2) == 2) {
            (void)maze::CreateStarFin(state, seed + 1);
            benchmark::DoNotOptimize(maze::WorkLab(state));
        }
        seed += 2;
    }
    s.counters["cells"] = side * side;
}
BENCHMARK(BM_SizedCycle)->Arg(8)->Arg(20)->Arg(30);

// The shortest paths of a solvable maze counted, and all of its measures taken (a solve with its
// record, the dead ends, the count), for labyrinth-cli find.
void BM_CountShortestPaths(benchmark::State& s) {
    const std::vector<maze::LabState> mazes = solvableMazes(64);
    std::size_t i = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(maze::countShortestPaths(mazes[i++ % mazes.size()]));
}
BENCHMARK(BM_CountShortestPaths);

void BM_Measure(benchmark::State& s) {
    const std::vector<maze::LabState> mazes = solvableMazes(64);
    std::size_t i = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(maze::measure(mazes[i++ % mazes.size()]));
}
BENCHMARK(BM_Measure);

void BM_DeadEnds(benchmark::State& s) {
    const std::vector<maze::LabState> mazes = solvableMazes(64);
    std::size_t i = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(maze::countDeadEnds(mazes[i++ % mazes.size()].LabGrid));
}
BENCHMARK(BM_DeadEnds);

// The cells of every shortest path, as "Alle kürzesten Wege" shows them.
void BM_ShortestPathCells(benchmark::State& s) {
    const std::vector<maze::LabState> mazes = solvableMazes(64);
    std::size_t i = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(maze::shortestPathCells(mazes[i++ % mazes.size()]));
}
BENCHMARK(BM_ShortestPathCells);

// Practice: a learner's whole front picked and checked ("Prüfen"), front after front, then
// the board shown again; per front.
void BM_PracticeCheck(benchmark::State& s) {
    maze::Session session = maze::Session::countingOn(5);
    session.keepWaves();
    session.create();
    session.place();
    session.solve();
    const maze::Lesson lesson = *maze::lessonOf(session);
    std::optional<maze::Practice> practice;
    for (auto _ : s) {
        if (!practice || practice->stage() != maze::Practice::Stage::Front)
            practice.emplace(lesson);
        for (const auto k : lesson.wave().front(practice->asked()))
            practice->toggle(k);
        benchmark::DoNotOptimize(practice->check());
        benchmark::DoNotOptimize(practice->board());
    }
}
BENCHMARK(BM_PracticeCheck);

// A worksheet's two pages laid out (the PDF writer and the printer only draw them).
void BM_WorksheetLayout(benchmark::State& s) {
    maze::Session session = maze::Session::countingOn(5);
    session.keepWaves();
    session.create();
    session.place();
    session.solve();
    const picture::SheetMaze sheet = picture::sheetMaze(session);
    for (auto _ : s)
        benchmark::DoNotOptimize(picture::worksheet({sheet}, {}));
}
BENCHMARK(BM_WorksheetLayout);

void BM_SolveWithRecord(benchmark::State& s) {
    const std::vector<maze::LabState> mazes = solvableMazes(64);
    std::size_t i = 0;
    maze::WaveRecord record;
    for (auto _ : s) {
        maze::LabState state = mazes[i++ % mazes.size()];
        record.clear();
        benchmark::DoNotOptimize(maze::Solve(state, &record));
    }
}
BENCHMARK(BM_SolveWithRecord);

void BM_CreateLab(benchmark::State& s) {
    maze::LabState state = closedRing();
    std::uint32_t seed = 1;
    for (auto _ : s) {
        maze::CreateLab(state, seed++);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CreateLab);

// A perfect maze (the step perfect), beside the random fill above; goal: at most 1 ms.
void BM_CreatePerfectLab(benchmark::State& s) {
    maze::LabState state;
    std::uint32_t seed = 1;
    for (auto _ : s) {
        maze::CreatePerfectLab(state, seed++);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_CreatePerfectLab);

void BM_CreateStarFin(benchmark::State& s) {
    maze::LabState state = closedRing();
    maze::CreateLab(state, 0);
    std::uint32_t seed = 1;
    for (auto _ : s) {
        benchmark::DoNotOptimize(maze::CreateStarFin(state, seed++));
    }
}
BENCHMARK(BM_CreateStarFin);

// Joined marks on mazes whose own marks are often apart: the regions found, the draws skipping
// the cells no way joins.
void BM_CreateStarFinJoined(benchmark::State& s) {
    maze::LabState state = closedRing();
    maze::CreateLab(state, 0);
    std::uint32_t seed = 1;
    for (auto _ : s) {
        benchmark::DoNotOptimize(maze::CreateStarFinJoined(state, seed++));
    }
}
BENCHMARK(BM_CreateStarFinJoined);

// Lee's relatives, all seven on one maze (create=5 place=6), as labyrinth-cli compare runs them.
void BM_AllSevenRelatives(benchmark::State& s) {
    maze::LabState state;
    maze::CreateLab(state, 5);
    maze::CreateStarFin(state, 6);
    const maze::CellWeights even = maze::evenWeights();
    for (auto _ : s)
        benchmark::DoNotOptimize(maze::compare(maze::Algorithms, state, even));
}
BENCHMARK(BM_AllSevenRelatives);

void BM_WorkLabSolvable(benchmark::State& s) {
    const std::vector<maze::LabState> mazes = solvableMazes(64);
    std::vector<maze::LabState> work = mazes;
    std::size_t i = 0;
    for (auto _ : s) {
        benchmark::DoNotOptimize(maze::WorkLab(work[i]));
        i = (i + 1) % work.size();
    }
}
BENCHMARK(BM_WorkLabSolvable);

void BM_PlainRulesCycle(benchmark::State& s) {
    maze::rules::Maze maze;
    maze::rules::CreateLab(maze, 0);
    std::uint32_t seed = 1;
    for (auto _ : s) {
        maze::rules::CreateLab(maze, seed);
        maze::rules::CreateStarFin(maze, seed + 1);
        benchmark::DoNotOptimize(maze::rules::WorkLab(maze));
        seed += 2;
    }
}
BENCHMARK(BM_PlainRulesCycle);

void BM_StdMt19937Seeding(benchmark::State& s) {
    std::uint32_t seed = 1;
    for (auto _ : s) {
        std::mt19937 engine(seed++);
        benchmark::DoNotOptimize(engine);
    }
}
BENCHMARK(BM_StdMt19937Seeding);

void BM_StdMt19937Draw(benchmark::State& s) {
    std::mt19937 engine(1);
    for (auto _ : s)
        benchmark::DoNotOptimize(engine());
}
BENCHMARK(BM_StdMt19937Draw);

void BM_LabRandomSeedAnd2304Draws(benchmark::State& s) {
    std::uint32_t seed = 1;
    for (auto _ : s) {
        maze::LabRandom random(seed++);
        std::uint32_t sum = 0;
        for (int i = 0; i < 2304; ++i)
            sum += random.Random(500);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LabRandomSeedAnd2304Draws);

} // namespace

BENCHMARK_MAIN();
