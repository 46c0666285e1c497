// Edit mode and maze files in the real window under Qt's offscreen platform: walls painted by a
// drag, a mark carried, edits by the cell cursor's keys, undo and redo, a live solve in the wave
// view and the lesson, saving and opening maze files (and every bad one refused with its place),
// a dropped file, and the " " cells shown grey. What the window shows is held against
// labyrinth-cli run of the steps it copies.

#include "LabField.h"
#include "Unit1.h"
#include "lesson_window.h"
#include "rgb_colour.h"
#include "wave_player.h"
#include "window_clicks.h"
#include "window_support.h"

#include <maze/cell_kinds.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

// The default maze of these tests: created and marked but not solved. The undo tests also run it
// through the CLI as the picture to get back to.
const QStringList Marked{"create=5", "place=6"};

// The steps the window copies for its maze, as labyrinth-cli run takes them.
// The maze file labyrinth-cli run --maze writes for the steps.
QString cliMazeFile(const QStringList& steps) {
    QProcess cli;
    cli.start(QStringLiteral(LABYRINTH_CLI), QStringList{"run", "--maze"} + steps);
    cli.waitForFinished(30000);
    return QString::fromUtf8(cli.readAllStandardOutput());
}

// The steps the window copies for its maze, as labyrinth-cli run takes them.
QStringList copiedSteps(const TLabyrinth& window) {
    // Cuts the prefix off by its length, so "labyrinth-cli run create=5 place=6" becomes
    // {"create=5", "place=6"}. The prefix itself is not compared.
    return window.stepsCommand()
        .mid(QStringLiteral("labyrinth-cli run ").size())
        .split(u' ', Qt::SkipEmptyParts);
}

using window_support::cliJson;
using window_support::cliLabels;
using window_support::cliOutput;

// The point is in the window's coordinates, not the field's, so the mouse events below are sent to
// the window itself.
QPoint centre(const TLabyrinth& window, int row, int col) {
    return window.labField()->cellSlot(row, col).center();
}

// The window hands out its field as const; the tests need to focus it, move its cursor and grab
// its picture.
LabField* fieldOf(const TLabyrinth& window) {
    return const_cast<LabField*>(window.labField());
}

// Row and column count from 0 here, while the window's spoken and written places count from 1.
QString cellText(const TLabyrinth& window, int row, int col) {
    return window.labCell(maze::displayIndex(row, col)).text;
}

// The window after the steps clicked, in edit mode.
struct Editing {
    explicit Editing(const QStringList& steps = Marked)
        : window(window_support::seedList(window_clicks::seedsOf(steps))) {
        ok = window_support::showExposed(window) && window_support::activate(window);
        window_clicks::walk(window, steps);
        // An answer walk() left for a message box no step opened is spent here, not on a
        // question of the test's.
        QCoreApplication::processEvents();
        window.setEditing(true);
    }
    TLabyrinth window;
    bool ok = false;
};

} // namespace

class WindowEditTest : public QObject {
    Q_OBJECT

