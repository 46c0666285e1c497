// Clicks on the real window in every order and in fast bursts, delivered through the window
// system as a person's clicks are (so disabled buttons and an open message box swallow them).
// After every event the buttons and all 2500 labels must be what the rules allow, which a small
// model of the window computes with the maze library.

#include "window_support.h"

#include <maze/operations.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <random>

namespace {

std::uint32_t seedNumber(std::uint32_t i) {
    return i * 2654435761u + 12345u;
}

enum class Button { Create, Place, Solve };

// What the window must show: its buttons follow generate → place → solve, and the picture
// follows the maze operations on the same seeds.
struct WindowModel {
    enum class Phase { Empty, Generated, Marked } phase = Phase::Empty;
    maze::LabState state;
    QStringList labels = QStringList(maze::CellCount, QString());
    std::uint32_t seedsUsed = 0;
    bool expectMessage = false;

    void showAll() {
        for (int k = 0; k < maze::CellCount; ++k)
            labels[k] = QString::fromStdString(state.LabGrid.text(k / 50, k % 50));
    }

    void click(Button b) {
        expectMessage = false;
        if (b == Button::Create) {
            maze::CreateLab(state, seedNumber(seedsUsed++));
            showAll();
            phase = Phase::Generated;
        } else if (b == Button::Place && phase == Phase::Generated) {
            (void)maze::CreateStarFin(state, seedNumber(seedsUsed++));
            showAll();
            phase = Phase::Marked;
        } else if (b == Button::Solve && phase == Phase::Marked) {
            if (maze::WorkLab(state) == maze::SolveResult::Found) {
                for (int k = 0; k < maze::CellCount; ++k)
                    if (state.LabGrid.at(k / 50, k % 50) == maze::cell::Path)
                        labels[k] = "X";
            } else {
                expectMessage = true;
            }
        }
    }
};

class ClickedWindow {
  public:
    ClickedWindow() : window([this] { return seedNumber(seedsGiven++); }) {
        QVERIFY(window_support::showExposed(window));
    }

    QPushButton* button(Button b) const {
        switch (b) {
        case Button::Create:
            return window.createLabButton();
        case Button::Place:
            return window.createStarFinButton();
        default:
            return window.workLabButton();
        }
    }

    // A click through the window system at the button's place on the window.
    void click(Button b) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          button(b)->mapTo(&window, button(b)->rect().center()));
    }

    TLabyrinth window;
    std::uint32_t seedsGiven = 0;
};

// While a message box is open, clicks "Labyrinth Erzeugen" on the window behind it (which the
// box must swallow), then answers the box with OK.
struct MessageAnswerer {
    QObject context;
    ClickedWindow* clicked;
    int shown = 0;
    QString text;

    explicit MessageAnswerer(ClickedWindow* w) : clicked(w) {}

    void arm() {
        window_support::answerNextMessageBox(context, [this](QMessageBox& box) {
            ++shown;
            text = box.text();
            clicked->click(Button::Create);
            QCoreApplication::processEvents();
            box.button(QMessageBox::Ok)->click();
        });
    }
};

void clickAndCompare(ClickedWindow& w, WindowModel& model, Button b, const QString& where) {
    MessageAnswerer answerer(&w);
    answerer.arm();
    w.click(b);
    model.click(b);
    QCoreApplication::processEvents();

    QCOMPARE(answerer.shown, model.expectMessage ? 1 : 0);
    if (model.expectMessage)
        QCOMPARE(answerer.text, QString("Keine Lösung möglich!"));
    QCOMPARE(w.seedsGiven, model.seedsUsed);
    using Phase = WindowModel::Phase;
    QVERIFY2(w.button(Button::Create)->isEnabled(), qPrintable(where));
    QCOMPARE(w.button(Button::Place)->isEnabled(), model.phase == Phase::Generated);
    QCOMPARE(w.button(Button::Solve)->isEnabled(), model.phase == Phase::Marked);
    QVERIFY2(window_support::labelTexts(w.window) == model.labels, qPrintable(where));
}

} // namespace

class WindowClicksTest : public QObject {
    Q_OBJECT

  private slots:
    void everyOrderOfFourClicks() {
        for (int order = 0; order < 81; ++order) {
            ClickedWindow w;
            WindowModel model;
            int code = order;
            QString where = "order";
            for (int i = 0; i < 4; ++i, code /= 3) {
                const auto b = static_cast<Button>(code % 3);
                where += " " + QString::number(code % 3);
                clickAndCompare(w, model, b, where);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    void fastBurstsOfRandomClicks() {
        ClickedWindow w;
        WindowModel model;
        std::mt19937 pick(2024);
        int messages = 0;
        for (int i = 0; i < 400; ++i) {
            // Bursts: the same button several times in a row, then another.
            const auto b = static_cast<Button>(pick() % 3);
            const int repeats = 1 + static_cast<int>(pick() % 4);
            for (int r = 0; r < repeats; ++r) {
                clickAndCompare(w, model, b, QString("click %1").arg(i));
                if (QTest::currentTestFailed())
                    return;
                messages += model.expectMessage;
            }
        }
        QVERIFY(messages > 0);
    }
};

QTEST_MAIN(WindowClicksTest)
#include "window_clicks_test.moc"
