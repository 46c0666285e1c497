// The real main window on Qt's offscreen platform, clicked through its buttons.

#include "window_support.h"

#include <maze/operations.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <deque>
#include <memory>

namespace {

using window_support::answerNextMessageBox;
using window_support::labelTexts;
using window_support::seedList;
using window_support::showExposed;

struct Cycle {
    std::uint32_t create = 0;
    std::uint32_t place = 0;
    maze::LabState afterCreate, afterPlace, afterSolve;
    maze::SolveResult result{};
};

// A cycle on a fresh grid, as the window's first one, computed through the maze library.
Cycle cycleFor(std::uint32_t create, std::uint32_t place) {
    Cycle c{create, place, {}, {}, {}, {}};
    maze::LabState state;
    maze::CreateLab(state, create);
    c.afterCreate = state;
    (void)maze::CreateStarFin(state, place);
    c.afterPlace = state;
    c.result = maze::WorkLab(state);
    c.afterSolve = state;
    return c;
}

Cycle firstCycleWith(maze::SolveResult wanted) {
    for (std::uint32_t seed = 1;; seed += 2) {
        Cycle c = cycleFor(seed, seed + 1);
        if (c.result == wanted)
            return c;
    }
}

QStringList textsOf(const maze::LabState& state) {
    QStringList texts;
    state.LabGrid.forEachCell([&](int row, int col, maze::CellCode) {
        texts << QString::fromStdString(state.LabGrid.text(row, col));
    });
    return texts;
}

// After a solve the picture is the placement's, with "X" over the path cells only.
QStringList textsAfterSolve(const Cycle& c) {
    QStringList texts = textsOf(c.afterPlace);
    for (int k = 0; k < maze::CellCount; ++k)
        if (c.afterSolve.LabGrid.at(k / 50, k % 50) == maze::cell::Path)
            texts[k] = "X";
    return texts;
}

// Clicks "Labyrinth Erzeugen" and "Start/Zielmarke Setzen", and "Labyrinth Lösen" if asked.
void generateAndPlace(TLabyrinth& window, bool solve = false) {
    QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
    QTest::mouseClick(window.createStarFinButton(), Qt::LeftButton);
    if (solve)
        QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
}

struct Buttons {
    bool create, place, solve;
};

Buttons buttonStates(const TLabyrinth& window) {
    return {window.createLabButton()->isEnabled(), window.createStarFinButton()->isEnabled(),
            window.workLabButton()->isEnabled()};
}

// Answers the next modal dialog from inside its own event loop and records what it showed.
// It gives up with its own end, so a watcher that saw nothing cannot act in a later test.
struct ModalWatcher {
    QObject context;
    bool seen = false;
    QString title, text;
    int buttons = 0;
    bool okIsDefault = false;

    void arm(Qt::Key answer) {
        answerNextMessageBox(context, [this, answer](QMessageBox& box) {
            seen = true;
            title = box.windowTitle();
            text = box.text();
            buttons = static_cast<int>(box.buttons().size());
            okIsDefault = box.defaultButton() == box.button(QMessageBox::Ok);
            QTest::keyClick(&box, answer);
        });
    }
};

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void windowLayout() {
        TLabyrinth window;
        QVERIFY(showExposed(window));
        QCOMPARE(window.objectName(), QString("Labyrinth"));
        QCOMPARE(window.windowTitle(), QString("Labyrinth"));
        QCOMPARE(window.size(), QSize(514, 594));
        QCOMPARE(window.pos(), QPoint(259, 71));
    }

