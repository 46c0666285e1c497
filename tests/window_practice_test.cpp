// "Selbst probieren" in the real lesson window on Qt's offscreen platform: a scripted learner
// clicks and types the fronts (right, wrong and missed cells), answers the trace by button and by
// a click on the neighbour (wrong, then right), and every answer is held against labyrinth-cli
// run --json of the same maze. "Alle kürzesten Wege" shows the count find gives and dots no "X".

#include "cli_solve.h"
#include "window_clicks.h"
#include "window_support.h"

#include <lesson_field.h>
#include <lesson_practice.h>
#include <lesson_window.h>

#include <maze/practice.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#ifdef LABYRINTH_PRINTING
#include <QPrinter>
#endif
#include <QtTest>

namespace {

using window_clicks::walk;
using window_support::seedList;

std::vector<int> frontOf(const CliSolve& solve, int n) {
    std::vector<int> cells;
    for (int k = 0; k < maze::CellCount; ++k)
        if (solve.numbers[static_cast<std::size_t>(k)] == n)
            cells.push_back(k);
    return cells;
}

class WindowPracticeTest : public QObject {
    Q_OBJECT

  private slots:
    void aLearnerIsGradedAsTheRulesRun() {
        const QStringList steps{"create=5", "place=6", "solve"};
        CliSolve cli = cliSolve(steps);
        const std::vector<int> back(cli.path.rbegin(), cli.path.rend());
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        walk(window, {"create", "place", "solve"});
        LessonWindow* lesson = window.openLesson();
        QVERIFY(lesson);
        lesson->resize(1300, 900);
        QVERIFY(QTest::qWaitForWindowExposed(lesson));
        const LessonField* field = lesson->field();
        QPushButton* practise = nullptr;
        for (auto* b : lesson->findChildren<QPushButton*>())
            if (b->text() == "Selbst probieren")
                practise = b;
        QVERIFY(practise);
        QTest::mouseClick(practise, Qt::LeftButton);
        QVERIFY(lesson->practising());
        QVERIFY(!lesson->button(2)->isVisible()); // the player rests
        const auto sentence = [&] { return lesson->sentenceText(); };
        const auto click = [&](int k) {
            QTest::mouseClick(const_cast<LessonField*>(field), Qt::LeftButton, {},
                              field->cellSlot(k / 50, k % 50).center());
        };
        const auto answer = [&](int k) {
            return static_cast<maze::PracticeMark>(
                field->board()->answers[static_cast<std::size_t>(k)]);
        };

        // Front 1 by clicks: all but one of its cells, and a cell far from S that is wrong.
        const std::vector<int> one = frontOf(cli, 1);
        QVERIFY2(one.size() >= 2, "the maze's start has two free neighbours");
        for (std::size_t i = 0; i + 1 < one.size(); ++i)
            click(one[i]);
        const int far = frontOf(cli, 20).front();
        click(far);
        QCOMPARE(answer(far), maze::PracticeMark::Chosen);
        QVERIFY(field->cellName(far / 50, far % 50).endsWith("gewählt"));
        QTest::mouseClick(lesson->practiceButton(0), Qt::LeftButton); // Prüfen
        for (std::size_t i = 0; i + 1 < one.size(); ++i)
            QCOMPARE(answer(one[i]), maze::PracticeMark::Right);
        QCOMPARE(answer(one.back()), maze::PracticeMark::Missed);
        QCOMPARE(answer(far), maze::PracticeMark::Wrong);
        QVERIFY2(sentence().contains("1 übersehen, 1 falsch.") &&
                     sentence().contains("liegt nicht neben S"),
                 qPrintable(sentence()));
        QCOMPARE(field->board()->numbers[static_cast<std::size_t>(one.back())], 1);

        // A wall says why it cannot be picked.
        click(0);
        QVERIFY2(sentence().startsWith("Zeile 1, Spalte 1 ist eine Wand"), qPrintable(sentence()));

        // Front 2 from the keyboard: the cursor walked to each cell, Space on the first, the
        // others typed as "2"; Enter checks.
        const std::vector<int> two = frontOf(cli, 2);
        const_cast<LessonField*>(field)->setFocus();
        int cursor = field->cursorCell();
        for (std::size_t i = 0; i < two.size(); ++i) {
            const int k = two[i];
            while (cursor % 50 < k % 50)
                QTest::keyClick(const_cast<LessonField*>(field), Qt::Key_Right), ++cursor;
            while (cursor % 50 > k % 50)
                QTest::keyClick(const_cast<LessonField*>(field), Qt::Key_Left), --cursor;
            while (cursor / 50 < k / 50)
                QTest::keyClick(const_cast<LessonField*>(field), Qt::Key_Down), cursor += 50;
            while (cursor / 50 > k / 50)
                QTest::keyClick(const_cast<LessonField*>(field), Qt::Key_Up), cursor -= 50;
            QCOMPARE(field->cursorCell(), k);
            QTest::keyClick(const_cast<LessonField*>(field), i == 0 ? Qt::Key_Space : Qt::Key_2);
        }
        if (two.size() > 1)
            QVERIFY(field->cellName(two[1] / 50, two[1] % 50).endsWith("getippt 2"));
        QTest::keyClick(const_cast<LessonField*>(field), Qt::Key_Return);
        QVERIFY2(sentence().startsWith("Richtig: "), qPrintable(sentence()));
        for (const int k : two)
            QCOMPARE(answer(k), maze::PracticeMark::Right);

        // The rest of the wave given up, to the trace.
        while (lesson->practice()->stage() == maze::Practice::Stage::Front)
            QTest::mouseClick(lesson->practiceButton(2), Qt::LeftButton);
        QVERIFY(lesson->practiceButton(3)->isEnabled());
        QVERIFY(!lesson->practiceButton(0)->isEnabled());

        // The trace: a side without the number sought is wrong, the CLI's next "X" right; the
        // step after that answered by a click on the neighbour.
        const auto sideOf = [](int from, int to) {
            return to - from == 50 ? 3 : to - from == -50 ? 4 : to - from == 1 ? 5 : 6;
        };
        const int rightButton = sideOf(cli.finish, back[0]);
        int wrongButton = 3;
        for (int b = 3; b <= 6; ++b) {
            const int d = b == 3 ? 50 : b == 4 ? -50 : b == 5 ? 1 : -1;
            if (cli.texts[cli.finish + d] == "#")
                wrongButton = b;
        }
        QTest::mouseClick(lesson->practiceButton(wrongButton), Qt::LeftButton);
        QVERIFY2(sentence().startsWith("Falsch: "), qPrintable(sentence()));
        QTest::mouseClick(lesson->practiceButton(rightButton), Qt::LeftButton);
        QVERIFY2(sentence().startsWith("Richtig: "), qPrintable(sentence()));
        QCOMPARE(field->board()->marks[static_cast<std::size_t>(back[0])], maze::cell::Path);
        click(back[1]);
        QVERIFY2(sentence().startsWith("Richtig: "), qPrintable(sentence()));
        QCOMPARE(lesson->practice()->traced(), (std::vector<int>{back[0], back[1]}));
        while (lesson->practice()->stage() == maze::Practice::Stage::Trace)
            QTest::mouseClick(lesson->practiceButton(2), Qt::LeftButton);
        QCOMPARE(lesson->practice()->traced(), back);
        QVERIFY(sentence().contains("Geschafft"));
        const maze::Practice::Score& score = lesson->practice()->score();
        QCOMPARE(score.rightFirstTime, 2); // front 2 and the trace's second step
        QCOMPARE(score.hints, 0);

        // Every shortest path: the count run --json gives, dots on none of the "X".
        auto* allPaths = lesson->findChildren<QCheckBox*>().back();
        QCOMPARE(allPaths->text(), QString("Alle kürzesten Wege"));
        QTest::mouseClick(allPaths, Qt::LeftButton);
        QVERIFY2(lesson->shortestPathsText().startsWith(QString::number(cli.shortestPaths) + " "),
                 qPrintable(lesson->shortestPathsText()));
        const auto& others = field->board()->otherPaths;
        QCOMPARE(others.any(), cli.shortestPaths > 1);
        for (const int k : back)
            QVERIFY(!others[static_cast<std::size_t>(k)]);
        for (int k = 0; k < maze::CellCount; ++k)
            if (others[static_cast<std::size_t>(k)])
                QVERIFY(cli.numbers[static_cast<std::size_t>(k)] > 0); // floor the wave reached

        // Leaving practice gives the player back, at the lesson's start.
        QTest::mouseClick(practise, Qt::LeftButton);
        QVERIFY(!lesson->practising());
        QVERIFY(lesson->button(2)->isVisible());
        QCOMPARE(lesson->step(), 0);
    }

