// Mazes of other sizes in the real window under Qt's offscreen platform: "Größe…" in the field's
// menu makes a maze of the size and wall share chosen, cell for cell as labyrinth-cli makes it,
// on the field's square with larger cells; the accessible table, the cursor and the lesson follow
// the size; a maze file of another size opens; and 50 × 50 again is the field as designed.

#include "LabField.h"
#include "Unit1.h"
#include "compare_window.h"
#include "lesson_field.h"
#include "lesson_window.h"
#include "search_field.h"
#include "size_dialog.h"
#include "window_clicks.h"
#include "window_support.h"

#include <maze/cell_kinds.h>
#include <maze/window_layout.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QJsonArray>
#include <QSpinBox>
#include <QtTest>

namespace {

LabField* fieldOf(const TLabyrinth& window) {
    return const_cast<LabField*>(window.labField());
}

// Chooses `size` and `walls` in the dialog "Größe…" of the field's menu, as a user does: a
// square from the list where it is one, else "Andere Größe" and both sides typed.
void chooseInDialog(TLabyrinth& window, maze::MazeSize size, int walls) {
    QMenu* menu = window_support::openFieldMenu(window);
    QVERIFY(menu);
    QAction* entry = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Größe…"))
            entry = action;
    QVERIFY(entry);
    bool answered = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<SizeDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QComboBox* sizes = dialog->sizeBox();
        const int square = size.width == size.height ? sizes->findData(size.width) : -1;
        sizes->setCurrentIndex(square >= 0 ? square : sizes->count() - 1);
        if (square < 0) {
            QVERIFY(dialog->widthBox()->isEnabled());
            dialog->widthBox()->setValue(size.width);
            dialog->heightBox()->setValue(size.height);
        } else {
            QVERIFY(!dialog->widthBox()->isEnabled());
        }
        dialog->wallsBox()->setValue(walls);
        answered = true;
        dialog->accept();
    });
    entry->trigger();
    menu->close();
    QVERIFY(answered);
}

// The cells labyrinth-cli prints for the steps, by display index; the labels show no numbers.
QStringList cliCells(const QStringList& steps, maze::MazeSize size) {
    const QJsonObject json = window_support::cliJson(steps);
    if (json["width"].toInt() != size.width || json["height"].toInt() != size.height)
        return {QStringLiteral("labyrinth-cli printed another size")};
    QStringList cells;
    const QJsonArray rows = json["cells"].toArray();
    for (int row = 0; row < size.height; ++row)
        for (int col = 0; col < size.width; ++col) {
            const QString text = rows[row].toArray()[col].toString();
            cells << (!text.isEmpty() && text[0].isDigit() ? QString() : text);
        }
    return cells;
}