    void buttonLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("tabOrder");
        QTest::newRow("create") << "cmd_CreateLab"
                                << "Labyrinth Erzeugen" << QRect(8, 520, 240, 28) << true << 0;
        QTest::newRow("solve") << "cmd_WorkLab"
                               << "Labyrinth Lösen" << QRect(8, 560, 496, 28) << false << 1;
        QTest::newRow("place") << "cmd_CreateStarFin"
                               << "Start/Zielmarke Setzen" << QRect(264, 520, 240, 28) << false
                               << 2;
    }

    void buttonLayout() {
        QFETCH(QString, name);
        TLabyrinth window;
        QVERIFY(showExposed(window));
        auto* button = window.findChild<QPushButton*>(name);
        QVERIFY(button);
        QTEST(button->text(), "caption");
        QTEST(button->geometry(), "geometry");
        QTEST(button->isEnabled(), "enabled");

        // Tab order: the buttons' places in the window's focus chain.
        QList<QWidget*> chain;
        for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
            if (qobject_cast<QPushButton*>(w))
                chain << w;
        QTEST(static_cast<int>(chain.indexOf(button)), "tabOrder");
    }

    void startsBlankWith2500LabelsOnTheGrid() {
        TLabyrinth window;
        QVERIFY(showExposed(window));
        QCOMPARE(window.findChildren<QLabel*>().size(), 2500);
        for (int k = 0; k < maze::CellCount; ++k) {
            QLabel* label = window.labCell(k);
            QCOMPARE(label->parentWidget(), &window);
            QCOMPARE(label->pos(), QPoint(10 + 10 * (k % 50), 10 + 10 * (k / 50)));
            QCOMPARE(label->text(), QString());
            QCOMPARE(label->size(), label->sizeHint()); // an empty text takes no width
            QVERIFY(!label->autoFillBackground());
        }
        QCOMPARE(window.labCell(0)->pos(), QPoint(10, 10));
        QCOMPARE(window.labCell(49)->pos(), QPoint(500, 10));
        QCOMPARE(window.labCell(50)->pos(), QPoint(10, 20));
        QCOMPARE(window.labCell(2499)->pos(), QPoint(500, 500));
        const Buttons b = buttonStates(window);
        QVERIFY(b.create && !b.place && !b.solve);
    }

    void labelsShowTheMazeAfterEachClick() {
        const Cycle c = firstCycleWith(maze::SolveResult::Found);
        TLabyrinth window(seedList({c.create, c.place}));
        QVERIFY(showExposed(window));

        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        QCOMPARE(labelTexts(window), textsOf(c.afterCreate));
        QCOMPARE(TLabyrinth::labState().LabGrid, c.afterCreate.LabGrid);

        QTest::mouseClick(window.createStarFinButton(), Qt::LeftButton);
        QCOMPARE(labelTexts(window), textsOf(c.afterPlace));

        QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
        QCOMPARE(labelTexts(window), textsAfterSolve(c));
        QVERIFY(labelTexts(window).count("X") > 0);

        for (int k = 0; k < maze::CellCount; ++k) {
            QLabel* label = window.labCell(k);
            QCOMPARE(label->pos(), QPoint(10 + 10 * (k % 50), 10 + 10 * (k / 50)));
            QCOMPARE(label->size(), label->sizeHint()); // the size follows the text
        }
    }

    void buttonStatesFollowTheSteps() {
        TLabyrinth window(seedList({5, 6, 7, 8}));
        QVERIFY(showExposed(window));
        struct Step {
            QPushButton* button;
            Buttons after;
        };
        const Step steps[] = {{window.createLabButton(), {true, true, false}},
                              {window.createStarFinButton(), {true, false, true}},
                              {window.workLabButton(), {true, false, true}},
                              {window.createLabButton(), {true, true, false}},
                              {window.createStarFinButton(), {true, false, true}}};
        for (const Step& step : steps) {
            ModalWatcher watcher;
            watcher.arm(Qt::Key_Return);
            QTest::mouseClick(step.button, Qt::LeftButton);
            const Buttons b = buttonStates(window);
            QCOMPARE(b.create, step.after.create);
            QCOMPARE(b.place, step.after.place);
            QCOMPARE(b.solve, step.after.solve);
        }
    }

    void newMazeReplacesMarksAndPath() {
        const Cycle solved = firstCycleWith(maze::SolveResult::Found);
        TLabyrinth window(seedList({solved.create, solved.place, 4242}));
        QVERIFY(showExposed(window));
        generateAndPlace(window, true);
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);

        maze::LabState expected = solved.afterSolve;
        maze::CreateLab(expected, 4242);
        QCOMPARE(labelTexts(window), textsOf(expected));
        for (const char* gone : {"S", "F", "X"})
            QCOMPARE(labelTexts(window).count(gone), 0);
        // Labels that held walls or path marks and are empty now take no width again.
        for (int k = 0; k < maze::CellCount; ++k)
            QCOMPARE(window.labCell(k)->size(), window.labCell(k)->sizeHint());
    }

    void noSolutionShowsTheMessageAndLeavesThePicture() {
        const Cycle c = firstCycleWith(maze::SolveResult::NoSolution);
        for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
            TLabyrinth window(seedList({c.create, c.place}));
            QVERIFY(showExposed(window));
            generateAndPlace(window);
            const QStringList before = labelTexts(window);

            ModalWatcher watcher;
            watcher.arm(answer);
            QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
            QVERIFY(watcher.seen);
            QCOMPARE(watcher.text, QString("Keine Lösung möglich!"));
            QCOMPARE(watcher.title, QCoreApplication::applicationName());
            QCOMPARE(watcher.buttons, 1);
            QVERIFY(watcher.okIsDefault);
            QVERIFY(!QApplication::activeModalWidget());

            QCOMPARE(labelTexts(window), before);
            QCOMPARE(labelTexts(window).count("S"), 1);
            const Buttons b = buttonStates(window);
            QVERIFY(b.create && !b.place && b.solve);
        }
    }

    void solvingAgainDrawsTheSamePathWithoutAMessage() {
        const Cycle c = firstCycleWith(maze::SolveResult::Found);
        TLabyrinth window(seedList({c.create, c.place}));
        QVERIFY(showExposed(window));
        generateAndPlace(window, true);
        const QStringList solved = labelTexts(window);

        ModalWatcher watcher;
        watcher.arm(Qt::Key_Return);
        QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
        QVERIFY(!watcher.seen);
        QCOMPARE(labelTexts(window), solved);
        QCOMPARE(labelTexts(window), textsAfterSolve(c));
    }

    // Space, Tab, Return and the keypad's Enter alone take the window through a maze: the focus
    // moves on to solving after the marks are placed, instead of wrapping round to a new maze.
    void keyboardAloneCreatesPlacesAndSolves() {
        for (const maze::SolveResult outcome :
             {maze::SolveResult::Found, maze::SolveResult::NoSolution}) {
            const Cycle c = firstCycleWith(outcome);
            TLabyrinth window(seedList({c.create, c.place}));
            QVERIFY(showExposed(window));
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QCOMPARE(QApplication::focusWidget(), window.createLabButton());

            struct Key {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                QPushButton* focusAfter;
                QStringList labelsAfter;
                bool solves = false;
            };
            const QStringList solved =
                outcome == maze::SolveResult::Found ? textsAfterSolve(c) : textsOf(c.afterPlace);
            const Key keys[] = {
                {Qt::Key_Space, Qt::NoModifier, window.createLabButton(), textsOf(c.afterCreate)},
                {Qt::Key_Tab, Qt::NoModifier, window.createStarFinButton(), textsOf(c.afterCreate)},
                {Qt::Key_Return, Qt::NoModifier, window.workLabButton(), textsOf(c.afterPlace)},
                {Qt::Key_Enter, Qt::KeypadModifier, window.workLabButton(), solved, true},
                // Solving again from the keyboard gives the same answer.
                {Qt::Key_Return, Qt::NoModifier, window.workLabButton(), solved, true},
            };
            for (const Key& key : keys) {
                ModalWatcher watcher;
                watcher.arm(Qt::Key_Return);
                QTest::keyClick(window.focusWidget(), key.key, key.modifiers);
                QCOMPARE(watcher.seen, key.solves && outcome == maze::SolveResult::NoSolution);
                // The window's own focus: offscreen, no window manager activates it again after
                // the message box, so the application's focus stays empty there.
                QCOMPARE(window.focusWidget(), key.focusAfter);
                QCOMPARE(labelTexts(window), key.labelsAfter);
            }
            const Buttons b = buttonStates(window);
            QVERIFY(b.create && !b.place && b.solve);
        }
    }

    void formShowRunsOnceAcrossHideMinimiseAndRestore() {
        TLabyrinth window(seedList({31, 32}));
        QVERIFY(showExposed(window));
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        const maze::MazeGrid generated = TLabyrinth::labState().LabGrid;
        const QStringList shown = labelTexts(window);

        window.hide();
        QVERIFY(showExposed(window));
        window.showMinimized();
        QCoreApplication::processEvents();
        window.showNormal();
        QCoreApplication::processEvents();

        QCOMPARE(window.findChildren<QLabel*>().size(), 2500);
        QCOMPARE(TLabyrinth::labState().LabGrid, generated);
        QCOMPARE(labelTexts(window), shown);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