    // Practice begins where the lesson stands: at its last step (past the wave) the trace is
    // asked at once; "nur die Welle" from the start ends with the wave.
    void practiceBeginsWhereTheLessonStandsWithThePartChosen() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        walk(window, {"create", "place", "solve"});
        LessonWindow* lesson = window.openLesson();
        QVERIFY(lesson && QTest::qWaitForWindowExposed(lesson));
        QTest::keyClick(lesson, Qt::Key_End);
        QVERIFY(lesson->step() > 0);
        lesson->setPractising(true);
        QCOMPARE(lesson->practice()->stage(), maze::Practice::Stage::Trace);
        QCOMPARE(lesson->practice()->score().steps, 0);
        lesson->setPractising(false); // no score yet: nothing asked

        QComboBox* part = nullptr;
        for (auto* choice : lesson->findChildren<QComboBox*>())
            if (choice->accessibleName() == QStringLiteral("Üben"))
                part = choice;
        QVERIFY(part);
        part->setCurrentIndex(1);    // nur die Welle
        lesson->setPractising(true); // from step 0: the stepping put the lesson back there
        QCOMPARE(lesson->practice()->asked(), 1);
        while (lesson->practice()->stage() == maze::Practice::Stage::Front)
            QTest::mouseClick(lesson->practiceButton(2), Qt::LeftButton);
        QCOMPARE(lesson->practice()->stage(), maze::Practice::Stage::Done);
        QVERIFY2(lesson->sentenceText().contains(QStringLiteral("Welle ist vollständig")),
                 qPrintable(lesson->sentenceText()));
    }

