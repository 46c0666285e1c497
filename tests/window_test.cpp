// The real main window on Qt's offscreen platform, clicked through its buttons.

#include "label_reference.h"
#include "lesson_window.h"
#include "rgb_colour.h"

#include "focus_ring_style.h"
#include "screen_fit.h"
#include "window_support.h"
#include <maze/window_layout.h>

#include <maze/cell_kinds.h>
#include <maze/operations.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>

#include <deque>
#include <memory>

namespace {

// The focus events screen readers are sent: what took the focus, and its child (-1 for none).
QList<std::pair<QObject*, int>> focusEvents;
void recordFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        focusEvents.append({event->object(), event->child()});
}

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

template <typename Wanted> Cycle firstCycleWhere(Wanted wanted) {
    for (std::uint32_t seed = 1;; seed += 2) {
        Cycle c = cycleFor(seed, seed + 1);
        if (wanted(c))
            return c;
    }
}

Cycle firstCycleWith(maze::SolveResult wanted) {
    return firstCycleWhere([wanted](const Cycle& c) { return c.result == wanted; });
}

// Start and finish side by side, so their labels touch.
bool marksTouch(const Cycle& c) {
    const maze::LabState& s = c.afterPlace;
    return std::abs(s.StartRow - s.FinRow) + std::abs(s.StartCol - s.FinCol) == 1;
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

// The field painted by itself into an image on the window's ground, as a saved picture is.
QImage paintedIntoAnImage(const TLabyrinth& window) {
    QImage image(label_reference::FieldArea.size(), QImage::Format_RGB32);
    image.fill(window.palette().color(QPalette::Window));
    QPainter painter(&image);
    window.labField()->paint(painter, image.rect());
    return image;
}

// The window's field against plain QLabels showing the same texts: rendered anew, as the
// window repainted only what changed, and painted into an image.
void expectPictureOfPlainLabels(TLabyrinth& window, label_reference::PlainLabelPicture& plain,
                                const char* step) {
    plain.showTexts(labelTexts(window));
    const QImage expected = plain.grab(label_reference::FieldArea).toImage();
    for (const auto& [how, picture] :
         {std::pair{"rendered", window.grab(label_reference::FieldArea).toImage()},
          std::pair{"on screen", label_reference::onScreen(window)},
          std::pair{"painted into an image", paintedIntoAnImage(window)}}) {
        const auto d = label_reference::compare(picture, expected);
        if (d.pixels != 0)
            QFAIL(qPrintable(QStringLiteral("%1, %2: %3 pixels differ from plain labels, first at "
                                            "(%4, %5)")
                                 .arg(step, how)
                                 .arg(d.pixels)
                                 .arg(d.first.x())
                                 .arg(d.first.y())));
    }
}

// The region of each paint event a widget gets, gathered.
struct PaintRecorder : QObject {
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

// What a screen reader calls a cell, by the text it shows.
QString spokenName(const QString& text) {
    static const QHash<QString, QString> names{{"#", "Wand"}, {"S", "Start"}, {"F", "Ziel"},
                                               {"X", "Weg"},  {" ", "leer"},  {"", "leer"}};
    return names.value(text, "?");
}

// The accessibility events the window sends while a test looks, picked up where Qt hands them
// to the platform.
QList<QAccessibleTableModelChangeEvent::ModelChangeType> tableChanges;
QObject* tableChangeSource = nullptr;
void recordTableChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TableModelChanged && event->object() == tableChangeSource)
        tableChanges << static_cast<QAccessibleTableModelChangeEvent*>(event)->modelChangeType();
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
        // The one source of the geometry that the page is written from holds the same form.
        namespace w = maze::window;
        QCOMPARE(window.size(), QSize(w::ClientWidth, w::ClientHeight));
        QCOMPARE(window.pos(), QPoint(w::Left, w::Top));
        for (const auto& [button, place] : {std::pair{window.createLabButton(), w::CreateLabButton},
                                            {window.workLabButton(), w::WorkLabButton},
                                            {window.createStarFinButton(), w::CreateStarFinButton}})
            QCOMPARE(button->geometry(), QRect(place.left, place.top, place.width, place.height));
    }

    // The frame of 516 × 619 (client area and an X11 frame) on screens' free areas.
    void frameFitsTheScreen_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("fits as designed") << QRect(0, 0, 1280, 1024) << QPoint(259, 71);
        QTest::newRow("exactly fits") << QRect(0, 0, 775, 690) << QPoint(259, 71);
        QTest::newRow("too low by one") << QRect(0, 0, 1280, 689) << QPoint(259, 70);
        QTest::newRow("too short: top edge") << QRect(0, 0, 800, 600) << QPoint(259, 0);
        QTest::newRow("too narrow: left edge") << QRect(0, 0, 480, 1024) << QPoint(0, 71);
        QTest::newRow("panel above") << QRect(0, 100, 1280, 924) << QPoint(259, 100);
        QTest::newRow("panel on the left, small") << QRect(64, 24, 736, 576) << QPoint(259, 24);
        QTest::newRow("second screen to the right")
            << QRect(1920, 0, 1024, 768) << QPoint(1920, 71);
    }
    void frameFitsTheScreen() {
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(fittedFramePosition(QRect(QPoint(259, 71), QSize(516, 619)), area), place);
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

    // Made larger, the window shows larger cells, of whole pixels, with their text, and takes
    // clicks and tells screen readers where they are; at its designed size again it is exactly
    // as it was.
    void theFieldGrowsWithTheWindowInWholeCells() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(showExposed(window));
        generateAndPlace(window, false);
        auto* field = const_cast<LabField*>(window.labField());
        const QImage designed = field->grab().toImage();
        const auto inked = [](const QImage& image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += qGray(image.pixel(x, y)) < 96;
            return n;
        };
        window.resize(2 * 510 + 4, 2 * 510 + 84);
        QCoreApplication::processEvents();
        QCOMPARE(field->shownPitch(), 20);
        QCOMPARE(field->cellSlot(0, 0), QRect(20, 20, 20, 20));
        QCOMPARE(field->cellSlot(49, 49), QRect(1000, 1000, 20, 20));
        QVERIFY(field->geometry().right() < window.width());
        QCOMPARE(window.workLabButton()->geometry(), QRect(16, 560 + 510, 992, 28));
        QVERIFY(window.workLabButton()->geometry().bottom() < window.height());
        // The text grows with the cells: about four times the ink.
        const int big = inked(field->grab().toImage()), small = inked(designed);
        QVERIFY2(
            big > 2 * small && big < 6 * small,
            qPrintable(
                QStringLiteral("%1 dark pixels, %2 at the designed size").arg(big).arg(small)));
        // A click edits the cell under it; screen readers find the cell there.
        window.setEditing(true);
        const QRect slot = field->cellSlot(3, 4);
        const QString before = window.labCell(3 * 50 + 4).text;
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, slot.center());
        QVERIFY(window.labCell(3 * 50 + 4).text != before);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(table->tableInterface()->cellAt(3, 4)->rect(),
                 QRect(window.mapToGlobal(slot.topLeft()), slot.size()));
        window.undoEdit();
        window.setEditing(false);
        // Smaller than designed: half the pitch at the least.
        window.resize(300, 300);
        QCoreApplication::processEvents();
        QCOMPARE(field->shownPitch(), 5);
        window.resize(maze::window::ClientWidth, maze::window::ClientHeight);
        QCoreApplication::processEvents();
        QCOMPARE(field->shownPitch(), 10);
        QCOMPARE(field->grab().toImage(), designed);
        QCOMPARE(window.workLabButton()->geometry(), QRect(8, 560, 496, 28));
    }

    void startsBlankWith2500LightLabelsOnTheGrid() {
        TLabyrinth window;
        QVERIFY(showExposed(window));
        // Light labels: the field is one widget, and no label is an object of its own.
        QCOMPARE(window.labField()->labelCount(), 2500);
        QCOMPARE(window.labField()->parentWidget(), &window);
        QVERIFY(window.findChildren<QObject*>().size() < 20);
        // The field is reached by Tab alone: a click leaves the focus on its button.
        QCOMPARE(window.labField()->focusPolicy(), Qt::TabFocus);
        for (int k = 0; k < maze::CellCount; ++k) {
            const LabCell& label = window.labCell(k);
            QCOMPARE(label.pos, QPoint(10 + 10 * (k % 50), 10 + 10 * (k / 50)));
            QCOMPARE(label.text, QString());
            QCOMPARE(label.size.width(), 0); // an empty text takes no width
        }
        QCOMPARE(window.labCell(0).pos, QPoint(10, 10));
        QCOMPARE(window.labCell(49).pos, QPoint(500, 10));
        QCOMPARE(window.labCell(50).pos, QPoint(10, 20));
        QCOMPARE(window.labCell(2499).pos, QPoint(500, 500));
        const Buttons b = buttonStates(window);
        QVERIFY(b.create && !b.place && !b.solve);
        label_reference::PlainLabelPicture plain(window);
        expectPictureOfPlainLabels(window, plain, "start");
    }

    // Every text a label can show, wide numbers too, in random neighbourhoods: a light label is
    // sized, drawn and stacked over its neighbours as a QLabel is, whether the field is painted
    // whole or only where labels changed.
    void lightLabelsLookLikePlainLabels() {
        QWidget window;
        window.resize(514, 594);
        auto* field = new LabField(50, 50, 10, &window);
        // Alone in its window the field would take the focus and draw its cursor.
        field->setFocusPolicy(Qt::NoFocus);
        for (int k = 0; k < maze::CellCount; ++k)
            field->addLabel(QPoint(10 + 10 * (k % 50), 10 + 10 * (k / 50)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        label_reference::PlainLabelPicture plain(window);

        // Every cell code, with the text a plain label shows for it.
        const std::vector<std::pair<maze::CellCode, QString>> codes{{maze::cell::Empty, ""},
                                                                    {maze::cell::Block, " "},
                                                                    {maze::cell::Wall, "#"},
                                                                    {maze::cell::Start, "S"},
                                                                    {maze::cell::Finish, "F"},
                                                                    {maze::cell::Path, "X"},
                                                                    {7, "7"},
                                                                    {42, "42"},
                                                                    {2304, "2304"}};
        QRandomGenerator random(2024);
        QStringList shown(maze::CellCount, QString());
        for (const int changes : {2500, 300, 2}) {
            for (int i = 0; i < changes; ++i) {
                const int k = static_cast<int>(random.bounded(maze::CellCount));
                const auto& [code, text] =
                    codes[random.bounded(static_cast<quint32>(codes.size()))];
                shown[k] = text;
                field->setLabel(k, code);
                QCOMPARE(field->label(k).text, text);
            }
            field->updateChanged();
            plain.showTexts(shown);
            for (int k = 0; k < maze::CellCount; ++k)
                QCOMPARE(field->label(k).size, plain.labelSize(k));
            QCoreApplication::processEvents();
            const QImage expected = plain.grab(label_reference::FieldArea).toImage();
            const QImage painted =
                window.screen()
                    ->grabWindow(window.winId(), 0, 0, expected.width(), expected.height())
                    .toImage();
            QCOMPARE(label_reference::compare(painted, expected).pixels, 0);
            QCOMPARE(label_reference::compare(window.grab(label_reference::FieldArea).toImage(),
                                              expected)
                         .pixels,
                     0);
        }
    }

    void pictureIsThatOfPlainLabels_data() {
        QTest::addColumn<std::uint32_t>("create");
        QTest::addColumn<std::uint32_t>("place");
        for (const auto& [name, c] :
             {std::pair{"found", firstCycleWith(maze::SolveResult::Found)},
              std::pair{"no solution", firstCycleWith(maze::SolveResult::NoSolution)},
              std::pair{"marks touch", firstCycleWhere(marksTouch)},
              std::pair{"long path", firstCycleWhere([](const Cycle& c) {
                            return maze::countCells(c.afterSolve.LabGrid, maze::cell::Path) > 60;
                        })}})
            QTest::newRow(name) << c.create << c.place;
    }

    void pictureIsThatOfPlainLabels() {
        QFETCH(std::uint32_t, create);
        QFETCH(std::uint32_t, place);
        TLabyrinth window(seedList({create, place, create + 100}));
        QVERIFY(showExposed(window));
        label_reference::PlainLabelPicture plain(window);
        ModalWatcher watcher;
        const std::pair<QPushButton*, const char*> steps[] = {
            {window.createLabButton(), "create"},
            {window.createStarFinButton(), "place"},
            {window.workLabButton(), "solve"},
            {window.createLabButton(), "create again"}};
        for (const auto& [button, step] : steps) {
            watcher.arm(Qt::Key_Return);
            QTest::mouseClick(button, Qt::LeftButton);
            expectPictureOfPlainLabels(window, plain, step);
        }
    }

    // A label whose look changes while its text stays is painted again, and only what it and
    // its square cover.
    void labelsRepaintWithoutATextChange() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(showExposed(window));
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* field = const_cast<LabField*>(window.labField());
        PaintRecorder painted(field);
        int col = 1;
        while (field->label(maze::displayIndex(20, col)).text != u"#")
            ++col;
        const int k = maze::displayIndex(20, col);
        field->markChanged(k);
        field->updateChanged();
        QTRY_VERIFY(!painted.region.isEmpty());
        QVERIFY(painted.region.contains(field->cellSlot(20, col)));
        QVERIFY(painted.region.contains(field->label(k).rect()));
        QVERIFY(!painted.region.intersects(field->cellSlot(25, col)));
    }

    void labelsShowTheMazeAfterEachClick() {
        const Cycle c = firstCycleWith(maze::SolveResult::Found);
        TLabyrinth window(seedList({c.create, c.place}));
        QVERIFY(showExposed(window));

        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        QCOMPARE(labelTexts(window), textsOf(c.afterCreate));
        QCOMPARE(window.labState().LabGrid, c.afterCreate.LabGrid);

        QTest::mouseClick(window.createStarFinButton(), Qt::LeftButton);
        QCOMPARE(labelTexts(window), textsOf(c.afterPlace));

        QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
        QCOMPARE(labelTexts(window), textsAfterSolve(c));
        QVERIFY(labelTexts(window).count("X") > 0);

        label_reference::PlainLabelPicture plain(window);
        plain.showTexts(labelTexts(window));
        for (int k = 0; k < maze::CellCount; ++k) {
            QCOMPARE(window.labCell(k).pos, QPoint(10 + 10 * (k % 50), 10 + 10 * (k / 50)));
            QCOMPARE(window.labCell(k).size, plain.labelSize(k)); // the size follows the text
        }
    }

    // One table of 50 × 50 named cells after the three buttons, read as a screen reader reads
    // it, and told of every new picture.
    void screenReadersSeeOneTableOfNamedCells() {
        const Cycle c = firstCycleWith(maze::SolveResult::Found);
        TLabyrinth window(seedList({c.create, c.place}));
        QVERIFY(showExposed(window));
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
        QVERIFY(top);
        QCOMPARE(top->childCount(), 4);
        QStringList buttons;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(top->child(i)->role(), QAccessible::Button);
            buttons << top->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(buttons,
                 QStringList({"Labyrinth Erzeugen", "Labyrinth Lösen", "Start/Zielmarke Setzen"}));
        QAccessibleInterface* table = top->child(3);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QString("Labyrinth"));
        QVERIFY(table->state().focusable); // its cursor, after the buttons
        QCOMPARE(table->parent(), top);
        QAccessibleTableInterface* grid = table->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 50);
        QCOMPARE(grid->columnCount(), 50);
        QCOMPARE(table->childCount(), 2500);
        QCOMPARE(table->rect(), QRect(window.mapToGlobal(QPoint(10, 10)), QSize(500, 500)));

        // Qt's offscreen platform has no accessibility, so the announcements are looked at only
        // where a platform bridge is active (the test's run under X11 with AT-SPI).
        const bool announced = QAccessible::isActive();
        tableChanges.clear();
        tableChangeSource = const_cast<LabField*>(window.labField());
        const auto previous = QAccessible::installUpdateHandler(recordTableChange);
        const std::pair<QPushButton*, QStringList> steps[] = {
            {window.createLabButton(), textsOf(c.afterCreate)},
            {window.createStarFinButton(), textsOf(c.afterPlace)},
            {window.workLabButton(), textsAfterSolve(c)}};
        int step = 0;
        for (const auto& [button, texts] : steps) {
            QTest::mouseClick(button, Qt::LeftButton);
            if (announced) {
                QCOMPARE(tableChanges.size(), ++step);
                QCOMPARE(tableChanges.back(), QAccessibleTableModelChangeEvent::DataChanged);
            }
            for (int k = 0; k < maze::CellCount; ++k) {
                const int row = k / 50, col = k % 50;
                QAccessibleInterface* cell = grid->cellAt(row, col);
                QVERIFY(cell);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->text(QAccessible::Name), spokenName(texts[k]));
                QCOMPARE(cell->text(QAccessible::Description),
                         QString("Zeile %1, Spalte %2").arg(row + 1).arg(col + 1));
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                QVERIFY(place);
                QCOMPARE(place->rowIndex(), row);
                QCOMPARE(place->columnIndex(), col);
                QCOMPARE(place->table(), table);
                QCOMPARE(cell->parent(), table);
                QCOMPARE(table->child(k), cell);
                QCOMPARE(table->indexOfChild(cell), k);
                const QRect slot(window.mapToGlobal(QPoint(10 + 10 * col, 10 + 10 * row)),
                                 QSize(10, 10));
                QCOMPARE(cell->rect(), slot);
                QCOMPARE(table->childAt(slot.center().x(), slot.center().y()), cell);
            }
        }
        QAccessible::installUpdateHandler(previous);
        tableChangeSource = nullptr;
        QVERIFY(!grid->cellAt(50, 0) && !grid->cellAt(0, -1));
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
            if (window.labCell(k).text.isEmpty())
                QCOMPARE(window.labCell(k).size.width(), 0);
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
            QVERIFY(window_support::activate(window));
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

    // Screen readers hear focus where the keyboard is: Tab into the field ends on the cursor's
    // cell (after the table's own), the marks placed from the keyboard take the focus straight
    // to "Labyrinth Lösen", and the lesson's lit rule line is no focus.
    void focusEventsOnlyWhereTheFocusIs() {
        const Cycle c = firstCycleWith(maze::SolveResult::Found);
        TLabyrinth window(seedList({c.create, c.place}));
        QVERIFY(showExposed(window));
        QVERIFY(window_support::activate(window));
        if (!QAccessible::isActive())
            QSKIP("Qt's offscreen platform sends no accessibility events: run under AT-SPI");
        focusEvents.clear();
        const auto previous = QAccessible::installUpdateHandler(recordFocus);
        QTest::keyClick(window.focusWidget(), Qt::Key_Space); // a new maze
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), window.createStarFinButton());
        focusEvents.clear();
        QTest::keyClick(window.focusWidget(), Qt::Key_Space); // the marks
        QCOMPARE(window.focusWidget(), window.workLabButton());
        QCOMPARE(focusEvents, (QList<std::pair<QObject*, int>>{{window.workLabButton(), -1}}));

        focusEvents.clear();
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        auto* field = const_cast<LabField*>(window.labField());
        QCOMPARE(window.focusWidget(), field);
        QTRY_VERIFY(!focusEvents.isEmpty() && focusEvents.back().first == field &&
                    focusEvents.back().second >= 0);
        QCOMPARE(focusEvents.back().second, field->cursorCell());

        QTest::keyClick(field, Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(window.focusWidget(), Qt::Key_Return); // solved
        LessonWindow* lesson = window.openLesson();
        QVERIFY(lesson);
        QApplication::setActiveWindow(lesson);
        QTRY_VERIFY(lesson->isActiveWindow());
        auto* rules = lesson->findChild<QListWidget*>();
        QVERIFY(rules);
        focusEvents.clear();
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(lesson->step(), 10);
        for (const auto& [object, child] : focusEvents)
            QVERIFY2(object != rules, "a rule line took the screen reader's focus");
        lesson->close();
        QAccessible::installUpdateHandler(previous);
    }

    // The desktop's usual Quit key closes the window, from whichever button has the focus.
    void ctrlQClosesTheWindow() {
        TLabyrinth window(seedList({1, 2}));
        QVERIFY(showExposed(window));
        QVERIFY(window_support::activate(window));
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        QTest::keyClick(window.focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
    }

    // The keyboard's focus on a button or a check box, in a light and a dark palette: a ring
    // two pixels wide on every side whose colour changes the control at least 3 : 1.
    void keyboardFocusIsARingOfTwoPixelsAtThreeToOne() {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        for (const bool darkPalette : {false, true}) {
            FocusRingStyle style(QStringLiteral("Fusion"));
            QPushButton button(QStringLiteral("Labyrinth Erzeugen"));
            QCheckBox box(QStringLiteral("Feld für Feld"));
            for (QWidget* control : std::initializer_list<QWidget*>{&button, &box}) {
                control->setStyle(&style);
                if (darkPalette)
                    control->setPalette(dark);
                control->resize(160, 30);
                control->show();
                QVERIFY(QTest::qWaitForWindowExposed(control));
                control->clearFocus();
                const QImage plain = control->grab().toImage();
                QApplication::setActiveWindow(control);
                control->setAttribute(Qt::WA_KeyboardFocusChange);
                control->setFocus(Qt::TabFocusReason);
                QTRY_VERIFY(control->hasFocus());
                const QImage focused = control->grab().toImage();
                // The pixels the focus changes 3 : 1 or more, and the ring's thickness on each
                // side in them.
                const auto changes = [&](QPoint p) {
                    return plain.pixel(p) != focused.pixel(p) &&
                           maze::contrast(rgbOf(plain.pixelColor(p)),
                                          rgbOf(focused.pixelColor(p))) >= 3.0;
                };
                // Scanned through the middle of what changed, from outside it inwards.
                QRect ring;
                for (int y = 0; y < focused.height(); ++y)
                    for (int x = 0; x < focused.width(); ++x)
                        if (changes({x, y}))
                            ring |= QRect(x, y, 1, 1);
                QVERIFY2(!ring.isEmpty(), control->metaObject()->className());

                // The longest run of such pixels from the edge to the middle (the style's own
                // one-pixel outline may change a pixel elsewhere alone).
                const auto thickness = [&](QPoint from, QPoint step) {
                    QPoint p = from;
                    int longest = 0;
                    for (int run = 0;
                         QRect(QPoint(), focused.size()).contains(p) && p != ring.center();
                         p += step) {
                        run = changes(p) ? run + 1 : 0;
                        longest = std::max(longest, run);
                    }
                    return longest;
                };
                const QPoint middle = ring.center();
                const QString what = QString::fromUtf8(control->metaObject()->className()) +
                                     (darkPalette ? QStringLiteral(", dark") : QString());
                for (const auto& [from, step] :
                     {std::pair{QPoint(0, middle.y()), QPoint(1, 0)},
                      {QPoint(focused.width() - 1, middle.y()), QPoint(-1, 0)},
                      {QPoint(middle.x(), 0), QPoint(0, 1)},
                      {QPoint(middle.x(), focused.height() - 1), QPoint(0, -1)}})
                    QVERIFY2(thickness(from, step) >= FocusRingStyle::RingWidth,
                             qPrintable(what + QStringLiteral(": %1 pixels from %2,%3")
                                                   .arg(thickness(from, step))
                                                   .arg(from.x())
                                                   .arg(from.y())));
                control->hide();
            }
        }
    }

    void formShowRunsOnceAcrossHideMinimiseAndRestore() {
        TLabyrinth window(seedList({31, 32}));
        QVERIFY(showExposed(window));
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        const maze::MazeGrid generated = window.labState().LabGrid;
        const QStringList shown = labelTexts(window);

        window.hide();
        QVERIFY(showExposed(window));
        window.showMinimized();
        QCoreApplication::processEvents();
        window.showNormal();
        QCoreApplication::processEvents();

        QCOMPARE(window.findChildren<LabField*>().size(), 1);
        QCOMPARE(window.labField()->labelCount(), 2500);
        QCOMPARE(window.labState().LabGrid, generated);
        QCOMPARE(labelTexts(window), shown);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
