#pragma once

// What the window tests, the window session and the window benchmarks all need: the labels'
// texts, a window shown until the platform has exposed it, seeds handed out from a list, and an
// answer to the next message box.

#include <Unit1.h>

#include <LabField.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace window_support {

inline QStringList labelTexts(const TLabyrinth& window) {
    QStringList texts;
    for (int k = 0; k < maze::CellCount; ++k)
        texts << window.labCell(k).text;
    return texts;
}

// The labels' texts, as labyrinth-cli run --json names the cells; the labels show no numbers.
inline QStringList cliLabels(const QJsonObject& json) {
    QStringList texts;
    for (const QJsonValue& row : json["cells"].toArray())
        for (const QJsonValue& cell : row.toArray()) {
            const QString text = cell.toString();
            texts << (!text.isEmpty() && text[0].isDigit() ? QString() : text);
        }
    return texts;
}

// Shows the window and waits until the platform exposes it: an unexposed window paints
// nothing, and its first show event has not run yet.
inline bool showExposed(TLabyrinth& window) {
    window.show();
    for (int i = 0; i < 100000 && !(window.windowHandle() && window.windowHandle()->isExposed());
         ++i)
        QCoreApplication::processEvents();
    return window.windowHandle() && window.windowHandle()->isExposed();
}

// Makes the window the active one, as a click into it would, and waits until it is: keys and
// shortcuts go to the active window only.
inline bool activate(TLabyrinth& window) {
    QApplication::setActiveWindow(&window);
    for (int i = 0; i < 100000 && !window.isActiveWindow(); ++i)
        QCoreApplication::processEvents();
    return window.isActiveWindow();
}

#ifdef LABYRINTH_CLI
// What labyrinth-cli run prints on standard output for these arguments; its --json of these
// steps; the labels it shows for them.
inline QByteArray cliOutput(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(LABYRINTH_CLI), QStringList{"run"} + arguments);
    cli.waitForFinished(-1);
    return cli.readAllStandardOutput();
}

inline QJsonObject cliJson(const QStringList& steps) {
    return QJsonDocument::fromJson(cliOutput(QStringList{"--json"} + steps)).object();
}

inline QStringList cliLabelsOf(const QStringList& steps) {
    return cliLabels(cliJson(steps));
}
#endif

// Opens the field's menu as a right click at `at` does, and returns it (null where none
// opened); its submenu of that title, or null.
inline QMenu* openFieldMenu(TLabyrinth& window, QPoint at = QPoint(200, 200)) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &click);
    for (int i = 0; i < 100 && !qobject_cast<QMenu*>(QApplication::activePopupWidget()); ++i)
        QCoreApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

inline QMenu* subMenu(const QMenu& menu, const QString& title) {
    for (const QAction* entry : menu.actions())
        if (entry->text() == title)
            return entry->menu();
    return nullptr;
}

// Seeds handed to the window one per generation or placement, in order, starting again from
// the first when the list is used up.
inline TLabyrinth::SeedSource seedList(std::vector<std::uint32_t> seeds) {
    auto list = std::make_shared<std::vector<std::uint32_t>>(std::move(seeds));
    auto next = std::make_shared<std::size_t>(0);
    return [list, next] {
        const std::uint32_t seed = (*list)[*next];
        *next = (*next + 1) % list->size();
        return seed;
    };
}

// Runs `answer` on the message box the next event opens, from inside the box's own event loop.
// Nothing happens when no box is open by then; `context` ends the wait with its own end.
inline void answerNextMessageBox(QObject& context, std::function<void(QMessageBox&)> answer) {
    QTimer::singleShot(0, &context, [answer = std::move(answer)] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            answer(*box);
    });
}

// Runs `answer` on the first message box that opens within two seconds, from inside its own
// event loop, however many other dialogs come and go before it.
inline void answerMessageBoxWhenOpen(QObject& context, std::function<void(QMessageBox&)> answer) {
    auto* poll = new QTimer(&context);
    auto tries = std::make_shared<int>(200);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, answer = std::move(answer)] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            answer(*box);
        } else if (--*tries == 0) {
            poll->stop();
        }
    });
    poll->start(10);
}

} // namespace window_support
