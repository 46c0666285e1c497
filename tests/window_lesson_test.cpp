// The lesson window of the real window on Qt's offscreen platform, for every maze of
// tests/wave_mazes.json, against labyrinth-cli's picture of the same lesson: at chosen steps of
// both paces its counter, sentence, numbers and cell colours are the CLI's, pixel for pixel on
// the field; the lit line of the rules is the one the step's sentence speaks of; the player's
// keys work whichever control has the focus, and the buttons that can do nothing are disabled;
// a new maze closes it; a large window shows the numbers in cells of 20 pixels or more. The
// in-place wave view takes the same keys from the buttons without pressing them.

#include "rgb_colour.h"
#include "window_clicks.h"
#include "window_support.h"

#include <lesson_field.h>
#include <lesson_window.h>
#include <qt_translation.h>
#include <wave_player.h>

#include <maze/cell_kinds.h>
#include <maze/lesson.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

using window_support::seedList;

// The CLI's lesson picture at step k: its caption's step line, the number in each cell and the
// fill of each cell, read from the SVG.
struct CliLesson {
    QString stepLine;
    std::map<int, int> numbers;
    std::map<int, QColor> fills;
    QByteArray svg;
};

// The lesson as a second account of it tells it from the rules alone (tests/expected_lesson.py):
// a line a step, "COUNTER: SENTENCE", the line of the rules and the counters, tab-separated.
QStringList toldByTheRules(const QStringList& steps, bool byCell) {
    QProcess rules;
    rules.start(QStringLiteral("/usr/bin/python3"),
                QStringList{QStringLiteral(EXPECTED_LESSON), QStringLiteral(LABYRINTH_CLI),
                            byCell ? "cells" : "passes"} +
                    steps);
    rules.waitForFinished(60000);
    return QString::fromUtf8(rules.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

CliLesson fromCli(const QStringList& steps, int k, bool byCell) {
    QProcess cli;
    QStringList args{"run",      "--svg",  "--wave",          "--numbers",
                     "--legend", "--step", QString::number(k)};
    if (byCell)
        args << "--cells";
    cli.start(QStringLiteral(LABYRINTH_CLI), args + steps);
    cli.waitForFinished();
    CliLesson lesson;
    lesson.svg = cli.readAllStandardOutput();
    QDomDocument document;
    document.setContent(lesson.svg);
    const auto cellAt = [](const QDomElement& e, int dy) {
        return (e.attribute("y").toInt() - 60 - dy) / 20 * 50 + e.attribute("x").toInt() / 20;
    };
    const QDomNodeList groups = document.elementsByTagName("g");
    for (int i = 0; i < groups.size(); ++i) {
        const QDomElement g = groups.at(i).toElement();
        if (g.attribute("id") == "caption")
            lesson.stepLine = g.elementsByTagName("text").at(1).toElement().text();
        if (g.parentNode().toElement().attribute("id") == "field") {
            const QDomNodeList rects = g.elementsByTagName("rect");
            for (int r = 0; r < rects.size(); ++r)
                lesson.fills[cellAt(rects.at(r).toElement(), 0)] = QColor(g.attribute("fill"));
        }
        if (g.parentNode().toElement().attribute("id") == "numbers") {
            const QDomNodeList texts = g.elementsByTagName("text");
            for (int t = 0; t < texts.size(); ++t)
                lesson.numbers[cellAt(texts.at(t).toElement(), 0)] =
                    texts.at(t).toElement().text().toInt();
        }
    }
    return lesson;
}

using window_clicks::seedsOf;
using window_clicks::walk;

QAction* menuEntry(TLabyrinth& window, const QString& text) {
    QMenu* menu = window_clicks::openMenu(window);
    return menu ? window_clicks::entry(*menu, text) : nullptr;
}

// Opens the lesson from the field's menu, as a user does.
LessonWindow* openFromMenu(TLabyrinth& window) {
    QAction* entry = menuEntry(window, QStringLiteral("Schritt für Schritt…"));
    if (!entry || !entry->isEnabled())
        return nullptr;
    entry->trigger();
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        menu->close();
    LessonWindow* lesson = window.lessonWindow();
    if (!lesson)
        return nullptr;
    for (int i = 0; i < 100000 && !(lesson->windowHandle() && lesson->windowHandle()->isExposed());
         ++i)
        QCoreApplication::processEvents();
    QApplication::setActiveWindow(lesson);
    for (int i = 0; i < 100000 && !lesson->isActiveWindow(); ++i)
        QCoreApplication::processEvents();
    return lesson;
}

const char* SideWords[] = {"unten", "oben", "rechts", "links"};

// The cells of the front just reached with a wall to their right on the painted field, each
// told from the wall: at their edge the front's pixel against the wall's at least 3 : 1, and
// against its own square's. Where one is not, the test fails with its colours.
int frontsApartFromWalls(const LessonField& field, const QImage& painted) {
    const maze::LessonBoard& board = *field.board();
    const int cell = field.cellSize();
    const QPoint origin((painted.width() - 50 * cell) / 2, (painted.height() - 50 * cell) / 2);
    int seen = 0;
    for (int c = 0; c < maze::CellCount; ++c) {
        const auto at = static_cast<std::size_t>(c);
        const bool outlined =
            c == board.at || c == board.tested || c + 1 == board.at || c + 1 == board.tested;
        if (c % 50 == 49 || outlined || !board.fresh[at] || board.numbers[at] == 0 ||
            board.marks[at] != maze::cell::Empty || board.marks[at + 1] != maze::cell::Wall)
            continue;
        const QPoint edge = origin + QPoint(c % 50 * cell + cell - 1, c / 50 * cell + 2);
        const maze::Rgb square = rgbOf(painted.pixelColor(edge - QPoint(cell / 2, 0)));
        const maze::Rgb front = rgbOf(painted.pixelColor(edge));
        const maze::Rgb wall = rgbOf(painted.pixelColor(edge + QPoint(1, 0)));
        if (maze::contrast(front, wall) < 3.0 || maze::contrast(front, square) < 3.0) {
            QTest::qFail(qPrintable(QStringLiteral("cell %1: its edge %2 beside the wall %3, "
                                                   "its square %4")
                                        .arg(c)
                                        .arg(QString::fromStdString(maze::hex(front)),
                                             QString::fromStdString(maze::hex(wall)),
                                             QString::fromStdString(maze::hex(square)))),
                         __FILE__, __LINE__);
            return -1;
        }
        ++seen;
    }
    return seen;
}

} // namespace

class WindowLessonTest : public QObject {
    Q_OBJECT

  private slots:
    void lessonIsTheCliLessonForEveryMaze_data() {
        window_clicks::addMazeRows(QStringLiteral(WAVE_MAZES));
    }

    void lessonIsTheCliLessonForEveryMaze() {
        QFETCH(QStringList, steps);
        TLabyrinth window(seedList(seedsOf(steps)));
        QVERIFY(window_support::showExposed(window));
        QVERIFY(window_support::activate(window));
        QAction* before = menuEntry(window, QStringLiteral("Schritt für Schritt…"));
        QVERIFY(before);
        QVERIFY2(!before->isEnabled(), "a lesson before any solve");
        qobject_cast<QMenu*>(QApplication::activePopupWidget())->close();
        walk(window, steps);
        LessonWindow* lesson = openFromMenu(window);
        QVERIFY(lesson);
        lesson->resize(1600, 1000);
        QCoreApplication::processEvents();
        QCOMPARE(lesson->step(), 0);
        QVERIFY2(!lesson->player().playing(), "the lesson opens paused");

        // The legend names every colour and every mark over a cell.
        QString legendWords;
        for (const QWidget* w : lesson->findChildren<QWidget*>())
            if (w->accessibleName() == QStringLiteral("Legende"))
                legendWords = w->accessibleDescription();
        for (const maze::LessonMarkItem& item : maze::LessonMarks)
            QVERIFY2(legendWords.contains(QString::fromUtf8(item.words.data(), item.words.size())),
                     qPrintable(legendWords));

        for (const bool byCell : {false, true}) {
            lesson->findChild<QCheckBox*>()->setChecked(byCell);
            const int last = lesson->lesson().last();
            // Every step's words, lit line and counters are the second account's.
            const QStringList told = toldByTheRules(steps, byCell);
            QCOMPARE(told.size(), last + 1);
            for (int k = 0; k <= last; ++k) {
                lesson->stepTo(k);
                const QStringList want = told[k].split('\t');
                QCOMPARE(lesson->counterText() + ": " + lesson->sentenceText(), want[0]);
                QCOMPARE(lesson->findChild<QListWidget*>()->item(lesson->litLine())->text(),
                         want[1]);
                QCOMPARE(lesson->countsText(), want[2]);
            }
            for (const int k : {0, 1, last / 3, last / 2, last - 1, last}) {
                if (k < 0)
                    continue;
                lesson->stepTo(k);
                QCoreApplication::processEvents();
                const CliLesson cli = fromCli(steps, k, byCell);
                QCOMPARE(lesson->counterText() + ": " + lesson->sentenceText(), cli.stepLine);
                // The numbers it paints and the colour of every cell, as the CLI draws them.
                const maze::LessonBoard& board = *lesson->field()->board();
                std::map<int, int> shown;
                for (int c = 0; c < maze::CellCount; ++c)
                    if (board.numbers[static_cast<std::size_t>(c)])
                        shown[c] = board.numbers[static_cast<std::size_t>(c)];
                QVERIFY2(shown == cli.numbers, qPrintable(cli.stepLine));
                const QImage painted = const_cast<LessonField*>(lesson->field())->grab().toImage();
                const int cell = lesson->field()->cellSize();
                const QPoint origin((painted.width() - 50 * cell) / 2,
                                    (painted.height() - 50 * cell) / 2);
                int wrong = 0;
                for (int c = 0; c < maze::CellCount; ++c) {
                    const auto fill = cli.fills.find(c);
                    const QColor wanted =
                        fill == cli.fills.end() ? QColor(Qt::white) : fill->second;
                    const QPoint corner =
                        origin + QPoint(c % 50 * cell + cell - 3, c / 50 * cell + 2);
                    if (c == board.at || c == board.tested)
                        continue; // outlined
                    wrong += painted.pixelColor(corner) != wanted;
                }
                QCOMPARE(wrong, 0);
                // The table a screen reader reads names each cell as the picture shows it.
                QAccessibleTableInterface* table =
                    QAccessible::queryAccessibleInterface(const_cast<LessonField*>(lesson->field()))
                        ->tableInterface();
                QVERIFY(table);
                QStringList misnamed;
                for (int c = 0; c < maze::CellCount; ++c) {
                    const QString name = table->cellAt(c / 50, c % 50)->text(QAccessible::Name);
                    const auto number = cli.numbers.find(c);
                    const QColor fill = cli.fills.count(c) ? cli.fills.at(c) : QColor(Qt::white);
                    const QString wanted = number != cli.numbers.end()
                                               ? (fill == QColor("#ffd84d") ? "Weg, " : "") +
                                                     QStringLiteral("Welle %1").arg(number->second)
                                           : fill == QColor("#000000") ? "Wand"
                                           : fill == QColor("#2f6b0a") ? "Start"
                                           : fill == QColor("#b80000") ? "Ziel"
                                                                       : "leer";
                    if (name != wanted && !(number != cli.numbers.end() &&
                                            fill == QColor("#000000") && name.endsWith(wanted)))
                        misnamed << QStringLiteral("%1: %2 / %3").arg(c).arg(name, wanted);
                }
                QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.mid(0, 5).join(", ")));
                // The lit line is the rule the sentence tells of: a trace test's side.
                // (Selected, never current: a current line would move a screen reader's focus.)
                auto* rulesList = lesson->findChild<QListWidget*>();
                QCOMPARE(rulesList->selectedItems().size(), 1);
                const QString line = rulesList->selectedItems().front()->text();
                // The lit line reads, though its list never has the focus.
                const QPalette rules = lesson->findChild<QListWidget*>()->palette();
                QVERIFY(maze::contrast(
                            rgbOf(rules.color(QPalette::Inactive, QPalette::HighlightedText)),
                            rgbOf(rules.color(QPalette::Inactive, QPalette::Highlight))) >= 4.5);
                QCOMPARE(rulesList->row(rulesList->selectedItems().front()), lesson->litLine());
                if (cli.stepLine.contains("Rückweg bei"))
                    for (const char* side : SideWords)
                        if (cli.stepLine.contains(QStringLiteral(", gesucht ")) &&
                            cli.stepLine.section(": ", 2).startsWith(side))
                            QVERIFY2(line.trimmed().startsWith(side), qPrintable(line));
                if (k == last)
                    QVERIFY(line.startsWith("Ergebnis"));
                if (k == 0)
                    QVERIFY(line.startsWith("Zahlen und X"));
            }
        }

        // Saved as SVG it is the CLI's picture, byte for byte.
        QTemporaryDir dir;
        const QString path = dir.filePath("lesson.svg");
        QCOMPARE(lesson->savePicture(path), QString());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray picture = saved.readAll();
        // A maze opened from a file is named by the steps the window copies: its maze code.
        const QRegularExpression named(QStringLiteral(
            "<title>Labyrinth: labyrinth-cli run (.*?)(?: \\(Startwerte [0-9, ]*\\))?: "));
        const QString shownSteps = named.match(QString::fromUtf8(picture)).captured(1);
        QVERIFY2(!shownSteps.isEmpty(), picture.left(300).constData());
        QCOMPARE(picture, fromCli(shownSteps.split(' '), lesson->step(), true).svg);
        QCOMPARE(lesson->savePicture(dir.filePath("lesson.png")), QString());
        QCOMPARE(QImage(dir.filePath("lesson.png")).size(), QSize(1000, 1170));

        // A new maze ends the lesson.
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        QTRY_VERIFY(!window.lessonWindow());
    }

    // The front is as black as the walls: its margin of floor tells it from a wall beside it,
    // at the size the lesson opens with (no numbers) and at a size that shows them.
    void theFrontStandsApartFromTheWallsBesideIt() {
        const QStringList steps{"create=5", "place=6", "solve"};
        TLabyrinth window(seedList(seedsOf(steps)));
        QVERIFY(window_support::showExposed(window));
        walk(window, steps);
        LessonWindow* lesson = openFromMenu(window);
        QVERIFY(lesson);
        for (const QSize size : {QSize(1100, 720), QSize(1600, 1100)}) {
            lesson->resize(size);
            QCoreApplication::processEvents();
            int seen = 0;
            for (int k = 1; k <= 30; ++k) {
                lesson->stepTo(k);
                QCoreApplication::processEvents();
                const QImage painted = const_cast<LessonField*>(lesson->field())->grab().toImage();
                const int here = frontsApartFromWalls(*lesson->field(), painted);
                QVERIFY(here >= 0);
                seen += here;
            }
            QVERIFY2(seen > 10, qPrintable(QString::number(seen)));
        }
    }

    void keysDriveThePlayerWhicheverControlHasTheFocus() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        QVERIFY(window_support::activate(window));
        walk(window, {"create", "place", "solve"});
        LessonWindow* lesson = openFromMenu(window);
        QVERIFY(lesson);
        QPushButton* first = lesson->button(0);
        QPushButton* back = lesson->button(1);
        QPushButton* play = lesson->button(2);
        QPushButton* forward = lesson->button(3);
        QPushButton* end = lesson->button(4);
        QVERIFY(!first->isEnabled() && !back->isEnabled());
        QVERIFY(forward->isEnabled() && end->isEnabled() && play->isEnabled());

        for (QWidget* focused : std::vector<QWidget*>{forward, lesson->findChild<QCheckBox*>()}) {
            focused->setFocus();
            QCoreApplication::processEvents();
            QTest::keyClick(focused, Qt::Key_Home);
            QCOMPARE(lesson->step(), 0);
            QTest::keyClick(focused, Qt::Key_Right);
            QCOMPARE(lesson->step(), 1);
            QCOMPARE(QApplication::focusWidget(), focused); // the arrows moved no focus
            QTest::keyClick(focused, Qt::Key_Left);
            QCOMPARE(lesson->step(), 0);
            QTest::keyClick(focused, Qt::Key_Left); // at the start: nothing
            QCOMPARE(lesson->step(), 0);
            QTest::keyClick(focused, Qt::Key_End);
            QCOMPARE(lesson->step(), lesson->lesson().last());
            QVERIFY(!forward->isEnabled() && !end->isEnabled());
            QVERIFY(first->isEnabled() && back->isEnabled());
        }
        play->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(play, Qt::Key_Space); // plays from the start again
        QVERIFY(lesson->player().playing());
        QCOMPARE(play->text(), QStringLiteral("Anhalten"));
        QTest::keyClick(play, Qt::Key_Space);
        QVERIFY(!lesson->player().playing());
        QCOMPARE(play->text(), QStringLiteral("Abspielen"));

        // A focused switch takes Space and Return: it is switched, and the player stays still.
        for (const QString& name :
             {QStringLiteral("Feld für Feld"), QStringLiteral("Alle kürzesten Wege"),
              QStringLiteral("Selbst probieren")}) {
            QAbstractButton* toggle = nullptr;
            for (QAbstractButton* b : lesson->findChildren<QAbstractButton*>())
                if (b->text() == name)
                    toggle = b;
            QVERIFY2(toggle && toggle->isCheckable(), qPrintable(name));
            toggle->setFocus();
            QCoreApplication::processEvents();
            const bool was = toggle->isChecked();
            QTest::keyClick(toggle, Qt::Key_Space);
            QVERIFY2(toggle->isChecked() != was, qPrintable(name + ": Space"));
            QVERIFY2(!lesson->player().playing(), qPrintable(name + ": Space played"));
            toggle->setFocus(); // practice, switched on, takes the focus to the field
            QCoreApplication::processEvents();
            QTest::keyClick(toggle, Qt::Key_Return);
            QVERIFY2(toggle->isChecked() == was, qPrintable(name + ": Return"));
            QVERIFY(!lesson->player().playing());
        }
        // Playing moves on by itself and says each step, a sentence a second at most.
        play->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(lesson, Qt::Key_Home);
        QTest::keyClick(lesson, Qt::Key_Space);
        QTRY_VERIFY(lesson->step() >= 3);
        QTest::keyClick(lesson, Qt::Key_Space);

        // It opens as large as the screen allows; F11 fills the screen and gives it back.
        QVERIFY(lesson->isMaximized());
        QTest::keyClick(forward, Qt::Key_F11);
        QTRY_VERIFY(lesson->isFullScreen());
        QTest::keyClick(forward, Qt::Key_F11);
        QTRY_VERIFY(!lesson->isFullScreen());
        QVERIFY(lesson->isMaximized());
        lesson->showNormal();

        // Large enough, the numbers are there; the lesson fills a full-HD screen with 20-pixel
        // cells.
        lesson->resize(1920, 1080);
        QCoreApplication::processEvents();
        QVERIFY2(lesson->field()->cellSize() >= 20,
                 qPrintable(QString::number(lesson->field()->cellSize())));
        QVERIFY(lesson->field()->numbersShown());
        QCOMPARE(lesson->numbersHintText(), QString());
        lesson->resize(600, 400);
        QCoreApplication::processEvents();
        QVERIFY(!lesson->field()->numbersShown());
        // Too small for the numbers, the lesson says how to get them.
        QCOMPARE(lesson->numbersHintText(),
                 QStringLiteral("Die Zahlen erscheinen ab 16 Pixeln je Feld, jetzt sind es %1: F11 "
                                "füllt den Bildschirm, Strg++ vergrößert das Feld; auch ein "
                                "größeres Fenster oder ein kleineres Labyrinth hilft.")
                     .arg(lesson->field()->cellSize()));

        // Its dialogs speak German: Qt's translation is loaded with the lesson.
        QVERIFY(qtTranslationLoaded());
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Suchen in:"));

        QTest::keyClick(forward, Qt::Key_Escape);
        QTRY_VERIFY(!window.lessonWindow());
        QCOMPARE(window.stepsCommand(), QStringLiteral("labyrinth-cli run create=5 place=6 solve"));
    }

    // Playing fast, a screen reader hears a sentence a second at most, and the last one said is
    // the step it stopped at.
    void playingSaysASentenceASecondAtMost() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        walk(window, {"create", "place", "solve"});
        QVERIFY(window_support::activate(window));
        QAccessible::setActive(true);
        LessonWindow* lesson = openFromMenu(window);
        QVERIFY(lesson);
        QLabel* sentence = nullptr;
        for (QLabel* label : lesson->findChildren<QLabel*>())
            if (label->text() == lesson->sentenceText())
                sentence = label;
        QVERIFY(sentence);
        // What the sentence's accessible name says, as it changes (looked at every 10 ms).
        QStringList said;
        QTimer listen;
        connect(&listen, &QTimer::timeout, [&] {
            const QString name =
                QAccessible::queryAccessibleInterface(sentence)->text(QAccessible::Name);
            if (said.isEmpty() || said.last() != name)
                said << name;
        });
        listen.start(10);
        auto* speed = lesson->findChild<QComboBox*>();
        speed->setCurrentIndex(speed->findData(40));
        QTest::keyClick(lesson, Qt::Key_Space);
        QTest::qWait(2500);
        QTest::keyClick(lesson, Qt::Key_Space);
        const int reached = lesson->step();
        QTest::qWait(1100);
        listen.stop();
        said.removeFirst(); // step 0's, from before the play
        QVERIFY2(reached >= 40, qPrintable(QString::number(reached)));
        QVERIFY2(said.size() >= 2 && said.size() <= 5,
                 qPrintable(said.join(QStringLiteral(" / "))));
        QCOMPARE(said.last(), lesson->counterText() + ": " + lesson->sentenceText());
        QCOMPARE(lesson->step(), reached);
    }

    void theWaveViewTakesThePlayersKeysFromTheButtons() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        QVERIFY(window_support::activate(window));
        walk(window, {"create", "place", "solve"});
        window.setWaveShown(true);
        QPushButton* create = window.createLabButton();
        create->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(create, Qt::Key_Space); // pauses; no new maze
        QVERIFY(!window.waveView()->player().playing());
        QTest::keyClick(create, Qt::Key_Home);
        QCOMPARE(window.waveView()->player().position(), 0);
        QTest::keyClick(create, Qt::Key_Right);
        QTest::keyClick(create, Qt::Key_Right);
        QCOMPARE(window.waveView()->player().position(), 2);
        QCOMPARE(QApplication::focusWidget(), create);
        QTest::keyClick(create, Qt::Key_End);
        QCOMPARE(window.waveView()->player().position(), window.waveView()->player().last());
        QTest::keyClick(create, Qt::Key_Left);
        QCOMPARE(window.waveView()->player().position(), window.waveView()->player().last() - 1);
        QCOMPARE(window.stepsCommand(), QStringLiteral("labyrinth-cli run create=5 place=6 solve"));
        QVERIFY(window.waveShown());
        // Outside the view the button has its Space back.
        QTest::keyClick(create, Qt::Key_Escape);
        QVERIFY(!window.waveShown());
        QTest::keyClick(create, Qt::Key_Space);
        QCOMPARE(window.stepsCommand(),
                 QStringLiteral("labyrinth-cli run create=5 place=6 solve create=5"));
    }

