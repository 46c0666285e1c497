// "Vergleichen…" from the real window on Qt's offscreen platform: there once the maze has S and
// F; its table the figures labyrinth-cli compare --json prints for the same steps; one player
// steps both fields (Lee's first step the CLI's wave number 1, the end each search's path); the
// algorithm of a side chosen in its list; Escape and a new maze close it.

#include "cli_solve.h"
#include "window_clicks.h"
#include "window_support.h"

#include <compare_window.h>

#include <QAction>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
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
            QCOMPARE(cell(2), QString::number(a["visited"].toInt()));
            QCOMPARE(cell(3), QString::number(a["expanded"].toInt()));
            QCOMPARE(cell(4), QString::number(a["scanned"].toInteger()));
            QCOMPARE(cell(5), QString::number(a["queue"].toInt()));
            QCOMPARE(cell(6), QString::number(a["bits"].toInteger()));
            QCOMPARE(cell(7),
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
        for (int side = 0; side < CompareWindow::Sides; ++side) {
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
};

} // namespace

QTEST_MAIN(WindowCompareTest)
#include "window_compare_test.moc"
