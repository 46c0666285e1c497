// The wave view of the real window on Qt's offscreen platform, for every maze of
// tests/wave_mazes.json: started from the field's menu, it plays front by front; at several
// fronts the accessible table names exactly the cells labyrinth-cli numbers up to that front
// ("Welle n"; the path numbered 1 from the start), and the table says each step; Escape, a
// button or unchecking the entry brings back the plain labels' picture, pixel for pixel.

#include "cli_solve.h"
#include "label_reference.h"
#include "rgb_colour.h"
#include "window_clicks.h"
#include "window_support.h"

#include <maze/cell_kinds.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <map>
#include <vector>

namespace {

using window_support::seedList;

using Expected = CliSolve;

Expected fromCli(const QStringList& steps) {
    return cliSolve(steps);
}

// What the table should call each cell at front k; outside the view (k < 0) as the labels show
// it. The browser's and the screen reader's tests ask the same account (expected_cells.py).
QStringList expectedNames(const QStringList& steps, int k) {
    QProcess oracle;
    oracle.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral(EXPECTED_CELLS), QStringLiteral(LABYRINTH_CLI),
                             QString::number(k)} +
                     steps);
    // However long a loaded machine takes: Qt's default gives up after 30 seconds.
    oracle.waitForFinished(-1);
    QStringList names = QString::fromUtf8(oracle.readAllStandardOutput()).split(u'\n');
    names.removeAll(QString());
    if (names.size() != maze::CellCount)
        qWarning() << "the oracle:" << oracle.error() << oracle.exitCode()
                   << oracle.readAllStandardError();
    return names;
}

QAccessibleInterface* table(const TLabyrinth& window) {
    return QAccessible::queryAccessibleInterface(const_cast<LabField*>(window.labField()));
}

// Every cell name that differs from what is expected at front k, as "row,col: got / wanted".
QStringList wrongNames(const TLabyrinth& window, const QStringList& steps, int k) {
    const QStringList expected = expectedNames(steps, k);
    if (expected.size() != maze::CellCount)
        return {QStringLiteral("the oracle named %1 cells").arg(expected.size())};
    QStringList wrong;
    QAccessibleTableInterface* cells = table(window)->tableInterface();
    for (int cell = 0; cell < maze::CellCount; ++cell) {
        const QString name = cells->cellAt(cell / 50, cell % 50)->text(QAccessible::Name);
        if (name != expected[cell])
            wrong << QStringLiteral("%1,%2: %3 / %4")
                         .arg(cell / 50)
                         .arg(cell % 50)
                         .arg(name, expected[cell]);
    }
    return wrong;
}

int differingFromPlainLabels(TLabyrinth& window) {
    label_reference::PlainLabelPicture plain(window);
    plain.showTexts(window_support::labelTexts(window));
    return label_reference::compare(label_reference::onScreen(window),
                                    plain.grab(label_reference::FieldArea).toImage())
        .pixels;
}

QAction* waveEntry(QMenu& menu) {
    return window_clicks::entry(menu, QStringLiteral("Welle zeigen"));
}

using window_clicks::openMenu;
using window_clicks::seedsOf;
using window_clicks::walk;

} // namespace

class WindowWaveTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QAccessible::setActive(true); // the table's announcements go out only to a listener
    }

    void wavePlaysFrontByFrontForEveryMaze_data() {
        window_clicks::addMazeRows(QStringLiteral(WAVE_MAZES));
    }

    void wavePlaysFrontByFrontForEveryMaze() {
        QFETCH(QStringList, steps);
        const Expected e = fromCli(steps);
        TLabyrinth window(seedList(seedsOf(steps)));
        QVERIFY(window_support::showExposed(window));
        QVERIFY(window_support::activate(window));

        QMenu* menu = openMenu(window);
        QVERIFY(menu);
        QVERIFY2(!waveEntry(*menu)->isEnabled(), "a wave before any solve");
        menu->close();
        walk(window, steps);
        QVERIFY(window.mayShowWave());

        // At fronts 0, 1, the middle and the last: every cell's name and the announcement.
        const std::vector<int> checked{0, std::min(1, e.highest), e.highest / 2, e.highest};
        std::map<int, QStringList> wrong;
        std::map<int, QString> said;
        std::vector<int> shown;
        int changes = 0; // of what screen readers hear, while the wave plays
        QString heard;
        connect(&window, &TLabyrinth::waveFrontShown, this, [&](int k) {
            shown.push_back(k);
            if (table(window)->text(QAccessible::Description) != heard) {
                heard = table(window)->text(QAccessible::Description);
                ++changes;
            }
            if (std::find(checked.begin(), checked.end(), k) != checked.end()) {
                wrong[k] = wrongNames(window, steps, k);
                said[k] = table(window)->text(QAccessible::Description);
            }
        });
        menu = openMenu(window);
        QVERIFY(menu && waveEntry(*menu)->isEnabled() && !waveEntry(*menu)->isChecked());
        QElapsedTimer playing;
        playing.start();
        waveEntry(*menu)->trigger();
        QVERIFY(window.waveShown());
        QTRY_VERIFY_WITH_TIMEOUT(shown.size() == static_cast<std::size_t>(e.highest + 1),
                                 e.highest * 1000 / TLabyrinth::FrontsPerSecond + 5000);
        const auto seconds = static_cast<int>(playing.elapsed() / 1000) + 1;
        QTest::qWait(3 * 1000 / TLabyrinth::FrontsPerSecond); // and it stays at the last
        std::vector<int> oneByOne(static_cast<std::size_t>(e.highest + 1));
        std::iota(oneByOne.begin(), oneByOne.end(), 0);
        QCOMPARE(shown, oneByOne);
        for (const int k : checked)
            QVERIFY2(wrong[k].isEmpty(),
                     qPrintable(
                         QStringLiteral("front %1: %2").arg(k).arg(wrong[k].mid(0, 5).join("; "))));
        // Calm while it plays: about one front a second is said (the first, one each second the
        // wave played, the last at once), not each of them.
        QVERIFY2(changes <= seconds + 3, qPrintable(QString::number(changes)));
        QCOMPARE(
            said[e.highest],
            e.found
                ? QStringLiteral("Weg gefunden: %1 Feld%2")
                      .arg(e.pathCells)
                      .arg(e.pathCells == 1 ? "" : "er")
                : QStringLiteral("Keine Lösung möglich: die Welle endet bei %1").arg(e.highest));
        // Stepped to by hand, a front is said at once.
        if (e.highest > 1) {
            window.showWaveFront(1);
            QCOMPARE(table(window)->text(QAccessible::Description),
                     QStringLiteral("Welle 1: %1 Feld%2")
                         .arg(std::count(e.numbers.begin(), e.numbers.end(), 1))
                         .arg(std::count(e.numbers.begin(), e.numbers.end(), 1) == 1 ? "" : "er"));
            window.showWaveFront(e.highest);
        }

        // The wave is painted: a cell of the middle front in its colour, unless no wave ran.
        if (e.highest >= 2) {
            const auto middle =
                std::find(e.numbers.begin(), e.numbers.end(), e.highest / 2) - e.numbers.begin();
            const bool middleOnPath = e.found && e.texts[static_cast<int>(middle)] == "X";
            const QRect slot = window.labField()->cellSlot(static_cast<int>(middle) / 50,
                                                           static_cast<int>(middle) % 50);
            const QColor painted =
                label_reference::onScreen(window).pixelColor(slot.topLeft() + QPoint(1, 1));
            QCOMPARE(painted.name(),
                     middleOnPath ? QString::fromStdString(maze::hex(maze::Colours.path))
                                  : QString::fromStdString(
                                        maze::hex(maze::waveColour(e.highest / 2, e.highest))));
            QVERIFY(differingFromPlainLabels(window) > 0);

            // The pointer over that cell: its place and name.
            QHelpEvent help(QEvent::ToolTip, slot.center(), window.mapToGlobal(slot.center()));
            QApplication::sendEvent(&window, &help);
            QCOMPARE(QToolTip::text(),
                     QStringLiteral("Zeile %1, Spalte %2: %3")
                         .arg(middle / 50 + 1)
                         .arg(middle % 50 + 1)
                         .arg(expectedNames(steps, e.highest)[static_cast<int>(middle)]));
            // A step, or the end of the view, takes the tooltip away: it told the front before.
            QVERIFY(QToolTip::isVisible());
            window.showWaveFront(e.highest - 1);
            QTRY_VERIFY(!QToolTip::isVisible());
        }

        // Escape ends it, and the picture is the plain labels' again.
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.waveShown());
        QCOMPARE(differingFromPlainLabels(window), 0);
        QCOMPARE(wrongNames(window, steps, -1).size(), 0);
    }

    // Before the last front the path's "X" labels are not drawn: a path cell the wave has not
    // reached yet looks exactly as it did before the solve; at the last front it shows its "X".
    void thePathAppearsOnlyAtTheLastFront() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        QVERIFY(window_support::activate(window));
        walk(window, {"create=5", "place=6"});
        const QImage beforeTheSolve = label_reference::onScreen(window);
        walk(window, {"solve"});
        const Expected e = fromCli({"create=5", "place=6", "solve"});
        QVERIFY(e.found && e.pathCells > 2);
        window.setWaveShown(true);
        const auto slotOf = [&](int k) { return window.labField()->cellSlot(k / 50, k % 50); };
        const auto looksAsBefore = [&](const QImage& now, int k) {
            const QRect slot = slotOf(k);
            return now.copy(slot) == beforeTheSolve.copy(slot);
        };
        for (const int front : {1, e.highest - 1, e.highest}) {
            window.showWaveFront(front);
            const QImage now = label_reference::onScreen(window);
            int unreachedPathCells = 0;
            for (int k = 0; k < maze::CellCount; ++k) {
                if (e.texts[k] != "X")
                    continue;
                if (e.numbers[static_cast<std::size_t>(k)] > front) {
                    ++unreachedPathCells;
                    QVERIFY2(looksAsBefore(now, k),
                             qPrintable(
                                 QStringLiteral("front %1: path cell %2 shows").arg(front).arg(k)));
                } else if (front == e.highest) {
                    QVERIFY2(!looksAsBefore(now, k), "at the last front the path is drawn");
                }
            }
            QCOMPARE(unreachedPathCells > 0, front < e.pathCells);
        }
    }

    // In a dark palette every kind reads: the front just reached stands out from the window's
    // dark ground, and the path's "X" is dark on its light yellow.
    void aDarkPaletteShowsTheFrontAndThePath() {
        TLabyrinth window(seedList({5, 6}));
        QPalette dark = window.palette();
        dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        window.setPalette(dark);
        QVERIFY(window_support::showExposed(window));
        QVERIFY(window_support::activate(window));
        walk(window, {"create=5", "place=6", "solve"});
        const Expected e = fromCli({"create=5", "place=6", "solve"});
        window.setWaveShown(true);
        const int front = e.highest / 2;
        window.showWaveFront(front);
        QImage now = label_reference::onScreen(window);
        const auto cell = std::find(e.numbers.begin(), e.numbers.end(), front) - e.numbers.begin();
        const QRect slot =
            window.labField()->cellSlot(static_cast<int>(cell) / 50, static_cast<int>(cell) % 50);
        const QColor frontColour = now.pixelColor(slot.center());
        QVERIFY2(maze::contrast(rgbOf(frontColour), rgbOf(dark.color(QPalette::Window))) >= 3.0,
                 qPrintable(frontColour.name()));
        window.showWaveFront(e.highest);
        now = label_reference::onScreen(window);
        // The X's darkest pixel in a path square, against the square's colour.
        for (int k = 0; k < maze::CellCount; ++k) {
            if (e.texts[k] != "X")
                continue;
            const QRect square = window.labField()->cellSlot(k / 50, k % 50);
            double most = 1;
            for (int y = square.top(); y <= square.bottom(); ++y)
                for (int x = square.left(); x <= square.right(); ++x)
                    most = std::max(
                        most, maze::contrast(rgbOf(now.pixelColor(x, y)), maze::Colours.path));
            QVERIFY2(most >= 4.5, qPrintable(QStringLiteral("path cell %1: %2").arg(k).arg(most)));
            break;
        }
    }

    // Unchecking the entry and clicking a button end the view too, mid-play.
    void uncheckingOrAButtonEndsTheView() {
        TLabyrinth window(seedList({1799, 1800}));
        QVERIFY(window_support::showExposed(window));
        QVERIFY(window_support::activate(window));
        walk(window, {"create=1799", "place=1800", "solve"});
        for (const bool byButton : {false, true}) {
            window.setWaveShown(true);
            QTRY_VERIFY(window.labField()->waveFront() >= 3);
            if (byButton) {
                QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
            } else {
                QMenu* menu = openMenu(window);
                QVERIFY(menu && waveEntry(*menu)->isChecked());
                waveEntry(*menu)->trigger();
            }
            QVERIFY(!window.waveShown());
            const int front = window.labField()->waveFront();
            QTest::qWait(3 * 1000 / TLabyrinth::FrontsPerSecond);
            QCOMPARE(window.labField()->waveFront(), front); // the player has stopped
            QCOMPARE(differingFromPlainLabels(window), 0);
        }
        // A new maze has no wave to show until it is solved.
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        QVERIFY(!window.mayShowWave());
    }

