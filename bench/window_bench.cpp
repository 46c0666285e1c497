// Speed of the window on Qt's offscreen platform: showing it (2500 labels and the first paint),
// and each button's click until the window has been repainted in full.

#include "window_support.h"

#include <maze/operations.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Seed pairs (generation, placement) of mazes with a path, so that solving never opens the
// message box, whose modal loop would be measured instead.
std::vector<std::uint32_t> solvableSeeds(int count) {
    std::vector<std::uint32_t> seeds;
    maze::LabState state;
    for (std::uint32_t seed = 1; static_cast<int>(seeds.size()) < 2 * count; seed += 2) {
        maze::LabState fresh;
        maze::CreateLab(fresh, seed);
        maze::CreateLab(state, seed); // as the window sees it after its first maze
        (void)maze::CreateStarFin(fresh, seed + 1);
        (void)maze::CreateStarFin(state, seed + 1);
        if (maze::WorkLab(fresh) == maze::SolveResult::Found &&
            maze::WorkLab(state) == maze::SolveResult::Found) {
            seeds.push_back(seed);
            seeds.push_back(seed + 1);
        }
    }
    return seeds;
}

// One click as the event loop handles it: the handler, a full synchronous repaint, and the
// events the click left behind.
void clickAndPaint(TLabyrinth& window, QPushButton* button) {
    button->click();
    window.repaint();
    QCoreApplication::processEvents();
}

void BM_FormShowAndFirstPaint(benchmark::State& s) {
    for (auto _ : s) {
        TLabyrinth window;
        window_support::showExposed(window);
        window.repaint();
        s.PauseTiming();
        window.close();
        s.ResumeTiming();
    }
}
// Fixed counts: the untimed set-up of each iteration costs more than the timed part, and
// Google Benchmark would otherwise run it for a long time to gather enough timed time.
BENCHMARK(BM_FormShowAndFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(30);

// Walks the window through create, place and solve; only the wanted step is timed.
void clickBenchmark(benchmark::State& s, int timedStep) {
    TLabyrinth window(window_support::seedList(solvableSeeds(16)));
    window_support::showExposed(window);
    window.repaint();
    QPushButton* steps[] = {window.createLabButton(), window.createStarFinButton(),
                            window.workLabButton()};
    for (auto _ : s) {
        for (int step = 0; step < 3; ++step) {
            if (step != timedStep) {
                s.PauseTiming();
                clickAndPaint(window, steps[step]);
                s.ResumeTiming();
            } else {
                clickAndPaint(window, steps[step]);
            }
        }
    }
}

void BM_ClickCreateLab(benchmark::State& s) {
    clickBenchmark(s, 0);
}
void BM_ClickCreateStarFin(benchmark::State& s) {
    clickBenchmark(s, 1);
}
void BM_ClickWorkLab(benchmark::State& s) {
    clickBenchmark(s, 2);
}
BENCHMARK(BM_ClickCreateLab)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_ClickCreateStarFin)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_ClickWorkLab)->Unit(benchmark::kMillisecond)->Iterations(300);

// For comparison: a new maze shown by giving every label its text and size anew, each label
// repainting on its own.
void BM_NaiveRefreshOfEveryLabel(benchmark::State& s) {
    TLabyrinth window(window_support::seedList(solvableSeeds(16)));
    window_support::showExposed(window);
    window.repaint();
    maze::LabState state;
    std::uint32_t seed = 1;
    for (auto _ : s) {
        maze::CreateLab(state, seed++);
        for (int k = 0; k < maze::CellCount; ++k) {
            QLabel* label = window.labCell(k);
            label->setText(QString::fromStdString(state.LabGrid.text(k / 50, k % 50)));
            label->adjustSize();
        }
        window.repaint();
    }
}
BENCHMARK(BM_NaiveRefreshOfEveryLabel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
