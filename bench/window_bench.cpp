// Speed of the window on Qt's offscreen platform: showing it (2500 labels and the first paint),
// and each button's click until what it changed has been painted.

#include "label_reference.h"
#include "window_support.h"

#include <LabField.h>
#include <compare_window.h>
#include <lesson_field.h>
#include <lesson_window.h>
#include <maze/maze_file.h>
#include <maze/operations.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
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

// One click as the event loop handles it: the handler, then the events it left behind, the
// repaint of what changed among them.
void clickAndPaint(QPushButton* button) {
    button->click();
    QCoreApplication::processEvents();
}

// The seeds of a long path's maze (158 cells, fronts of up to a few dozen cells).
const std::vector<std::uint32_t> LongPath{1799, 1800};

// The window shown, its maze made, marked and solved by clicks.
void showSolved(TLabyrinth& window) {
    window_support::showExposed(window);
    for (QPushButton* step :
         {window.createLabButton(), window.createStarFinButton(), window.workLabButton()})
        clickAndPaint(step);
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
                clickAndPaint(steps[step]);
                s.ResumeTiming();
            } else {
                clickAndPaint(steps[step]);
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

// One step of the wave view on a long path's maze (158 cells, fronts of up to a few dozen
// cells): the next front shown and what changed painted.
void BM_WaveFrontStep(benchmark::State& s) {
    TLabyrinth window(window_support::seedList(LongPath));
    showSolved(window);
    window.setWaveShown(true);
    QCoreApplication::processEvents();
    const int last = window.labField()->wave()->frontCount();
    int front = 0;
    for (auto _ : s) {
        if (++front > last) {
            s.PauseTiming();
            front = 1;
            window.showWaveFront(0);
            QCoreApplication::processEvents();
            s.ResumeTiming();
        }
        window.showWaveFront(front);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_WaveFrontStep)->Unit(benchmark::kMillisecond);

// One step of the lesson window at 1920 × 1080 with the numbers in 20-pixel cells, on the long
// path's maze: the next step shown and painted, over the whole lesson.
void BM_LessonStep(benchmark::State& s) {
    TLabyrinth window(window_support::seedList(LongPath));
    showSolved(window);
    LessonWindow* lesson = window.openLesson();
    lesson->showNormal(); // it opens filling the screen, which offscreen is small
    lesson->resize(1920, 1080);
    QCoreApplication::processEvents();
    if (!lesson->field()->numbersShown())
        s.SkipWithError("no numbers at 1920 x 1080");
    int k = 0;
    for (auto _ : s) {
        if (++k > lesson->lesson().last()) {
            s.PauseTiming();
            k = 1;
            lesson->stepTo(0);
            QCoreApplication::processEvents();
            s.ResumeTiming();
        }
        lesson->stepTo(k);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LessonStep)->Unit(benchmark::kMillisecond);

// One step of "Vergleichen…" at 1920 × 1080 on the long path's maze, Lee beside A* (and, with
// four fields, the queue and the wave from both ends): the next step of every field shown and
// painted, over all their steps.
void BM_CompareStep(benchmark::State& s) {
    TLabyrinth window(window_support::seedList(LongPath));
    showSolved(window);
    CompareWindow* view = window.openComparison();
    while (view->sides() < s.range(0))
        view->addSide();
    view->resize(1920, 1080);
    QCoreApplication::processEvents();
    for (auto _ : s) {
        if (!view->player().canGoForward()) {
            s.PauseTiming();
            view->press(maze::Player::Key::Home);
            QCoreApplication::processEvents();
            s.ResumeTiming();
        }
        view->press(maze::Player::Key::Right);
        view->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_CompareStep)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// One edit in edit mode with the wave view open, on the long path's maze: a wall put on the
// path's first cell and taken away again, each solved again at once, the new wave shown at its
// last front and painted.
void BM_EditWithLiveSolve(benchmark::State& s) {
    TLabyrinth window(window_support::seedList(LongPath));
    showSolved(window);
    window.setEditing(true);
    window.setWaveShown(true);
    QCoreApplication::processEvents();
    int row = -1, col = -1;
    window.labState().LabGrid.forEachCell([&](int r, int c, maze::CellCode code) {
        if (code == maze::cell::Path && row < 0)
            row = r, col = c;
    });
    for (auto _ : s) {
        window.toggleCell(row, col);
        QCoreApplication::processEvents();
    }
    if (!window.waveShown())
        s.SkipWithError("the wave view ended");
}
BENCHMARK(BM_EditWithLiveSolve)->Unit(benchmark::kMillisecond);

// A fast stroke across the field with the wave view open: pressed on a floor cell of row 20,
// seen next at the row's other end (every cell between painted), solved again at once and
// painted; the pointer's one move is what a stroke costs (goal: at most 16 ms a move). Undone
// between the rounds, untimed.
void BM_StrokeAcrossWithLiveSolve(benchmark::State& s) {
    TLabyrinth window(window_support::seedList(LongPath));
    showSolved(window);
    window.setEditing(true);
    window.setWaveShown(true);
    QCoreApplication::processEvents();
    const LabField* field = window.labField();
    int first = 1;
    while (first < 48 && window.labState().LabGrid.at(20, first) != maze::cell::Empty)
        ++first;
    const QPoint from = field->cellSlot(20, first).center() + field->pos();
    const QPoint to = field->cellSlot(20, 48).center() + field->pos();
    for (auto _ : s) {
        s.PauseTiming();
        QMouseEvent press(QEvent::MouseButtonPress, from, window.mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
        QCoreApplication::processEvents();
        s.ResumeTiming();
        QMouseEvent move(QEvent::MouseMove, to, window.mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        window.repaint();
        s.PauseTiming();
        QMouseEvent release(QEvent::MouseButtonRelease, to, window.mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &release);
        window.undoEdit();
        QCoreApplication::processEvents();
        s.ResumeTiming();
    }
    if (!window.waveShown())
        s.SkipWithError("the wave view ended");
}
BENCHMARK(BM_StrokeAcrossWithLiveSolve)->Unit(benchmark::kMillisecond);

// A rectangle drawn with the wide brush, the wave view open: each move takes the rectangle shown
// back, paints the new one (corner 5:5 to 44:44, about 450 cells), solves again and paints; the
// pointer's one move is what the tool costs (goal: at most 16 ms a move).
void BM_RectangleFollowsThePointer(benchmark::State& s) {
    TLabyrinth window(window_support::seedList(LongPath));
    showSolved(window);
    window.setEditing(true);
    window.setDrawingTool(maze::DrawingTool::Rectangle);
    window.setBrush(maze::WideBrush);
    window.setWaveShown(true);
    QCoreApplication::processEvents();
    const LabField* field = window.labField();
    const auto at = [field](int row, int col) {
        return field->cellSlot(row, col).center() + field->pos();
    };
    const maze::CellCode first = window.labState().LabGrid.at(5, 5);
    if (first == maze::cell::Start || first == maze::cell::Finish)
        s.SkipWithError("a mark at 5:5 would be carried, not drawn from");
    QMouseEvent press(QEvent::MouseButtonPress, at(5, 5), window.mapToGlobal(at(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    bool far = false;
    for (auto _ : s) {
        const QPoint to = far ? at(44, 44) : at(40, 40);
        far = !far;
        QMouseEvent move(QEvent::MouseMove, to, window.mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        window.repaint();
    }
    if (!window.waveShown())
        s.SkipWithError("the wave view ended");
    QMouseEvent release(QEvent::MouseButtonRelease, at(5, 5), window.mapToGlobal(at(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &release);
}
BENCHMARK(BM_RectangleFollowsThePointer)->Unit(benchmark::kMillisecond);

// Opening a maze file: read, checked, shown and painted. Two files in turn, so that each open
// changes the picture and the repaint is of a new maze (goal: at most 20 ms).
void BM_OpenMazeFile(benchmark::State& s) {
    QTemporaryDir folder;
    QStringList paths;
    for (const std::uint32_t seed : {1799u, 1801u}) {
        maze::LabState state;
        maze::CreateLab(state, seed);
        paths << folder.filePath(QStringLiteral("bench-%1.labyrinth").arg(seed));
        QFile file(paths.back());
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(maze::writeMazeFile(state.LabGrid)));
    }
    TLabyrinth window;
    window_support::showExposed(window);
    int next = 0;
    for (auto _ : s) {
        if (!window.openMazeFile(paths[next]).isEmpty())
            s.SkipWithError("the file did not open");
        window.repaint(); // painted now, not at the next turn of the event loop
        next = 1 - next;
    }
}
BENCHMARK(BM_OpenMazeFile)->Unit(benchmark::kMillisecond);

// For comparison, the whole field painted again after a new maze.
void BM_RepaintWholeMaze(benchmark::State& s) {
    TLabyrinth window(window_support::seedList(solvableSeeds(1)));
    window_support::showExposed(window);
    window.createLabButton()->click();
    QCoreApplication::processEvents();
    for (auto _ : s)
        window.repaint();
}
BENCHMARK(BM_RepaintWholeMaze)->Unit(benchmark::kMillisecond);

// For comparison: the same new maze shown on 2500 QLabel widgets, the text of each label that
// changes set and its size adjusted, and what changed repainted.
void BM_NewMazeOnQLabels(benchmark::State& s) {
    QWidget window;
    window.resize(514, 594);
    label_reference::PlainLabelPicture plain(window);
    plain.show();
    QCoreApplication::processEvents();
    maze::LabState state;
    std::uint32_t seed = 1;
    QStringList texts(maze::CellCount);
    for (auto _ : s) {
        maze::CreateLab(state, seed++);
        for (int k = 0; k < maze::CellCount; ++k)
            texts[k] = QString::fromStdString(state.LabGrid.text(k / 50, k % 50));
        plain.showTexts(texts);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_NewMazeOnQLabels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
