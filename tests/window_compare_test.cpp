// "Vergleichen…" from the real window on Qt's offscreen platform: there once the maze has S and
// F; its table the figures labyrinth-cli compare --json prints for the same steps; one player
// steps both fields (Lee's first step the CLI's wave number 1, the end each search's path); the
// algorithm of a side chosen in its list; Escape and a new maze close it.

#include "cli_solve.h"
#include "window_clicks.h"
#include "window_support.h"

#include <compare_window.h>

#include <lesson_window.h>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QtTest>

namespace {

using window_clicks::walk;
using window_support::seedList;

QJsonArray cliCompare(const QStringList& steps) {
    QProcess cli;
    cli.start(QStringLiteral(LABYRINTH_CLI), QStringList{"compare", "--json"} + steps);
    cli.waitForFinished(60000);
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object()["algorithms"].toArray();
}

class WindowCompareTest : public QObject {
    Q_OBJECT

  private slots:
    void comparesTheRelativesOnTheMazeShown() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        walk(window, {"create"});
        QMenu* menu = window_clicks::openMenu(window);
        QVERIFY(!window_clicks::entry(*menu, QStringLiteral("Vergleichen…"))->isEnabled());
        menu->close();
        QVERIFY(!window.openComparison());
        walk(window, {"place"});
        menu = window_clicks::openMenu(window);
        QAction* entry = window_clicks::entry(*menu, QStringLiteral("Vergleichen…"));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        menu->close();
        auto* view = window.findChild<CompareWindow*>();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));

        // The table: each algorithm's figures as labyrinth-cli compare gives them.
        const QJsonArray cli = cliCompare({"create=5", "place=6"});
        QCOMPARE(view->table()->rowCount(), cli.size());
        for (int row = 0; row < cli.size(); ++row) {
            const QJsonObject a = cli[row].toObject();
            const auto cell = [&](int col) { return view->table()->item(row, col)->text(); };
            QCOMPARE(cell(1), QString::number(a["length"].toInt()));
            QCOMPARE(cell(2), QString::number(a["cost"].toInt()));
            QCOMPARE(cell(3), QString::number(a["visited"].toInt()));
            QCOMPARE(cell(4), QString::number(a["expanded"].toInt()));
            QCOMPARE(cell(5), QString::number(a["scanned"].toInteger()));
            QCOMPARE(cell(6), QString::number(a["queue"].toInt()));
            QCOMPARE(cell(7), QString::number(a["bits"].toInteger()));
            QCOMPARE(cell(8),
                     a["shortest"].toBool() ? QStringLiteral("ja") : QStringLiteral("nein"));
        }

        // Lee on the left: its first step labels the cells the wave numbers 1, and no others.
        QCOMPARE(view->algorithm(0), maze::Algorithm::Lee);
        const CliSolve solve = cliSolve({"create=5", "place=6", "solve"});
        QCOMPARE(view->player().position(), 0);
        view->press(maze::Player::Key::Right);
        for (int k = 0; k < maze::CellCount; ++k)
            QCOMPARE(view->field(0)->cellWords(k) == QStringLiteral("besucht, neu"),
                     solve.numbers[static_cast<std::size_t>(k)] == 1);
        QVERIFY2(view->countersText(0).contains(QStringLiteral("Schritt 1 von ")),
                 qPrintable(view->countersText(0)));
        // Its sentence and the lit line of its rules, as the library words them.
        const maze::SearchResult lee =
            maze::search(maze::Algorithm::Lee, window.labState(), maze::evenWeights());
        QCOMPARE(view->sentenceText(0), QString::fromStdString(maze::relativeSentence(lee, 1)));
        QVERIFY2(view->sentenceText(0).startsWith(QStringLiteral("Start: ")),
                 qPrintable(view->sentenceText(0)));
        QCOMPARE(view->rules(0)->currentRow(), maze::relativeRuleLine(lee, 1));
        QCOMPARE(view->rules(0)->count(), 5);

        // At the end each side shows its search's path, as the CLI's JSON has it.
        view->press(maze::Player::Key::End);
        QCOMPARE(view->sides(), 2);
        for (int side = 0; side < view->sides(); ++side) {
            const QString name =
                QString::fromUtf8(maze::algorithmName(view->algorithm(side)).data());
            QJsonArray path;
            for (const QJsonValue& a : cli)
                if (a.toObject()["name"].toString() == name)
                    path = a.toObject()["path"].toArray();
            QVERIFY(path.size() > 2);
            for (qsizetype i = 1; i + 1 < path.size(); ++i) {
                const QJsonArray at = path[i].toArray();
                QCOMPARE(
                    view->field(side)->cellWords(maze::displayIndex(at[0].toInt(), at[1].toInt())),
                    QStringLiteral("Weg"));
            }
            QVERIFY2(view->countersText(side).contains(QStringLiteral("Weg: 66 Felder")),
                     qPrintable(view->countersText(side)));
            QCOMPARE(view->field(side)->accessibleDescription(),
                     view->countersText(side).section(QStringLiteral(": "), 1));
        }

        // Soukup chosen on the right in its list.
        view->choice(1)->setCurrentIndex(static_cast<int>(maze::Algorithm::Soukup));
        QCOMPARE(view->algorithm(1), maze::Algorithm::Soukup);
        QVERIFY2(view->countersText(1).startsWith(QStringLiteral("Soukup")),
                 qPrintable(view->countersText(1)));

        // Escape closes it; so does a new maze in the main window.
        QPointer<CompareWindow> shown = view;
        view->press(maze::Player::Key::Escape);
        QTRY_VERIFY(shown.isNull());
        QVERIFY(window.openComparison());
        shown = window.findChild<CompareWindow*>();
        walk(window, {"create"});
        QTRY_VERIFY(shown.isNull());
    }

    // One to four fields, each its own algorithm, all stepped by the one player; each field read
    // cell by cell by its cursor, whose arrow keys are its own while it has the focus.
    void showsOneToFourFieldsEachReadByItsCursor() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        walk(window, {"create", "place"});
        CompareWindow* view = window.openComparison();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(view->removeButton()->isEnabled());
        QTest::mouseClick(view->addButton(), Qt::LeftButton);
        QTest::mouseClick(view->addButton(), Qt::LeftButton);
        QCOMPARE(view->sides(), CompareWindow::MostSides);
        QVERIFY(!view->addButton()->isEnabled());
        QVERIFY(!view->addSide());
        // The new fields take algorithms no field shows yet.
        QSet<maze::Algorithm> shown;
        for (int side = 0; side < view->sides(); ++side)
            shown.insert(view->algorithm(side));
        QCOMPARE(shown.size(), CompareWindow::MostSides);
        view->press(maze::Player::Key::End);
        for (int side = 0; side < view->sides(); ++side)
            QVERIFY2(view->countersText(side).contains(QStringLiteral("Weg: ")),
                     qPrintable(view->countersText(side)));

        // The third field's cursor: Tab reaches it, the arrows move it (the player stays).
        auto* field = const_cast<SearchField*>(view->field(2));
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        const int at = view->player().position();
        const int start =
            maze::displayIndex(window.labState().StartRow, window.labState().StartCol);
        QTest::keyClick(field, Qt::Key_S, Qt::ShiftModifier);
        QCOMPARE(field->cursorCell(), start);
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(field->cursorCell(), start + 1);
        QCOMPARE(view->player().position(), at);
        QCOMPARE(field->cellName(maze::rowOfDisplayIndex(start), maze::colOfDisplayIndex(start)),
                 QStringLiteral("Start"));
        QCOMPARE(field->cellName(0, 0), QStringLiteral("Wand"));
        // Its accessible table: the field's cells, named as the field shows them.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(field);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), maze::GridSize);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(
            maze::rowOfDisplayIndex(start + 1), maze::colOfDisplayIndex(start + 1));
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), field->cellWords(start + 1));

        while (view->removeSide()) {
        }
        QCOMPARE(view->sides(), 1);
        QVERIFY(!view->removeButton()->isEnabled());
        QVERIFY(view->addButton()->isEnabled());
    }

    // Cells that cost more, opened from a maze file: the fields name their cost, Dijkstra goes
    // round the dear cells that Lee's wave walks through, and the table's costs are those of
    // labyrinth-cli compare for the same steps.
    void weighsTheCostsOfAMazeOfOnesOwn() {
        const CliSolve plain = cliSolve({"create=5", "place=6", "solve"});
        QVERIFY(plain.path.size() > 10);
        QStringList steps{"create=5", "place=6"};
        for (std::size_t i = 2; i < 8; ++i)
            steps << QStringLiteral("cost=%1:%2:9")
                         .arg(maze::rowOfDisplayIndex(plain.path[i]))
                         .arg(maze::colOfDisplayIndex(plain.path[i]));
        TLabyrinth window(seedList({}));
        QVERIFY(window_support::showExposed(window));
        walk(window, steps);
        const int dear = plain.path[2];
        const int dearRow = maze::rowOfDisplayIndex(dear), dearCol = maze::colOfDisplayIndex(dear);
        QAccessibleInterface* board =
            QAccessible::queryAccessibleInterface(const_cast<LabField*>(window.labField()));
        QVERIFY(board && board->tableInterface());
        QCOMPARE(board->tableInterface()->cellAt(dearRow, dearCol)->text(QAccessible::Name),
                 QStringLiteral("leer, Kosten 9"));

        CompareWindow* view = window.openComparison();
        QVERIFY(view);
        QCOMPARE(view->field(0)->cellWords(dear), QStringLiteral("leer, Kosten 9"));
        const QJsonArray cli = cliCompare(steps);
        QCOMPARE(view->table()->rowCount(), cli.size());
        int leeCost = 0, dijkstraCost = 0;
        for (int row = 0; row < cli.size(); ++row) {
            const QJsonObject a = cli[row].toObject();
            QCOMPARE(view->table()->item(row, 2)->text(), QString::number(a["cost"].toInt()));
            if (a["name"] == QStringLiteral("lee"))
                leeCost = a["cost"].toInt();
            if (a["name"] == QStringLiteral("dijkstra"))
                dijkstraCost = a["cost"].toInt();
        }
        // Lee's path enters the six dear cells: 8 more each than a floor cell.
        QCOMPARE(leeCost, static_cast<int>(plain.path.size()) + 1 + 6 * 8);
        QVERIFY2(dijkstraCost < leeCost, qPrintable(QString::number(dijkstraCost)));
    }

    // The lesson's page of a relative: the comparison with that field alone, beside the lesson.
    void opensARelativesPageFromTheLesson() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        walk(window, {"create", "place", "solve"});
        LessonWindow* lesson = window.openLesson();
        QVERIFY(lesson);
        QMenu* relatives = lesson->relativesButton()->menu();
        QVERIFY(relatives);
        QCOMPARE(relatives->actions().size(), static_cast<qsizetype>(maze::Algorithms.size() - 1));
        QAction* hadlock = nullptr;
        for (QAction* a : relatives->actions())
            if (a->text() ==
                QString::fromUtf8(maze::algorithmTitle(maze::Algorithm::Hadlock).data()))
                hadlock = a;
        QVERIFY(hadlock);
        hadlock->trigger();
        auto* page = window.findChild<CompareWindow*>();
        QVERIFY(page);
        QCOMPARE(page->sides(), 1);
        QCOMPARE(page->algorithm(0), maze::Algorithm::Hadlock);
        QVERIFY2(page->windowTitle().startsWith(QStringLiteral("Lektion: ")),
                 qPrintable(page->windowTitle()));
        QVERIFY(window.lessonWindow()); // the lesson stays
        page->press(maze::Player::Key::Right);
        const maze::SearchResult hadlockSearch =
            maze::search(maze::Algorithm::Hadlock, window.labState(), maze::evenWeights());
        QCOMPARE(page->sentenceText(0),
                 QString::fromStdString(maze::relativeSentence(hadlockSearch, 1)));
        QCOMPARE(page->rules(0)->currentRow(), maze::relativeRuleLine(hadlockSearch, 1));
    }
};

} // namespace

QTEST_MAIN(WindowCompareTest)
#include "window_compare_test.moc"
