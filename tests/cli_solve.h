#pragma once

// One maze as labyrinth-cli run --json gives it, for the window's tests: each cell's text and
// wave number (the path's cells numbered along the path from the start by the test itself, as
// the "X" covers their numbers), the outcome, the highest number, the marks and the count of
// shortest paths. LABYRINTH_CLI names the program.

#include <maze/grid.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <vector>

struct CliSolve {
    QStringList texts;
    std::vector<int> numbers = std::vector<int>(maze::CellCount, 0);
    bool found = false;
    int highest = 0;
    int pathCells = 0;
    std::vector<int> path; // from beside S to beside F
    int start = 0, finish = 0;
    qint64 shortestPaths = 0;
};

inline CliSolve cliSolve(const QStringList& steps) {
    QProcess cli;
    cli.start(QStringLiteral(LABYRINTH_CLI), QStringList{"run", "--json"} + steps);
    cli.waitForFinished();
    const QJsonObject json = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    CliSolve e;
    const QJsonArray rows = json["cells"].toArray();
    for (int k = 0; k < maze::CellCount; ++k) {
        const QString text = rows[k / 50].toArray()[k % 50].toString();
        e.texts << text;
        bool number = false;
        e.numbers[static_cast<std::size_t>(k)] = text.toInt(&number);
        e.highest = std::max(e.highest, e.numbers[static_cast<std::size_t>(k)]);
    }
    e.found = json["solves"].toArray().last().toString() == "found";
    const auto cell = [](const QJsonValue& v) {
        return v.toArray()[0].toInt() * 50 + v.toArray()[1].toInt();
    };
    e.start = cell(json["start"]);
    e.finish = cell(json["finish"]);
    e.shortestPaths = json["measures"].toObject()["shortest_paths"].toInteger();
    // The path: from the start, each next "X" cell touching the one before (a shortest path
    // touches itself nowhere else).
    int at = e.start;
    std::vector<bool> seen(maze::CellCount, false);
    for (bool moved = true; moved;) {
        moved = false;
        for (const int step : {50, -50, 1, -1}) {
            const int next = at + step;
            if (next >= 0 && next < maze::CellCount && !seen[static_cast<std::size_t>(next)] &&
                e.texts[next] == "X" && std::abs(next % 50 - at % 50) <= 1) {
                seen[static_cast<std::size_t>(next)] = true;
                e.numbers[static_cast<std::size_t>(next)] = ++e.pathCells;
                e.path.push_back(next);
                at = next;
                moved = true;
                break;
            }
        }
    }
    e.highest = std::max(e.highest, e.pathCells);
    return e;
}