#ifdef LABYRINTH_ANIMATION
    // "Animation speichern…" writes the file labyrinth-cli run --gif or --apng writes for the
    // same steps, byte for byte, each frame as long as a step at the speed set; a short lesson
    // (F three cells from S on an empty field) keeps it quick.
    void theAnimationIsTheCliAnimation() {
        const QStringList steps{"empty", "start=1:1", "finish=1:4", "solve"};
        TLabyrinth window(seedList(seedsOf(steps)));
        QVERIFY(window_support::showExposed(window));
        walk(window, steps);
        LessonWindow* lesson = window.openLesson();
        QVERIFY(lesson);
        QCOMPARE(lesson->animationName(),
                 QStringLiteral("lektion-schritte0-%1.gif").arg(lesson->player().last()));
        QTemporaryDir dir;
        const QStringList shared =
            window.stepsCommand().remove(QStringLiteral("labyrinth-cli run ")).split(' ');
        for (const QString& format : {QStringLiteral("gif"), QStringLiteral("apng")}) {
            const QString saved = dir.filePath("window." + format);
            QCOMPARE(lesson->saveAnimation(saved), QString());
            const QString made = dir.filePath("cli." + format);
            QProcess cli;
            cli.start(QStringLiteral(LABYRINTH_CLI),
                      QStringList{"run", "--" + format, made, "--numbers", "--legend", "--delay",
                                  QString::number(lesson->player().tickMilliseconds())} +
                          shared);
            QVERIFY(cli.waitForFinished(120000));
            QCOMPARE(cli.exitCode(), 0);
            QFile a(saved), b(made);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            const QByteArray bytes = a.readAll();
            QVERIFY2(bytes == b.readAll(), qPrintable(format));
            QVERIFY(bytes.startsWith(format == "gif" ? "GIF89a" : "\x89PNG"));
        }
        QVERIFY(!lesson->saveAnimation(dir.filePath("no/such/window.gif")).isEmpty());
    }
#endif
};

QTEST_MAIN(WindowLessonTest)
#include "window_lesson_test.moc"