  private slots:
    void aDragPaintsTheKindItsFirstCellWasGiven() {
        Editing e;
        QVERIFY(e.ok);
        TLabyrinth& w = e.window;
        // Row 1 of create=5 begins "##..#": a drag from floor at 1,3 to 1,10 builds walls there.
        QCOMPARE(cellText(w, 1, 3), QString());
        // The press settles what the stroke paints: 1,3 is floor, so every cell the drag reaches
        // becomes wall. The moves then stop at each cell's centre in turn.
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 1, 3));
        for (int col = 4; col <= 10; ++col)
            QTest::mouseMove(&w, centre(w, 1, col));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 1, 10));
        for (int col = 3; col <= 10; ++col)
            QCOMPARE(cellText(w, 1, col), QStringLiteral("#"));
        // From a wall the drag paints floor, and never the ring.
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 1, 5));
        // The pointer crosses the ring at 0,5 and comes back to 2,5 in the same stroke, so the
        // ring must be skipped without ending the stroke.
        QTest::mouseMove(&w, centre(w, 0, 5));
        QTest::mouseMove(&w, centre(w, 2, 5));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 2, 5));
        QCOMPARE(cellText(w, 1, 5), QString());
        QCOMPARE(cellText(w, 0, 5), QStringLiteral("#"));
        QCOMPARE(cellText(w, 2, 5), QString());

        // The copied steps name each painted cell as row:column counted from 0, which lets the CLI
        // rebuild the edited maze.
        QVERIFY(w.stepsCommand().contains(QStringLiteral("wall=1:3 wall=1:4")));
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson(copiedSteps(w))));
        // Undo takes back a whole stroke at once.
        w.undoEdit();
        // The first undo reverts the second stroke only: 1,5 is again the wall the first stroke
        // built, and 2,5 is what create=5 put there, looked up from the CLI.
        QCOMPARE(cellText(w, 1, 5), QStringLiteral("#"));
        QCOMPARE(cellText(w, 2, 5), cliLabels(cliJson(Marked))[maze::displayIndex(2, 5)]);
        w.undoEdit();
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson(Marked)));
    }

    // A fast drag is seen only every few cells, and a busy window's moves are merged: a stroke
    // seen at one end of row 20, then at the other, then back at the first, walls the whole
    // row, and the finish in row 16 can no longer be reached from the start in row 43.
    void aFastDragPaintsEveryCellItPasses() {
        Editing e;
        QVERIFY(e.ok);
        TLabyrinth& w = e.window;
        int first = 1;
        while (!cellText(w, 20, first).isEmpty())
            ++first;
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 20, first));
        QTest::mouseMove(&w, centre(w, 20, 48));
        QTest::mouseMove(&w, centre(w, 20, 1));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 20, 1));
        for (int col = 1; col <= 48; ++col)
            QCOMPARE(cellText(w, 20, col), QStringLiteral("#"));
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson(copiedSteps(w))));
        QCOMPARE(cliJson(copiedSteps(w) << QStringLiteral("solve"))["solves"].toArray(),
                 QJsonArray{"no solution"});
        // On a field of walls a slanting drag, seen at its ends only, paints a passage of floor
        // from 10:10 to 30:40 that a wave takes without a detour: 20 + 30 cells after the start.
        window_support::answerNextMessageBox(
            w, [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
        w.newField(maze::StepKind::WallField);
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 10, 10));
        QTest::mouseMove(&w, centre(w, 30, 40));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 30, 40));
        const QJsonObject solved =
            cliJson(copiedSteps(w) << QStringLiteral("start=10:10")
                                   << QStringLiteral("finish=30:40") << QStringLiteral("solve"));
        QCOMPARE(solved["solves"].toArray(), QJsonArray{"found"});
        QCOMPARE(solved["path_cells"].toArray(), QJsonArray{20 + 30 - 1});
    }

    // A line or a rectangle follows the pointer: only the last shape stays, one undo step, and
    // the wide brush paints three cells round each of its cells, as labyrinth-cli makes them.
    void aLineAndARectangleFollowThePointerAsOneUndoStep() {
        Editing e;
        QVERIFY(e.ok);
        TLabyrinth& w = e.window;
        w.newField(maze::StepKind::EmptyField);
        // The tools are in the field's menu while editing: "Zeichnen".
        QMenu* menu = window_support::openFieldMenu(w);
        QVERIFY(menu);
        QMenu* drawing = window_support::subMenu(*menu, QStringLiteral("Zeichnen"));
        QVERIFY(drawing);
        QStringList tools;
        for (QAction* entry : drawing->actions()) {
            tools << entry->text();
            if (entry->text() == QStringLiteral("Linie"))
                entry->trigger();
        }
        QCOMPARE(tools, (QStringList{"Freihand", "Linie", "Rechteck", "",
                                     QStringLiteral("Breiter Pinsel (3 × 3 Felder)")}));
        menu->close();
        QCOMPARE(w.drawingTool(), maze::DrawingTool::Line);
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 10, 10));
        QTest::mouseMove(&w, centre(w, 10, 30));
        QTest::mouseMove(&w, centre(w, 20, 10));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 20, 10));
        QStringList walls;
        for (int k = 0; k < maze::CellCount; ++k)
            if (maze::isInterior(w.labState().LabGrid, maze::rowOfDisplayIndex(k),
                                 maze::colOfDisplayIndex(k)) &&
                w.labCell(k).text == QStringLiteral("#"))
                walls << QStringLiteral("%1:%2")
                             .arg(maze::rowOfDisplayIndex(k))
                             .arg(maze::colOfDisplayIndex(k));
        QStringList line;
        for (int row = 10; row <= 20; ++row)
            line << QStringLiteral("%1:10").arg(row);
        QCOMPARE(walls, line);
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson(copiedSteps(w))));
        w.undoEdit();
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson({"empty"})));

        w.setDrawingTool(maze::DrawingTool::Rectangle);
        w.setBrush(maze::WideBrush);
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 10, 10));
        QTest::mouseMove(&w, centre(w, 40, 40));
        QTest::mouseMove(&w, centre(w, 30, 30));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 30, 30));
        for (const auto& [row, col] : {std::pair{9, 9}, {11, 20}, {31, 31}, {20, 29}})
            QCOMPARE(cellText(w, row, col), QStringLiteral("#"));
        for (const auto& [row, col] : {std::pair{12, 12}, {20, 20}, {40, 40}, {35, 35}})
            QCOMPARE(cellText(w, row, col), QString());
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson(copiedSteps(w))));
        w.undoEdit();
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson({"empty"})));
    }

    // "Zuletzt geöffnet": the files opened and saved, newest first, kept for the next start and
    // opened from the field's menu; one that is gone is said so and leaves the list.
    void recentFilesAreKeptForTheNextStartAndOpenAgain() {
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QTemporaryDir folder;
        const QString a =
            QFileInfo(folder.filePath(QStringLiteral("a.labyrinth"))).absoluteFilePath();
        const QString b =
            QFileInfo(folder.filePath(QStringLiteral("b&c.labyrinth"))).absoluteFilePath();
        {
            Editing e;
            QVERIFY(e.ok);
            QCOMPARE(e.window.recentFiles(), QStringList());
            QVERIFY(e.window.saveMazeFile(a).isEmpty());
            e.window.toggleCell(2, 2);
            QVERIFY(e.window.saveMazeFile(b).isEmpty());
            QCOMPARE(e.window.recentFiles(), (QStringList{b, a}));
            QVERIFY(e.window.openMazeFile(a).isEmpty());
            QCOMPARE(e.window.recentFiles(), (QStringList{a, b}));
        }
        // As at the next start: a new window lists them, and its entry opens the file.
        TLabyrinth w(window_support::seedList({1}));
        QVERIFY(window_support::showExposed(w));
        QMenu* menu = window_support::openFieldMenu(w);
        QVERIFY(menu);
        QMenu* recent = window_support::subMenu(*menu, QStringLiteral("Zuletzt geöffnet"));
        QVERIFY(recent && recent->isEnabled());
        QStringList entries;
        for (QAction* entry : recent->actions())
            entries << entry->text();
        QCOMPARE(entries, (QStringList{"&1 a.labyrinth", "&2 b&&c.labyrinth", "", "Liste leeren"}));
        recent->actions()[1]->trigger();
        menu->close();
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson({"open=" + b})));
        QCOMPARE(w.windowTitle(), QStringLiteral("b&c.labyrinth[*] – Labyrinth"));
        QCOMPARE(w.recentFiles(), (QStringList{b, a}));

        QVERIFY(QFile::remove(a));
        QString said;
        window_support::answerMessageBoxWhenOpen(w, [&said](QMessageBox& box) {
            said = box.text() + u' ' + box.informativeText();
            box.accept();
        });
        w.openRecentFile(a);
        QVERIFY2(said.contains(QStringLiteral("„%1“").arg(QDir::toNativeSeparators(a))),
                 qPrintable(said));
        QCOMPARE(w.recentFiles(), QStringList{b});
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson({"open=" + b})));
    }

    // Edits are a document's changes: the title marks them, and what would lose them (closing,
    // a new maze, a new field, another file) asks first; "Abbrechen" changes nothing,
    // "Speichern" saves to the maze's file. A maze of the buttons alone asks nothing.
    void unsavedEditsAreAskedAboutBeforeTheyAreLost() {
        Editing e;
        QVERIFY(e.ok);
        TLabyrinth& w = e.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Labyrinth"));
        QVERIFY(!w.isWindowModified());
        int asked = 0;
        const auto answer = [&](QMessageBox::StandardButton button) {
            window_support::answerNextMessageBox(w, [&asked, button](QMessageBox& box) {
                ++asked;
                QCOMPARE(box.text(), QStringLiteral("Änderungen speichern?"));
                box.button(button)->click();
            });
        };
        w.toggleCell(1, 3);
        QVERIFY(w.isWindowModified());
        const QStringList edited = window_support::labelTexts(w);
        // A save that fails names the file and leaves the edits unsaved.
        const QString refused = w.saveMazeFile(QStringLiteral("/proc/m1.labyrinth"));
        QVERIFY2(refused.startsWith(QStringLiteral("„/proc/m1.labyrinth“: ")), qPrintable(refused));
        QVERIFY(w.isWindowModified());
        QCOMPARE(w.windowTitle(), QStringLiteral("Labyrinth[*]"));

        QTemporaryDir folder;
        const QString other = folder.filePath(QStringLiteral("other.labyrinth"));
        QFile otherFile(other);
        QVERIFY(otherFile.open(QIODevice::WriteOnly));
        otherFile.write(cliOutput({"--maze", "create=9"}));
        otherFile.close();
        const std::function<void()> losing[] = {
            [&] { QVERIFY(!w.close()); },
            [&] { QTest::mouseClick(w.createLabButton(), Qt::LeftButton); },
            [&] { w.newField(maze::StepKind::EmptyField); },
            [&] { QCOMPARE(w.openMazeFile(other), QString()); },
        };
        for (const auto& lose : losing) {
            answer(QMessageBox::Cancel);
            lose();
            QCOMPARE(window_support::labelTexts(w), edited);
            QVERIFY(w.isWindowModified());
        }
        QCOMPARE(asked, 4);

        // Saved, the maze is the file's: its name in the title, Ctrl+S writes there at once.
        const QString path = folder.filePath(QStringLiteral("mine.labyrinth"));
        QCOMPARE(w.saveMazeFile(path), QString());
        QCOMPARE(w.windowTitle(), QStringLiteral("mine.labyrinth[*] – Labyrinth"));
        QVERIFY(!w.isWindowModified());
        w.toggleCell(1, 4);
        QVERIFY(w.isWindowModified());
        // The questions took the window's activation with them; the keys need it back.
        QVERIFY(window_support::activate(w));
        QTest::keyClick(w.focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!w.isWindowModified());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), cliOutput(QStringList{"--maze"} << copiedSteps(w)));
        saved.close();

        // "Speichern" in the question saves, then the window closes.
        w.toggleCell(1, 5);
        answer(QMessageBox::Save);
        QVERIFY(w.close());
        QCOMPARE(asked, 5);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), cliOutput(QStringList{"--maze"} << copiedSteps(w)));

        // Nothing edited since: a new maze, another file and closing ask nothing, and a new
        // maze of the buttons has neither file nor changes.
        QVERIFY(window_support::showExposed(w));
        answer(QMessageBox::Cancel);
        QCOMPARE(w.openMazeFile(other), QString());
        QCOMPARE(w.windowTitle(), QStringLiteral("other.labyrinth[*] – Labyrinth"));
        answer(QMessageBox::Cancel);
        QTest::mouseClick(w.createLabButton(), Qt::LeftButton);
        QCOMPARE(w.windowTitle(), QStringLiteral("Labyrinth"));
        answer(QMessageBox::Cancel);
        QVERIFY(w.close());
        QCOMPARE(asked, 5);
    }

    // Edit mode shows: a frame in the highlight colour round the field on all four sides and a
    // cross over the window; Ctrl+B switches it, and a new field comes with it on.
    void editModeShowsAndANewFieldSwitchesItOn() {
        TLabyrinth w(window_support::seedList({5}));
        QVERIFY(window_support::showExposed(w) && window_support::activate(w));
        window_clicks::walk(w, {"create=5"});
        QCoreApplication::processEvents();
        const QRect field = w.labField()->slotsRect().translated(w.labField()->pos());
        const int out = TLabyrinth::EditFrameWidth; // in the frame, outside the cells
        const QPoint sides[] = {{field.left() - out, field.center().y()},
                                {field.right() + out, field.center().y()},
                                {field.center().x(), field.top() - out},
                                {field.center().x(), field.bottom() + out}};
        const maze::Rgb ground = rgbOf(w.palette().color(QPalette::Window));
        const auto frameShown = [&] {
            const QImage shot = w.grab().toImage();
            int shown = 0;
            for (const QPoint& at : sides)
                shown += maze::contrast(rgbOf(shot.pixelColor(at)), ground) >= 3.0;
            return shown;
        };
        QVERIFY(!w.editing());
        QCOMPARE(frameShown(), 0);
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        QTest::keyClick(w.focusWidget(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(w.editing());
        QCOMPARE(frameShown(), 4);
        QCOMPARE(w.cursor().shape(), Qt::CrossCursor);
        QCOMPARE(w.createLabButton()->cursor().shape(), Qt::ArrowCursor);
        QTest::keyClick(w.focusWidget(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!w.editing());
        QCOMPARE(frameShown(), 0);
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        for (const maze::StepKind kind : {maze::StepKind::EmptyField, maze::StepKind::WallField}) {
            w.setEditing(false);
            w.newField(kind);
            QVERIFY(w.editing());
        }
    }

    // "Perfektes Labyrinth" makes the maze labyrinth-cli makes of perfect=SEED; placed at random
    // on it, the marks are always joined by its one way.
    void aPerfectMazeIsTheCliOnesAndAlwaysSolved() {
        for (const std::uint32_t seed : {7u, 21u, 40u}) {
            TLabyrinth w(window_support::seedList({seed, seed + 1}));
            QVERIFY(window_support::showExposed(w));
            w.createPerfectLab();
            QCOMPARE(copiedSteps(w), QStringList{QStringLiteral("perfect=%1").arg(seed)});
            QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson(copiedSteps(w))));
            QTest::mouseClick(w.createStarFinButton(), Qt::LeftButton);
            // (Were there no way, its message box is answered, and the solve below says so.)
            window_support::answerNextMessageBox(w, [](QMessageBox& box) { box.accept(); });
            QTest::mouseClick(w.workLabButton(), Qt::LeftButton);
            QVERIFY2(
                copiedSteps(w).join(' ').endsWith(QStringLiteral("place=%1 solve").arg(seed + 1)),
                qPrintable(w.stepsCommand()));
            const QJsonObject solved = cliJson(copiedSteps(w));
            QCOMPARE(solved["solves"].toArray(), QJsonArray{"found"});
            QCOMPARE(window_support::labelTexts(w), cliLabels(solved));
        }
    }

    // Ctrl+V takes a maze file's text, a page link's steps or the line "Schritte kopieren" gives,
    // each shown as labyrinth-cli makes it; what is none of them is said, and changes nothing.
    void aPastedMazeLinkOrLineIsShownAsTheCliMakesIt() {
        TLabyrinth w(window_support::seedList({5, 6}));
        QVERIFY(window_support::showExposed(w) && window_support::activate(w));
        // (A question asked takes the window's activation; the keys need it back.)
        const auto paste = [&](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            QVERIFY(window_support::activate(w));
            QTest::keyClick(w.focusWidget(), Qt::Key_V, Qt::ControlModifier);
        };
        const QByteArray file = cliOutput({"--maze", "create=12", "place=13", "wall=2:2"});
        paste(QString::fromUtf8(file));
        QCOMPARE(window_support::labelTexts(w),
                 cliLabels(cliJson(QStringList{"create=12", "place=13", "wall=2:2"})));
        QVERIFY(w.isWindowModified()); // a maze of no file yet
        const struct {
            QString pasted;
            QStringList steps;
        } taken[] = {
            {"https://example.org/labyrinth/index.html?run=create%3D5,place%3D6,solve&step=10",
             {"create=5", "place=6", "solve"}},
            {"labyrinth-cli run perfect=3 place=4 solve", {"perfect=3", "place=4", "solve"}},
            // Another size and wall share, and back.
            {"?run=size=20x12,walls=25,create=8,place=9,solve",
             {"size=20x12", "walls=25", "create=8", "place=9", "solve"}},
            // (settings that are the defaults already are no steps of their own)
            {"labyrinth-cli run size=50x50 walls=39 create=5", {"create=5"}},
        };
        // The labels of the maze's own rows and columns, as labyrinth-cli names its cells.
        const auto shownLabels = [&](const QJsonObject& json) {
            QStringList texts;
            for (int row = 0; row < json["height"].toInt(); ++row)
                for (int col = 0; col < json["width"].toInt(); ++col)
                    texts << w.labCell(maze::displayIndex(row, col)).text;
            return texts;
        };
        for (const auto& t : taken) {
            window_support::answerNextMessageBox(
                w, [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
            paste(t.pasted);
            QCOMPARE(copiedSteps(w), t.steps);
            const QJsonObject json = cliJson(t.steps);
            QCOMPARE(shownLabels(json), cliLabels(json));
        }
        // A maze file of another size, pasted.
        window_support::answerNextMessageBox(
            w, [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
        QCOMPARE(w.pasteMaze(cliMazeFile({"size=12x8", "create=5"})), QString());
        QCOMPARE(shownLabels(cliJson({"size=12x8", "create=5"})),
                 cliLabels(cliJson({"size=12x8", "create=5"})));
        QCOMPARE(w.labField()->rowCount(), 8);
        const QStringList before = window_support::labelTexts(w);
        const struct {
            QString pasted;
            QString says;
        } refused[] = {
            {"Hallo", "weder ein Labyrinth noch ein Link"},
            {"?run=create,plaze", "Schritt 2 „plaze“ des eingefügten Texts ist kein Schritt"},
            {"?run=maze=ABC", "der Labyrinth-Code ist beschädigt: er hat 3 Zeichen"},
            {"labyrinth-cli run create=5 solve",
             "Schritt 2 „solve“ des eingefügten Texts braucht Start und Ziel"},
            {"labyrinth-maze 1\n#####", "Der eingefügte Text ist kein Labyrinth: Zeile 3"},
            {"?run=size=4x4,create", "Schritt 1 des eingefügten Texts: "},
            {"labyrinth-cli run walls=61 create", "Schritt 1 des eingefügten Texts: "},
        };
        for (const auto& r : refused) {
            const QString why = w.pasteMaze(r.pasted);
            QVERIFY2(why.contains(r.says), qPrintable(why));
            QCOMPARE(window_support::labelTexts(w), before);
        }
    }

    void aMarkIsCarriedToFloorOnly() {
        Editing e;
        QVERIFY(e.ok);
        TLabyrinth& w = e.window;
        const auto& state = w.labState();
        // Taken once, before any drag. The refused drop leaves the mark here, so the second drag
        // can start from the same point.
        const QPoint start = centre(w, state.StartRow, state.StartCol);
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(&w, centre(w, 1, 1));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 1, 1)); // a wall
        QCOMPARE(cellText(w, 1, 1), QStringLiteral("#"));
        // After the drop on a wall the mark must still be at the state's start cell, neither lost
        // nor moved.
        QCOMPARE(w.labCell(maze::displayIndex(state.StartRow, state.StartCol)).text,
                 QStringLiteral("S"));
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(&w, centre(w, 1, 3));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 1, 3));
        QCOMPARE(cellText(w, 1, 3), QStringLiteral("S"));
        const QJsonObject json = cliJson(copiedSteps(w));
        // The CLI reads the new start from the copied steps, so the move is part of them and not
        // just of the picture.
        QCOMPARE(json["start"].toArray(), (QJsonArray{1, 3}));
        QCOMPARE(window_support::labelTexts(w), cliLabels(json));
        QVERIFY(w.workLabButton()->isEnabled());
    }

    void theCursorsKeysEditAndUndoRedoFollow() {
        Editing e;
        QVERIFY(e.ok);
        TLabyrinth& w = e.window;
        LabField* field = fieldOf(w);
        field->setFocus(Qt::TabFocusReason);
        field->setCursorCell(maze::displayIndex(1, 3));
        QTest::keyClick(field, Qt::Key_Space);
        QCOMPARE(cellText(w, 1, 3), QStringLiteral("#"));
        // The announcement counts from 1, so cell 1,3 is "Zeile 2, Spalte 4".
        QCOMPARE(field->announcement(), QStringLiteral("Zeile 2, Spalte 4: Wand"));
        QTest::keyClick(field, Qt::Key_Right);
        QTest::keyClick(field, Qt::Key_F);
        QCOMPARE(cellText(w, 1, 4), QStringLiteral("F"));
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson(copiedSteps(w))));

        // Two edits were made, so two undos: the first removes the F at 1,4, the second the wall
        // at 1,3, which leaves the unedited maze.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cellText(w, 1, 4), QString());
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson(Marked)));
        // Both redo keys are tried, Ctrl+Y for the wall and Ctrl+Shift+Z for the F, in the order
        // the edits were made.
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(cellText(w, 1, 3), QStringLiteral("#"));
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(cellText(w, 1, 4), QStringLiteral("F"));

        // Out of edit mode the same keys and the pointer change nothing.
        w.setEditing(false);
        // Taken after edit mode is left, so only what the keys and the click do can make a
        // difference.
        const QStringList before = window_support::labelTexts(w);
        QTest::keyClick(field, Qt::Key_Space);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, centre(w, 5, 5));
        QCOMPARE(window_support::labelTexts(w), before);
    }

    void withTheWaveViewOrTheLessonOpenEveryEditSolvesAgain() {
        Editing e(QStringList{"create=5", "place=6", "solve"});
        QVERIFY(e.ok);
        TLabyrinth& w = e.window;
        w.setWaveShown(true);
        // A wall on the path's first cell: the view shows the new solve at its last front.
        const auto& grid = w.labState().LabGrid;
        int row = -1, col = -1;
        grid.forEachCell([&](int r, int c, maze::CellCode code) {
            if (code == maze::cell::Path && row < 0)
                row = r, col = c;
        });
        QVERIFY(row >= 0);
        w.toggleCell(row, col);
        QVERIFY(w.waveShown());
        const QJsonObject json = cliJson(copiedSteps(w));
        QVERIFY(copiedSteps(w).endsWith(QStringLiteral("solve")));
        int highest = 0;
        for (const QJsonValue& r : json["cells"].toArray())
            for (const QJsonValue& c : r.toArray())
                highest = std::max(highest, c.toString().toInt());
        QCOMPARE(w.waveView()->player().position(), w.labSession().wave()->frontCount());
        QCOMPARE(w.labSession().wave()->frontCount(), highest);
        QCOMPARE(window_support::labelTexts(w), cliLabels(json));

        w.setWaveShown(false);
        LessonWindow* lesson = w.openLesson();
        QVERIFY(lesson);
        w.toggleCell(row, col); // floor again
        QCOMPARE(w.lessonWindow(), lesson);
        QCOMPARE(lesson->step(), lesson->lesson().last());
        QCOMPARE(lesson->lesson().last(), maze::lessonOf(w.labSession())->last());

        // A maze opened meanwhile ends the lesson and is shown as its file has it, unsolved.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("other.labyrinth"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cliOutput({"--maze", "create=9", "place=10"}));
        file.close();
        window_support::answerNextMessageBox(
            w, [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
        QCOMPARE(w.openMazeFile(path), QString());
        QTRY_VERIFY(!w.lessonWindow());
        QVERIFY2(!copiedSteps(w).endsWith(QStringLiteral("solve")), qPrintable(w.stepsCommand()));
        QCOMPARE(window_support::labelTexts(w), cliLabels(cliJson({"open=" + path})));
    }

    void aSavedMazeOpensAsItWasAndMatchesTheCli() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("mine.labyrinth"));
        Editing e(QStringList{"create=5", "place=6", "solve"});
        QVERIFY(e.ok);
        e.window.toggleCell(1, 3);
        QCOMPARE(e.window.saveMazeFile(path), QString());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QCOMPARE(bytes, cliOutput(QStringList{"--maze"} + copiedSteps(e.window)));
        // The CLI opens the file and writes it again: the same bytes show that nothing is lost on
        // the way.
        QCOMPARE(bytes, cliOutput({"--maze", "open=" + path}));

        TLabyrinth other;
        QVERIFY(window_support::showExposed(other));
        QCOMPARE(other.openMazeFile(path), QString());
        const QStringList opened = window_support::labelTexts(other);
        QCOMPARE(opened, cliLabels(cliJson({"open=" + path})));
        QVERIFY(other.workLabButton()->isEnabled()); // the file's marks: it can be solved
        QVERIFY(!other.createStarFinButton()->isEnabled());
        QCOMPARE(cliJson(copiedSteps(other))["cells"], cliJson({"open=" + path})["cells"]);

        // A file dropped on the window opens the same.
        TLabyrinth dropped;
        QVERIFY(window_support::showExposed(dropped));
        QMimeData data;
        // The events only point to this data, so it must outlive both of them.
        data.setUrls({QUrl::fromLocalFile(path)});
        // Straight to the window: outside a real drag, the application passes no drop on.
        QVERIFY(dropped.acceptDrops());
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        // QWidget's event() is protected but QObject's is public; being virtual, the call through
        // the base still reaches the window's own handling.
        static_cast<QObject&>(dropped).event(&enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject&>(dropped).event(&drop);
        QCOMPARE(window_support::labelTexts(dropped), opened);
    }

    // A maze being edited is saved with what it has, and opens again to be edited on.
    void aMazeWithOneMarkOrNoneSavedOpensAgain() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Editing e;
        QVERIFY(e.ok);
        e.window.newField(maze::StepKind::EmptyField);
        const QString none = folder.filePath(QStringLiteral("none.labyrinth"));
        QCOMPARE(e.window.saveMazeFile(none), QString());
        e.window.putMark(maze::cell::Start, 5, 5);
        const QString one = folder.filePath(QStringLiteral("one.labyrinth"));
        QCOMPARE(e.window.saveMazeFile(one), QString());
        for (const QString& path : {none, one}) {
            TLabyrinth other;
            QVERIFY(window_support::showExposed(other));
            QCOMPARE(other.openMazeFile(path), QString());
            QCOMPARE(window_support::labelTexts(other), cliLabels(cliJson({"open=" + path})));
            QVERIFY(!other.workLabButton()->isEnabled()); // no solve without both marks
        }
        TLabyrinth other;
        QVERIFY(window_support::showExposed(other));
        QCOMPARE(other.openMazeFile(one), QString());
        QCOMPARE(cellText(other, 5, 5), QStringLiteral("S"));
    }

    void aBadFileIsNamedWithItsPlaceAndChangesNothing() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray good = cliOutput({"--maze", "create=5", "place=6"});
        const int row4 = 17 + 51 * 3; // where line 5 begins
        const auto changed = [&](int at, const QByteArray& with) {
            QByteArray bytes = good;
            bytes.replace(at, with.size(), with);
            return bytes;
        };
        const struct {
            const char* name;
            QByteArray bytes;
            QString says;
        } cases[] = {
            {"unknown", changed(row4 + 9, "?"), "Zeile 5, Spalte 10: unbekanntes Zeichen „?“"},
            {"ring", changed(row4, "."), "Zeile 5, Spalte 1: "},
            {"no-header", "hallo\n", "Zeile 1: "},
            {"binary", changed(row4 + 2, QByteArray(1, '\0')), "Zeile 5, Spalte 3: "},
            {"large", good + QByteArray(3000, '\n'), "4096 Bytes"},
        };
        Editing e;
        QVERIFY(e.ok);
        const QStringList before = window_support::labelTexts(e.window);
        const QString steps = e.window.stepsCommand();
        for (const auto& c : cases) {
            const QString path = folder.filePath(QString::fromUtf8(c.name) + ".labyrinth");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
            file.close();
            const QString why = e.window.openMazeFile(path);
            QVERIFY2(why.startsWith(QStringLiteral("„%1“, ").arg(path)), qPrintable(why));
            QVERIFY2(why.contains(c.says), qPrintable(why));
        }
        const QString gone = folder.filePath(QStringLiteral("gone.labyrinth"));
        // The system's reason in German (in Qt's words, where its translation is loaded).
        const QString goneSaid = e.window.openMazeFile(gone);
        QVERIFY2(
            goneSaid.startsWith(QStringLiteral("„%1“ kann nicht gelesen werden: ").arg(gone)) &&
                goneSaid.contains(QStringLiteral("nicht gefunden")) &&
                !goneSaid.contains(QString::fromLocal8Bit(std::strerror(ENOENT))),
            qPrintable(goneSaid));
        QVERIFY(e.window.openMazeFile(folder.path()).contains(QStringLiteral("ist ein Ordner")));
        // A pipe no one writes to is refused at once, not waited on; a device is not read.
        const QString pipe = folder.filePath(QStringLiteral("pipe.labyrinth"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        for (const QString& path : {pipe, QStringLiteral("/dev/zero")})
            QCOMPARE(e.window.openMazeFile(path),
                     QStringLiteral("„%1“ ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder "
                                    "ein Socket) und wird nicht gelesen")
                         .arg(path));
        QCOMPARE(window_support::labelTexts(e.window), before);
        QCOMPARE(e.window.stepsCommand(), steps);
    }

    // The digits at the cursor give a floor cell its cost: said, drawn in sand, a step of the
    // copied line that labyrinth-cli writes into a maze file of the second version, undone
    // with Ctrl+Z; a wall takes none.
    void theDigitKeysGiveAFloorCellItsCost() {
        Editing e;
        QVERIFY(e.ok);
        TLabyrinth& w = e.window;
        LabField* field = fieldOf(w);
        QCOMPARE(cellText(w, 1, 3), QString()); // floor in create=5 place=6
        field->setFocus(Qt::TabFocusReason);
        field->setCursorCell(maze::displayIndex(1, 3));
        QTest::keyClick(field, Qt::Key_7);
        QCOMPARE(field->announcement(), QStringLiteral("Zeile 2, Spalte 4: leer, Kosten 7"));
        QCOMPARE(field->cellName(1, 3), QStringLiteral("leer, Kosten 7"));
        QTest::keyClick(field, Qt::Key_Right); // the cursor's ring off the cell
        const QRect square = field->cellSlot(1, 3);
        const auto colourThere = [&] {
            return field->grab().toImage().pixelColor(square.topLeft() + QPoint(1, 1) -
                                                      field->pos());
        };
        QCOMPARE(rgbOf(colourThere()), maze::costFill(7));
        QProcess cli;
        cli.start(QStringLiteral(LABYRINTH_CLI), QStringList{"run", "--maze"} + copiedSteps(w));
        QVERIFY(cli.waitForFinished() && cli.exitCode() == 0);
        const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n');
        QCOMPARE(lines[0], QStringLiteral("labyrinth-maze 2"));
        QCOMPARE(lines[2][3], QChar(u'7'));
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->cellName(1, 3), QStringLiteral("leer"));
        QCOMPARE(colourThere(), w.palette().color(QPalette::Window));
        // 1:1 is a wall: the digit changes nothing.
        const QStringList before = copiedSteps(w);
        field->setCursorCell(maze::displayIndex(1, 1));
        QTest::keyClick(field, Qt::Key_5);
        QCOMPARE(copiedSteps(w), before);
    }

    void blankCellsShowGreyAndAreNamedWhileEditing() {
        Editing e(QStringList{"create=5"});
        QVERIFY(e.ok);
        int block = -1;
        for (int k = 0; k < maze::CellCount && block < 0; ++k)
            if (e.window.labCell(k).code == maze::cell::Block)
                block = k;
        QVERIFY(block >= 0);
        const QRect square = e.window.labField()->cellSlot(maze::rowOfDisplayIndex(block),
                                                           maze::colOfDisplayIndex(block));
        const auto colourThere = [&] {
            return fieldOf(e.window)->grab().toImage().pixelColor(square.center() -
                                                                  e.window.labField()->pos());
        };
        QCOMPARE(colourThere(), QColor(0x85, 0x85, 0x85));
        const int row = maze::rowOfDisplayIndex(block), col = maze::colOfDisplayIndex(block);
        QCOMPARE(e.window.labField()->cellName(row, col), QStringLiteral("gesperrt"));
        e.window.setEditing(false);
        QCOMPARE(colourThere(), e.window.palette().color(QPalette::Window));
        QCOMPARE(e.window.labField()->cellName(row, col), QStringLiteral("leer"));
    }
};

// Supplies main() with a QApplication. The .moc include is needed because the Q_OBJECT class is
// defined in this .cpp and not in a header.
QTEST_MAIN(WindowEditTest)
#include "window_edit_test.moc"
