// The window's picture beside the same maze on plain QLabels, on whatever platform it runs on
// (X11, or Windows under Wine): create, place and solve for one maze with a path, and after each
// step the window's field, rendered and as grabbed from the screen, must equal the QLabels'
// pixel for pixel. Prints one line per step; exits 0 when all match.
// Usage: picture-compare [FIRST_SEED]

#include "label_reference.h"
#include "window_support.h"

#include <maze/operations.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include <cstdio>
#include <string>

namespace {

// The first seed pair from `from` on whose maze, generated on a fresh grid, a path is found.
std::uint32_t solvableFrom(std::uint32_t from) {
    for (std::uint32_t seed = from;; seed += 2) {
        maze::LabState state;
        maze::CreateLab(state, seed);
        (void)maze::CreateStarFin(state, seed + 1);
        if (maze::WorkLab(state) == maze::SolveResult::Found)
            return seed;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::uint32_t seed = solvableFrom(argc > 1 ? std::stoul(argv[1]) : 1);
    TLabyrinth window(window_support::seedList({seed, seed + 1}));
    if (!window_support::showExposed(window)) {
        std::fprintf(stderr, "picture-compare: the window was never shown\n");
        return 1;
    }
    label_reference::PlainLabelPicture plain(window);
    const QRect area = label_reference::FieldArea;

    int failures = 0;
    const std::pair<QPushButton*, const char*> steps[] = {{window.createLabButton(), "create"},
                                                          {window.createStarFinButton(), "place"},
                                                          {window.workLabButton(), "solve"}};
    for (const auto& [button, step] : steps) {
        button->click();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        plain.showTexts(window_support::labelTexts(window));
        const QImage expected = plain.grab(area).toImage();
        const QImage rendered = window.grab(area).toImage();
        const QImage onScreen = window.screen()
                                    ->grabWindow(window.winId(), 0, 0, area.width(), area.height())
                                    .toImage();
        for (const auto& [how, picture] :
             {std::pair{"rendered", rendered}, {"on screen", onScreen}}) {
            const auto d = label_reference::compare(picture, expected);
            std::printf("seed %u, %s, %s: %d pixels differ from plain labels", seed, step, how,
                        d.pixels);
            if (d.pixels != 0)
                std::printf(", first at (%d, %d)", d.first.x(), d.first.y());
            std::printf("\n");
            failures += d.pixels != 0;
        }
    }
    return failures == 0 ? 0 : 1;
}