    // "Prüfen" with nothing chosen asks; with "2 Versuche" a wrong check shows nothing of the
    // front; leaving with a score asks, "Weiter üben" keeps it and "Beenden" ends it.
    void practiceAsksGivesTriesAndKeepsItsScoreUnlessLeft() {
        const QStringList steps{"create=5", "place=6", "solve"};
        CliSolve cli = cliSolve(steps);
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        walk(window, {"create", "place", "solve"});
        LessonWindow* lesson = window.openLesson();
        QVERIFY(lesson);
        QVERIFY(QTest::qWaitForWindowExposed(lesson));
        lesson->setPractising(true);
        const auto sentence = [&] { return lesson->sentenceText(); };
        QTest::mouseClick(lesson->practiceButton(0), Qt::LeftButton);
        QVERIFY2(sentence().startsWith(QStringLiteral("Noch nichts gewählt")),
                 qPrintable(sentence()));
        QCOMPARE(lesson->practice()->asked(), 1);

        QComboBox* tries = nullptr;
        for (auto* choice : lesson->findChildren<QComboBox*>())
            if (choice->accessibleName() == QStringLiteral("Versuche"))
                tries = choice;
        QVERIFY(tries);
        QCOMPARE(tries->itemText(2), QStringLiteral("3 Versuche"));
        tries->setCurrentIndex(1);
        QCOMPARE(lesson->practice()->tries(), 2);
        const int far = frontOf(cli, 20).front();
        lesson->pickCell(far);
        QTest::mouseClick(lesson->practiceButton(0), Qt::LeftButton);
        QVERIFY2(sentence().startsWith(QStringLiteral("Noch nicht: 0 richtig, 1 falsch")),
                 qPrintable(sentence()));
        QCOMPARE(lesson->practice()->asked(), 1);
        for (const int k : frontOf(cli, 1))
            QCOMPARE(lesson->field()->board()->numbers[static_cast<std::size_t>(k)], 0);

        // A score now: the report to hand in names the maze and the score; leaving asks.
        // "Weiter üben" keeps practising.
        QTest::mouseClick(lesson->practiceButton(2), Qt::LeftButton); // Aufgeben: a step
        QPushButton* report = nullptr;
        for (auto* b : lesson->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Bericht kopieren"))
                report = b;
        QVERIFY(report);
        QTest::mouseClick(report, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, lesson->practiceReport());
        QVERIFY2(copied.startsWith(QStringLiteral("Selbst probieren: Bericht\nLabyrinth: "
                                                  "labyrinth-cli run create=5 place=6 solve")) &&
                     copied.contains(QStringLiteral("Geübt: die Welle und der Rückweg, ab der 1; "
                                                    "2 Versuche je Schritt\nStand: bei der 2\n")) &&
                     copied.contains(QStringLiteral("Aufgegeben: 1")),
                 qPrintable(copied));

        // The question beside the clicking: at the 2, the number of the first cell of the 4 in
        // reading order, as labyrinth-cli numbers it; answered once, counted once.
        auto* practicePanel = lesson->findChild<LessonPractice*>();
        QVERIFY(practicePanel);
        const int cell = frontOf(cli, 4).front();
        const QString question = QStringLiteral("Welche Zahl erhält Zeile %1, Spalte %2?")
                                     .arg(maze::rowOfDisplayIndex(cell) + 1)
                                     .arg(maze::colOfDisplayIndex(cell) + 1);
        QCOMPARE(practicePanel->questionLabel()->text(), question);
        QCOMPARE(practicePanel->answerBox()->accessibleName(), question);
        practicePanel->answerBox()->setValue(4);
        QTest::mouseClick(practicePanel->answerButton(), Qt::LeftButton);
        QVERIFY2(sentence().startsWith(
                     QStringLiteral("Richtig: das Feld erhält die 4, 2 Wellen nach der 2.")),
                 qPrintable(sentence()));
        QVERIFY2(lesson->practiceReport().contains(QStringLiteral("Fragen: 1 von 1 richtig")),
                 qPrintable(lesson->practiceReport()));

        // The report saved as text and printed: the same lines (the time aside, which runs on).
        const auto timeless = [](QString text) {
            return text.remove(QRegularExpression(QStringLiteral(" · Zeit: [0-9:]+")));
        };
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("bericht.txt"));
        QCOMPARE(practicePanel->saveReport(saved), QString());
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(timeless(QString::fromUtf8(file.readAll())), timeless(lesson->practiceReport()));
        QVERIFY(!practicePanel->saveReport(dir.filePath(QStringLiteral("no/such/bericht.txt")))
                     .isEmpty());
#ifdef LABYRINTH_PRINTING
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("bericht.pdf")));
        practicePanel->printReport(printer);
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), printer.outputFileName(), QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        // Read as words: a long line wraps on the page.
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        for (const QString& line :
             timeless(lesson->practiceReport()).split('\n', Qt::SkipEmptyParts))
            QVERIFY2(printed.contains(line.simplified()), qPrintable(line + "\n---\n" + printed));
#endif

        QString asked;
        window_support::answerMessageBoxWhenOpen(*lesson, [&asked](QMessageBox& box) {
            asked = box.text();
            box.button(QMessageBox::No)->click();
        });
        lesson->setPractising(false);
        QCOMPARE(asked, QStringLiteral("Die Übung beenden?"));
        QVERIFY(lesson->practising());
        QCOMPARE(lesson->practice()->score().steps, 1);
        window_support::answerMessageBoxWhenOpen(
            *lesson, [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        lesson->setPractising(false);
        QVERIFY(!lesson->practising());
    }
};

} // namespace

QTEST_MAIN(WindowPracticeTest)
#include "window_practice_test.moc"