QStringList shownCells(const TLabyrinth& window, maze::MazeSize size) {
    QStringList cells;
    for (int row = 0; row < size.height; ++row)
        for (int col = 0; col < size.width; ++col)
            cells << window.labCell(maze::displayIndex(row, col)).text;
    return cells;
}

} // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

  private slots:
    void aChosenSizeIsMadeOnTheFieldsSquare_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("walls");
        QTest::newRow("8 x 8, the list's first") << 8 << 8 << 39;
        QTest::newRow("12 x 12, sparse") << 12 << 12 << 20;
        QTest::newRow("30 x 12, typed, wider than high") << 30 << 12 << 39;
        QTest::newRow("5 x 50, the narrowest, no walls") << 5 << 50 << 0;
        QTest::newRow("50 x 50, the densest") << 50 << 50 << 60;
    }
    void aChosenSizeIsMadeOnTheFieldsSquare() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, walls);
        const maze::MazeSize size{width, height};
        TLabyrinth window(window_support::seedList({7, 8}));
        QVERIFY(window_support::showExposed(window));
        const QRect designed = window.labField()->slotsRect();
        chooseInDialog(window, size, walls);

        QCOMPARE(window.labState().LabGrid.size(), size);
        const QString shape = QStringLiteral("size=%1x%2").arg(width).arg(height);
        QStringList steps;
        if (size != maze::FullSize)
            steps << shape;
        if (walls != maze::DefaultWallShare)
            steps << QStringLiteral("walls=%1").arg(walls);
        steps << "create=7";
        QCOMPARE(window.stepsCommand(), "labyrinth-cli run " + steps.join(' '));
        QCOMPARE(shownCells(window, size), cliCells(steps, size));
        QTest::mouseClick(window.createStarFinButton(), Qt::LeftButton);
        window_support::answerNextMessageBox(window, [](QMessageBox& box) { box.accept(); });
        QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
        steps << "place=8"
              << "solve";
        QCOMPARE(shownCells(window, size), cliCells(steps, size));

        // The cells share the field's square: its corner, and its longer side.
        const LabField* field = window.labField();
        QCOMPARE(field->rowCount(), height);
        QCOMPARE(field->columnCount(), width);
        const QRect squares = field->slotsRect();
        QCOMPARE(squares.topLeft(), designed.topLeft());
        const int longer = std::max(squares.width(), squares.height());
        QVERIFY2(std::abs(longer - designed.width()) <= 1, qPrintable(QString::number(longer)));
        const int pitch = designed.width() / std::max(width, height);
        QVERIFY(std::abs(field->cellSlot(0, 1).left() - field->cellSlot(0, 0).left() - pitch) <= 1);
        // Each cell is found where it is drawn, the last one too.
        for (const auto& [row, col] :
             {std::pair{0, 0}, {height / 2, width / 3}, {height - 1, width - 1}})
            QCOMPARE(field->cellAt(field->cellSlot(row, col).center()), std::pair(row, col));
        QCOMPARE(field->cellAt(squares.bottomRight() + QPoint(2, 2)), std::nullopt);
    }

    // A larger window shows the field at a larger pitch: a smaller maze's cells grow with it, and
    // are found where they are drawn.
    void aLargerWindowScalesTheSmallMazeToo() {
        TLabyrinth window(window_support::seedList({3}));
        QVERIFY(window_support::showExposed(window));
        chooseInDialog(window, {12, 12}, 39);
        const QRect before = window.labField()->slotsRect();
        window.resize(2 * window.width(), 2 * window.height());
        QTRY_COMPARE(window.labField()->shownPitch(), 2 * maze::window::CellPitch);
        const LabField* field = window.labField();
        const QRect after = field->slotsRect();
        QVERIFY2(std::abs(after.width() - 2 * before.width()) <= 2,
                 qPrintable(QStringLiteral("%1 then %2").arg(before.width()).arg(after.width())));
        for (const auto& [row, col] : {std::pair{0, 0}, {5, 7}, {11, 11}})
            QCOMPARE(field->cellAt(field->cellSlot(row, col).center()), std::pair(row, col));
    }

    // The labels of the storage outside the maze are no part of the picture: the field widget
    // ends where the maze's labels do, and those are drawn large.
    void nothingOfTheStorageShowsBesideASmallMaze() {
        TLabyrinth window(window_support::seedList({11}));
        QVERIFY(window_support::showExposed(window));
        chooseInDialog(window, {10, 10}, 39);
        const LabField* field = window.labField();
        QVERIFY(!field->showsLabel(maze::displayIndex(0, 10)));
        QVERIFY(!field->showsLabel(maze::displayIndex(10, 0)));
        QVERIFY(field->showsLabel(maze::displayIndex(9, 9)));
        const QRect squares = field->slotsRect();
        const QRect widget = field->geometry().translated(-field->pos());
        // A "#" label hangs past its cell by less than its cell is wide.
        QVERIFY2(widget.right() < squares.right() + squares.width() / 10,
                 qPrintable(QStringLiteral("%1 %2").arg(widget.right()).arg(squares.right())));
        const QImage picture = fieldOf(window)->grab().toImage();
        const QColor ground = fieldOf(window)->palette().color(QPalette::Window);
        // The ring's labels are drawn large: its top row of cells is well inked, where ten
        // labels of the designed size would ink a corner of each cell.
        const int cell = squares.width() / 10;
        int ringInk = 0;
        for (int y = squares.top(); y < squares.top() + cell; ++y)
            for (int x = squares.left(); x <= squares.right(); ++x)
                ringInk += picture.pixelColor(x, y) != ground;
        QVERIFY2(ringInk > squares.width() * cell / 20, qPrintable(QString::number(ringInk)));
    }

    void theTableAndTheCursorFollowTheSize() {
        TLabyrinth window(window_support::seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        QVERIFY(window_support::activate(window));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(fieldOf(window));
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), 50);
        chooseInDialog(window, {12, 9}, 39);
        QCOMPARE(table->tableInterface()->rowCount(), 9);
        QCOMPARE(table->tableInterface()->columnCount(), 12);
        QCOMPARE(table->childCount(), 9 * 12);
        // The ring's corner and a cell inside, named as the labels show them.
        QAccessibleInterface* corner = table->tableInterface()->cellAt(8, 11);
        QVERIFY(corner);
        QCOMPARE(corner->text(QAccessible::Name), QStringLiteral("Wand"));
        QCOMPARE(corner->text(QAccessible::Description), QStringLiteral("Zeile 9, Spalte 12"));
        QCOMPARE(table->tableInterface()->cellAt(9, 0), nullptr);
        QCOMPARE(table->tableInterface()->cellAt(0, 12), nullptr);
        const QRect slot = window.labField()->cellSlot(4, 7);
        QAccessibleInterface* found =
            table->childAt(fieldOf(window)->mapToGlobal(slot.center()).x(),
                           fieldOf(window)->mapToGlobal(slot.center()).y());
        QVERIFY(found && found->tableCellInterface());
        QCOMPARE(found->tableCellInterface()->rowIndex(), 4);
        QCOMPARE(found->tableCellInterface()->columnIndex(), 7);

        // The cursor keeps within the maze: the row's end and the field's are the maze's.
        QVERIFY(window_support::activate(window));
        fieldOf(window)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(window.labField()->hasFocus());
        QTest::keyClick(fieldOf(window), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(window.labField()->cursorCell(), maze::displayIndex(8, 11));
        QTest::keyClick(fieldOf(window), Qt::Key_Right);
        QTest::keyClick(fieldOf(window), Qt::Key_PageDown);
        QCOMPARE(window.labField()->cursorCell(), maze::displayIndex(8, 11));
        QTest::keyClick(fieldOf(window), Qt::Key_Home);
        QCOMPARE(window.labField()->cursorCell(), maze::displayIndex(8, 0));
        // The selected cell is the cursor's, counted in the table's own columns.
        const QList<QAccessibleInterface*> selected = table->tableInterface()->selectedCells();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front()->tableCellInterface()->rowIndex(), 8);
        QCOMPARE(selected.front()->tableCellInterface()->columnIndex(), 0);
        QVERIFY(table->child(8 * 12)->state().focused);

        // A larger maze again: the cursor stays where it was, the table grows.
        QTest::keyClick(fieldOf(window), Qt::Key_End);
        chooseInDialog(window, {20, 20}, 39);
        QCOMPARE(table->childCount(), 400);
        QCOMPARE(window.labField()->cursorCell(), maze::displayIndex(8, 11));
        // A smaller one takes it to the nearest cell.
        chooseInDialog(window, {6, 6}, 39);
        QCOMPARE(window.labField()->cursorCell(), maze::displayIndex(5, 5));
    }

    // Back at 50 × 50 the field is the one every other test knows, pixel for pixel.
    void fiftyByFiftyAgainIsTheDesignedField() {
        TLabyrinth plain(window_support::seedList({21}));
        QVERIFY(window_support::showExposed(plain));
        QTest::mouseClick(plain.createLabButton(), Qt::LeftButton);
        TLabyrinth sized(window_support::seedList({20, 21}));
        QVERIFY(window_support::showExposed(sized));
        chooseInDialog(sized, {16, 16}, 39);
        chooseInDialog(sized, maze::FullSize, 39);
        QCOMPARE(sized.stepsCommand(),
                 QStringLiteral("labyrinth-cli run size=16x16 create=20 size=50x50 create=21"));
        QCOMPARE(sized.labField()->geometry(), plain.labField()->geometry());
        QCOMPARE(fieldOf(sized)->grab().toImage(), fieldOf(plain)->grab().toImage());
    }

    void aMazeFileOfAnotherSizeOpensAndSolves() {
        QTemporaryDir dir;
        const QString path = dir.filePath("klein.labyrinth");
        QProcess cli;
        cli.setStandardOutputFile(path);
        const QStringList made{"size=20x14", "walls=30", "create=3", "place=4"};
        cli.start(QStringLiteral(LABYRINTH_CLI), QStringList{"run", "--maze"} + made);
        QVERIFY(cli.waitForFinished() && cli.exitCode() == 0);
        TLabyrinth window;
        QVERIFY(window_support::showExposed(window));
        QCOMPARE(window.openMazeFile(path), QString());
        QCOMPARE(window.labField()->rowCount(), 14);
        QCOMPARE(window.labField()->columnCount(), 20);
        window_support::answerNextMessageBox(window, [](QMessageBox& box) { box.accept(); });
        QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
        QCOMPARE(shownCells(window, {20, 14}), cliCells(made + QStringList{"solve"}, {20, 14}));
        // The next new maze is as large as the one opened.
        QCOMPARE(window.nextShape().size, (maze::MazeSize{20, 14}));
    }

    // The tests run on a screen of a 1280 × 720 projector (tests/projector_screen.json): the
    // lesson opens filling it, and every maze up to 20 × 20 shows its numbers.
    void onAProjectorSmallMazesShowTheirNumbers_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (const int side : {8, 12, 16, 20})
            QTest::addRow("%d x %d", side, side) << side << side;
        QTest::newRow("20 x 12") << 20 << 12;
        QTest::newRow("12 x 20, taller than wide") << 12 << 20;
    }
    void onAProjectorSmallMazesShowTheirNumbers() {
        QFETCH(int, width);
        QFETCH(int, height);
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 720));
        TLabyrinth window(window_support::seedList({4}));
        QVERIFY(window_support::showExposed(window));
        chooseInDialog(window, {width, height}, 30);
        window.setJoinedMarks(true);
        QTest::mouseClick(window.createStarFinButton(), Qt::LeftButton);
        QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
        LessonWindow* lesson = window.openLesson();
        QVERIFY(lesson);
        QVERIFY(QTest::qWaitForWindowExposed(lesson));
        QVERIFY(lesson->isMaximized());
        QCOMPARE(lesson->frameGeometry().size(), QGuiApplication::primaryScreen()->availableSize());
        const LessonField* field = lesson->field();
        QCOMPARE(field->rowCount(), height);
        QCOMPARE(field->columnCount(), width);
        QVERIFY2(field->cellSize() >= 24, qPrintable(QString::number(field->cellSize())));
        QVERIFY(field->numbersShown());
        QCOMPARE(lesson->numbersHintText(), QString());
        // The board fills the field one way: its cells are as large as the field holds.
        const QRect board = field->slotsRect();
        QVERIFY2(board.height() > field->height() - field->cellSize() ||
                     board.width() > field->width() - field->cellSize(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(board.width())
                                .arg(board.height())
                                .arg(field->width())
                                .arg(field->height())));
    }

    // The full field's cells are too small there: the lesson says so and how to get the
    // numbers; Ctrl++ zooms until they show, the field scrolls with the step's cell in sight,
    // and Ctrl+0 fits it again.
    void onAProjectorTheFullFieldZooms() {
        TLabyrinth window(window_support::seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        window.setJoinedMarks(true);
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        QTest::mouseClick(window.createStarFinButton(), Qt::LeftButton);
        QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
        LessonWindow* lesson = window.openLesson();
        QVERIFY(lesson && QTest::qWaitForWindowExposed(lesson));
        QVERIFY(QTest::qWaitForWindowActive(lesson));
        const int fit = lesson->field()->cellSize();
        QVERIFY2(fit < LessonField::LegibleCell, qPrintable(QString::number(fit)));
        QVERIFY(lesson->numbersHintText().contains(QStringLiteral("Strg++ vergrößert das Feld")));
        QTest::keyClick(lesson, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(lesson->zoom(), 1);
        QTest::keyClick(lesson, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(lesson->zoom(), 2);
        QTRY_VERIFY(lesson->field()->cellSize() >= 2 * fit);
        QVERIFY(lesson->field()->numbersShown());
        QTRY_COMPARE(lesson->numbersHintText(), QString());
        // Larger than its space: the step's cell stays in sight as the lesson steps, to the
        // way back's last cell.
        int at = -1;
        for (int k = lesson->lesson().last(); k > 0 && at < 0; --k) {
            lesson->stepTo(k);
            const auto& board = *lesson->field()->board();
            at = board.at >= 0 ? board.at : board.tested;
        }
        QCoreApplication::processEvents();
        QVERIFY(at >= 0);
        const QWidget* field = lesson->field();
        const QRect seen = field->visibleRegion().boundingRect();
        QVERIFY(seen.size() != field->size());
        QVERIFY(seen.contains(
            lesson->field()->cellSlot(maze::rowOfDisplayIndex(at), maze::colOfDisplayIndex(at))));
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(lesson, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(lesson->zoom(), LessonWindow::MostZoom);
        QTest::keyClick(lesson, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(lesson->zoom(), LessonWindow::MostZoom - 1);
        QTest::keyClick(lesson, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(lesson->zoom(), 0);
        QTRY_COMPARE(lesson->field()->cellSize(), fit);
        QTRY_VERIFY(!lesson->numbersHintText().isEmpty());
    }

    // On a smaller maze the wave view, the editor and the comparison work on its own cells.
    void theWaveViewTheEditorAndTheComparisonFollowTheSize() {
        TLabyrinth window(window_support::seedList({4, 5}));
        QVERIFY(window_support::showExposed(window));
        chooseInDialog(window, {10, 10}, 25);
        window.setJoinedMarks(true);
        QTest::mouseClick(window.createStarFinButton(), Qt::LeftButton);
        QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
        QVERIFY(window.mayShowWave());

        // The wave view names each reached cell with its number, to the last front.
        window.setWaveShown(true);
        const maze::WaveView& wave = *window.labField()->wave();
        window.showWaveFront(wave.frontCount());
        int named = 0;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                if (const int n = wave.number(maze::displayIndex(row, col)); n > 0) {
                    QVERIFY2(window.labField()->cellName(row, col).contains(QString::number(n)),
                             qPrintable(window.labField()->cellName(row, col)));
                    ++named;
                }
        QVERIFY(named > 0);
        window.setWaveShown(false);

        // A click on a floor cell's large square walls it, that cell and no other.
        window.setEditing(true);
        int row = -1, col = -1;
        for (int r = 1; r < 9 && row < 0; ++r)
            for (int c = 1; c < 9 && row < 0; ++c)
                if (window.labState().LabGrid.at(r, c) == maze::cell::Empty)
                    row = r, col = c;
        QVERIFY(row > 0);
        const QPoint at = window.labField()->cellSlot(row, col).center() + window.labField()->pos();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(window.labState().LabGrid.at(row, col), maze::cell::Wall);
        QVERIFY(window.stepsCommand().contains(QStringLiteral("size=10x10")) ||
                window.stepsCommand().contains(QStringLiteral("maze=10x10.")));
        window.setEditing(false);

        // The comparison's fields are tables of the maze's rows and columns, its square filled.
        CompareWindow* compare = window.openComparison();
        QVERIFY(compare);
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        const SearchField* field = compare->field(0);
        QCOMPARE(field->rowCount(), 10);
        QCOMPARE(field->columnCount(), 10);
        const QRect squares = field->slotsRect();
        QVERIFY(squares.width() > field->width() - field->width() / 10 ||
                squares.height() > field->height() - field->height() / 10);
        QCOMPARE(field->cellAt(field->cellSlot(9, 9).center()), std::pair(9, 9));
    }

    void aShapeThatIsNoneChangesNothing() {
        TLabyrinth window(window_support::seedList({1}));
        QVERIFY(window_support::showExposed(window));
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        const QString before = window.stepsCommand();
        for (const maze::MazeShape& none :
             {maze::MazeShape{{4, 4}, 39}, maze::MazeShape{{51, 10}, 39},
              maze::MazeShape{{20, 20}, 61}, maze::MazeShape{{20, 20}, -1}})
            QVERIFY(!window.setMazeShape(none));
        QCOMPARE(window.stepsCommand(), before);
        QCOMPARE(window.labField()->rowCount(), 50);
    }
};

QTEST_MAIN(WindowSizeTest)
#include "window_size_test.moc"
