// The field's cell cursor in the real window under Qt's offscreen platform: the Tab stop after
// the three buttons, walked by its keys and drawn as a ring that goes with the focus, heard by
// screen readers as the focused and selected cell, sharing the wave view's keys; the same cursor
// on the lesson's field; and the field in a high-contrast palette, drawn in its colours.

#include "LabField.h"
#include "Unit1.h"
#include "lesson_field.h"
#include "lesson_window.h"
#include "rgb_colour.h"
#include "window_clicks.h"
#include "window_support.h"

#include <maze/cell_kinds.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QtTest>

namespace {

const QStringList Steps{"create=5", "place=6", "solve"};

int cellOf(const TLabyrinth& window, maze::CellCode code) {
    for (int k = 0; k < maze::CellCount; ++k)
        if (window.labCell(k).code == code)
            return k;
    return -1;
}

QAccessibleInterface* focusedCell(QAccessibleInterface* table) {
    for (int k = 0; k < table->childCount(); ++k)
        if (table->child(k)->state().focused)
            return table->child(k);
    return nullptr;
}

// The window's field, to give the focus and keys to.
LabField* fieldOf(const TLabyrinth& window) {
    return const_cast<LabField*>(window.labField());
}

// The field's pixels, as it paints them.
QImage fieldPicture(const TLabyrinth& window) {
    return fieldOf(window)->grab().toImage();
}

} // namespace

class WindowCursorTest : public QObject {
    Q_OBJECT

  private slots:
    void theCursorWalksTheFieldByItsKeys() {
        TLabyrinth window(window_support::seedList(window_clicks::seedsOf(Steps)));
        QVERIFY(window_support::showExposed(window));
        QVERIFY(window_support::activate(window));
        window_clicks::walk(window, Steps);
        const QImage unfocused = fieldPicture(window);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(fieldOf(window));
        QVERIFY(table);

        // The Tab stop after the last button; the buttons' own order stays.
        window.createLabButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.workLabButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (window.createStarFinButton()->isEnabled()) {
            QCOMPARE(QApplication::focusWidget(), window.createStarFinButton());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), window.labField());
        QCOMPARE(window.labField()->cursorCell(), 0);

        const int start = cellOf(window, maze::cell::Start);
        const int finish = cellOf(window, maze::cell::Finish);
        QVERIFY(start >= 0 && finish >= 0);
        struct Move {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int row, column;
        };
        const Move moves[] = {
            {Qt::Key_Right, Qt::NoModifier, 0, 1},
            {Qt::Key_Down, Qt::NoModifier, 1, 1},
            {Qt::Key_End, Qt::NoModifier, 1, 49},
            {Qt::Key_PageDown, Qt::NoModifier, 11, 49},
            {Qt::Key_Home, Qt::NoModifier, 11, 0},
            {Qt::Key_Left, Qt::NoModifier, 11, 0},
            {Qt::Key_PageUp, Qt::NoModifier, 1, 0},
            {Qt::Key_PageUp, Qt::NoModifier, 0, 0},
            {Qt::Key_End, Qt::ControlModifier, 49, 49},
            {Qt::Key_Down, Qt::NoModifier, 49, 49},
            {Qt::Key_S, Qt::ShiftModifier, start / 50, start % 50},
            {Qt::Key_F, Qt::ShiftModifier, finish / 50, finish % 50},
            {Qt::Key_Home, Qt::ControlModifier, 0, 0},
        };
        for (const Move& move : moves) {
            QTest::keyClick(QApplication::focusWidget(), move.key, move.modifiers);
            const int k = move.row * 50 + move.column;
            QCOMPARE(window.labField()->cursorCell(), k);
            QCOMPARE(QApplication::focusWidget(), window.labField());
            // Screen readers: the cursor's cell is the one focused and selected, and says where.
            QAccessibleInterface* cell = focusedCell(table);
            QVERIFY(cell);
            QCOMPARE(cell, table->child(k));
            QVERIFY(cell->state().selected);
            QCOMPARE(cell->text(QAccessible::Description),
                     QStringLiteral("Zeile %1, Spalte %2").arg(move.row + 1).arg(move.column + 1));
            QCOMPARE(table->tableInterface()->selectedCells(), QList{cell});
        }
        QCOMPARE(table->child(finish)->text(QAccessible::Name), QString("Ziel"));

