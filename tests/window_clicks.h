#pragma once

// What the window tests that click through labyrinth-cli's steps share: the seeds the steps
// name, the steps clicked on the window's buttons, and the field's menu opened by a right click.

#include "window_support.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace window_clicks {

// The seeds of "create=5 place=6 solve", in order, for window_support::seedList.
inline std::vector<std::uint32_t> seedsOf(const QStringList& steps) {
    std::vector<std::uint32_t> seeds;
    for (const QString& step : steps)
        if (step.contains('='))
            seeds.push_back(step.section('=', 1).toUInt());
    return seeds;
}

// Clicks the steps' buttons; a solve without a path opens the message, which is answered.
inline void walk(TLabyrinth& window, const QStringList& steps) {
#ifdef LABYRINTH_CLI
    // A maze of one's own (edit steps, as the page's address takes them) is opened as the maze
    // file labyrinth-cli writes from the same steps, marks and all; the solves after it are
    // clicked.
    const auto clicked = [](const QString& step) {
        return step.startsWith("create") || step.startsWith("place") || step == "solve";
    };
    if (!std::all_of(steps.begin(), steps.end(), clicked)) {
        QStringList made = steps;
        while (!made.isEmpty() && made.last() == "solve")
            made.removeLast();
        QTemporaryDir dir;
        const QString path = dir.filePath("maze.labyrinth");
        QProcess cli;
        cli.setStandardOutputFile(path);
        cli.start(QStringLiteral(LABYRINTH_CLI), QStringList{"run", "--maze"} + made);
        QVERIFY(cli.waitForFinished() && cli.exitCode() == 0);
        QCOMPARE(window.openMazeFile(path), QString());
        for (qsizetype i = made.size(); i < steps.size(); ++i) {
            window_support::answerNextMessageBox(window, [](QMessageBox& box) { box.accept(); });
            QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
        }
        return;
    }
#endif
    for (const QString& step : steps) {
        if (step.startsWith("create"))
            QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        else if (step.startsWith("place"))
            QTest::mouseClick(window.createStarFinButton(), Qt::LeftButton);
        else {
            window_support::answerNextMessageBox(window, [](QMessageBox& box) { box.accept(); });
            QTest::mouseClick(window.workLabButton(), Qt::LeftButton);
        }
    }
}

// The rows of a data function: one per maze of the table in `path` (tests/wave_mazes.json), its
// steps in a column "steps", named by what the maze is.
inline void addMazeRows(const QString& path) {
    QTest::addColumn<QStringList>("steps");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    for (const QJsonValue maze : QJsonDocument::fromJson(file.readAll()).array()) {
        QStringList steps;
        for (const QJsonValue step : maze["steps"].toArray())
            steps << step.toString();
        QTest::newRow(qPrintable(maze["what"].toString())) << steps;
    }
}

// The field's menu, opened as a right click into the field opens it.
inline QMenu* openMenu(TLabyrinth& window) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(200, 200),
                            window.mapToGlobal(QPoint(200, 200)));
    QApplication::sendEvent(&window, &click);
    for (int i = 0; i < 100 && !qobject_cast<QMenu*>(QApplication::activePopupWidget()); ++i)
        QCoreApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

inline QAction* entry(QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace window_clicks