#ifdef LABYRINTH_ANIMATION
    // "Animation speichern…" of the field's menu, there once a wave can be shown: the flood as
    // labyrinth-cli run --gif --step 0..K writes it, K the wave's last front, a frame each at the
    // wave view's pace.
    void theFloodIsSavedAsTheCliAnimation() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        walk(window, {"create", "place"});
        QMenu* menu = window_clicks::openMenu(window);
        QVERIFY(menu);
        QVERIFY(!window_clicks::entry(*menu, "Animation speichern…")->isEnabled());
        menu->close();
        walk(window, {"solve"});
        menu = window_clicks::openMenu(window);
        QVERIFY(window_clicks::entry(*menu, "Animation speichern…")->isEnabled());
        menu->close();
        QTemporaryDir dir;
        const QString saved = dir.filePath("welle.gif");
        QCOMPARE(window.saveWaveAnimation(saved), QString());
        const int last = static_cast<int>(window_support::cliJson({"create=5", "place=6", "solve"})
                                              .value("measures")
                                              .toObject()
                                              .value("fronts")
                                              .toInt());
        const QString made = dir.filePath("cli.gif");
        window_support::cliOutput({"--gif", made, "--step", QStringLiteral("0..%1").arg(last),
                                   "--delay", QString::number(1000 / TLabyrinth::FrontsPerSecond),
                                   "create=5", "place=6", "solve"});
        QFile a(saved), b(made);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QVERIFY(bytes.startsWith("GIF89a"));
        QVERIFY(bytes == b.readAll());
    }
#endif
};

QTEST_MAIN(WindowWaveTest)
#include "window_wave_test.moc"