        // Drawn on its cell as a ring in the text colour with the window's inside, and only there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ShiftModifier);
        const QImage focused = fieldPicture(window);
        const QRect ring = window.labField()->cellSlot(finish / 50, finish % 50);
        const QColor text = window.labField()->palette().color(QPalette::WindowText);
        const QColor ground = window.labField()->palette().color(QPalette::Window);
        QCOMPARE(focused.pixelColor(ring.right() - 2, ring.bottom()), text);
        QCOMPARE(focused.pixelColor(ring.right() - 2, ring.bottom() - 2), ground);
        // The cell's letter is drawn over the ring: wherever the "F" inks the cell, it still
        // does with the cursor on it, the light inner ring included.
        int inked = 0;
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x = ring.left(); x <= ring.right(); ++x)
                if (maze::contrast(rgbOf(unfocused.pixelColor(x, y)), rgbOf(ground)) > 3.0) {
                    ++inked;
                    QVERIFY2(maze::contrast(rgbOf(focused.pixelColor(x, y)), rgbOf(ground)) > 3.0,
                             qPrintable(QString("the F lost at %1, %2").arg(x).arg(y)));
                }
        QVERIFY(inked > 5);
        int differ = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                    QVERIFY2(ring.contains(x, y), qPrintable(QString("%1, %2").arg(x).arg(y)));
                    ++differ;
                }
        QVERIFY(differ > 20);
        // Gone with the focus; a click on a button leaves the cursor's cell as it was.
        window.createLabButton()->setFocus(Qt::TabFocusReason);
        QCOMPARE(fieldPicture(window), unfocused);
        QVERIFY(!focusedCell(table));
        QCOMPARE(window.labField()->cursorCell(), finish);
    }

    // In the wave view the cursor keeps the arrows, Home and End, and Space still plays.
    void theCursorSharesTheWaveViewsKeys() {
        TLabyrinth window(window_support::seedList(window_clicks::seedsOf(Steps)));
        QVERIFY(window_support::showExposed(window));
        QVERIFY(window_support::activate(window));
        window_clicks::walk(window, Steps);
        window.setWaveShown(true);
        QVERIFY(window.waveShown());
        window.showWaveFront(10);
        fieldOf(window)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), window.labField());
        const int front = window.labField()->waveFront();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_End, Qt::Key_Left})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(window.labField()->cursorCell(), 1 * 50 + 48);
        QCOMPARE(window.labField()->waveFront(), front);
        // On a button the same key steps the wave.
        window.workLabButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTRY_COMPARE(window.labField()->waveFront(), front - 1);
        QCOMPARE(window.labField()->cursorCell(), 1 * 50 + 48);
        // Space on the field plays the wave on from where it stands.
        fieldOf(window)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(window.labField()->waveFront() > front);
        QCOMPARE(window.labField()->cursorCell(), 1 * 50 + 48);
    }

    // The lesson's field has the same cursor: its keys are the cursor's while it has the focus,
    // the lesson's again once the focus is on a button; its cell is the focused one.
    void theLessonsFieldHasTheCursorToo() {
        TLabyrinth window(window_support::seedList(window_clicks::seedsOf(Steps)));
        QVERIFY(window_support::showExposed(window));
        window_clicks::walk(window, Steps);
        LessonWindow* lesson = window.openLesson();
        QVERIFY(lesson);
        QVERIFY(QTest::qWaitForWindowExposed(lesson));
        QApplication::setActiveWindow(lesson);
        auto* field = lesson->findChild<LessonField*>();
        QVERIFY(field);
        QCOMPARE(field->focusPolicy(), Qt::TabFocus);
        field->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        const int step = lesson->step();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_End})
            QTest::keyClick(field, key);
        QCOMPARE(field->cursorCell(), 1 * 50 + 49);
        QCOMPARE(lesson->step(), step);
        QTest::keyClick(field, Qt::Key_F, Qt::ShiftModifier);
        const int finish = cellOf(window, maze::cell::Finish);
        QCOMPARE(field->cursorCell(), finish);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(focusedCell(table), table->child(finish));
        QCOMPARE(table->child(finish)->text(QAccessible::Name), QString("Ziel"));
        // Drawn: black on its edge, white within, on the F square.
        const QImage picture = field->grab().toImage();
        const QRect square = field->cellSlot(finish / 50, finish % 50);
        QCOMPARE(picture.pixelColor(square.center().x(), square.top()), QColor(Qt::black));
        const int edge = std::max(2, square.width() / 10);
        QCOMPARE(picture.pixelColor(square.center().x(), square.top() + edge), QColor(Qt::white));
        // Right on a button steps the lesson again.
        auto* button = lesson->findChild<QPushButton*>();
        QVERIFY(button);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Right);
        QTRY_COMPARE(lesson->step(), step + 1);
        QCOMPARE(field->cursorCell(), finish);
    }

    // A high-contrast palette (light text on black, as the desktop's dark theme gives it): the
    // labels are drawn in its text colour, on its ground.
    void theFieldFollowsAHighContrastPalette() {
        TLabyrinth window(window_support::seedList(window_clicks::seedsOf(Steps)));
        QPalette dark = window.palette();
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, QColor(255, 255, 0));
        window.setPalette(dark);
        QVERIFY(window_support::showExposed(window));
        window_clicks::walk(window, Steps);
        const QImage picture = window.grab().toImage();
        int text = 0, other = 0;
        for (int y = 10; y < 510; ++y)
            for (int x = 10; x < 510; ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.blue() == 0 && c.red() == c.green() && c.red() > 64)
                    ++text; // the text colour, or a blend with the ground much of it
                else if (c.blue() != 0 || c.red() != c.green())
                    ++other; // neither the ground nor the text, nor a blend of the two
            }
        // The walls and marks: thousands of pixels in the palette's text colour, none in another
        // (the window's own black text on black would leave none).
        QVERIFY2(text > 5000, qPrintable(QString::number(text)));
        QCOMPARE(other, 0);
    }
};

QTEST_MAIN(WindowCursorTest)
#include "window_cursor_test.moc"
