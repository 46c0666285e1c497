// The field's menu of the real window on Qt's offscreen platform: opened by a right click, the
// Menu key and Shift+F10 from a button; "Schritte kopieren" puts the labyrinth-cli line of the
// maze on the screen on the clipboard; "Bild speichern…" (and Ctrl+S) writes, through the real
// file dialog, the SVG labyrinth-cli prints for the same steps or the field as it is painted,
// and a failed write leaves no file and a message naming the reason.

#include "window_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using window_support::seedList;
using window_support::showExposed;

// The popup menu the window has open, or null.
QMenu* openMenu() {
    for (int i = 0; i < 100 && !qobject_cast<QMenu*>(QApplication::activePopupWidget()); ++i)
        QCoreApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    return texts;
}

QAction* action(const QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// What labyrinth-cli run prints on standard output for these arguments.
QByteArray cliOutput(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(LABYRINTH_CLI), QStringList{"run"} + arguments);
    cli.waitForFinished();
    return cli.readAllStandardOutput();
}

// Runs `answer` on the first message box that opens within two seconds, from inside its own
// event loop, however many other dialogs come and go before it.
void answerMessageBoxWhenOpen(QObject& context, std::function<void(QMessageBox&)> answer) {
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

// Answers the next file dialog with `path`, from inside its own event loop, as a person types a
// name and presses Save.
void answerNextFileDialog(QObject& context, const QString& path) {
    QTimer::singleShot(0, &context, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "no file dialog open");
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own, as its Save button
    });
}

} // namespace

class WindowMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The file dialog of Qt itself, the same on every platform, not a desktop's own.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void menuOpensByMouseAndKeysAndCopiesTheSteps() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(showExposed(window));
        QVERIFY(window_support::activate(window));

        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(200, 200),
                                window.mapToGlobal(QPoint(200, 200)));
        QApplication::sendEvent(&window, &click);
        QMenu* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(actionTexts(*menu), (QStringList{"Welle zeigen", QStringLiteral("Bild speichern…"),
                                                  "Schritte kopieren"}));
        QVERIFY(!action(*menu, "Schritte kopieren")->isEnabled()); // no steps yet
        menu->close();

        for (QPushButton* step :
             {window.createLabButton(), window.createStarFinButton(), window.workLabButton()})
            QTest::mouseClick(step, Qt::LeftButton);
        QApplication::clipboard()->clear();

        // From the keyboard, with a button focused: Shift+F10, and the Menu key.
        window.workLabButton()->setFocus();
        QTest::keyClick(window.workLabButton(), Qt::Key_F10, Qt::ShiftModifier);
        menu = openMenu();
        QVERIFY2(menu, "Shift+F10 opened no menu");
        menu->close();
        QCoreApplication::processEvents();
        // What Qt makes of the Menu key for the focused widget.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(window.workLabButton(), &menuKey);
        menu = openMenu();
        QVERIFY2(menu, "the Menu key opened no menu");
        QVERIFY(action(*menu, "Schritte kopieren")->isEnabled());
        action(*menu, "Schritte kopieren")->trigger();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("labyrinth-cli run create=5 place=6 solve"));
        // The line makes the same maze again.
        QCOMPARE(window.stepsCommand(), QApplication::clipboard()->text());
    }

    void savesTheToolsSvgAndTheFieldAsPainted() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(showExposed(window));
        QVERIFY(window_support::activate(window));
        for (QPushButton* step :
             {window.createLabButton(), window.createStarFinButton(), window.workLabButton()})
            QTest::mouseClick(step, Qt::LeftButton);
        QTemporaryDir folder;

        const QString svg = folder.filePath("maze.svg");
        answerNextFileDialog(window, svg);
        QTest::keyClick(window.focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QFile saved(svg);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), cliOutput({"--svg", "create=5", "place=6", "solve"}));

        // Typed without an ending, with PNG chosen: a PNG of the field as the screen shows it.
        // The offscreen platform does not hand activation back when a dialog closes.
        QVERIFY(window_support::activate(window));
        answerNextFileDialog(window, folder.filePath("maze"));
        QTest::keyClick(window.focusWidget(), Qt::Key_S, Qt::ControlModifier);
        const QImage png(folder.filePath("maze.png"));
        QVERIFY2(!png.isNull(), qPrintable(QDir(folder.path()).entryList().join(' ')));
        const QImage screen = window.grab(QRect(QPoint(0, 0), png.size())).toImage();
        QCOMPARE(png.size(), window.labField()->size());
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 screen.convertToFormat(QImage::Format_RGB32));
    }

    void aFailedSaveLeavesNoFileAndSaysWhy() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(showExposed(window));
        QVERIFY(window_support::activate(window));
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        QTemporaryDir folder;
        const QString gone = folder.filePath("vanished/maze.png");

        QVERIFY(!window.savePicture(gone).isEmpty());
        QVERIFY(!QFile::exists(gone));

        // Through the dialog: the folder vanishes once the name is chosen, before the write.
        QDir(folder.path()).mkdir("vanished");
        QString message;
        answerMessageBoxWhenOpen(window, [&](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            connect(dialog, &QDialog::accepted,
                    [&] { QDir(folder.filePath("vanished")).removeRecursively(); });
            dialog->selectFile(gone);
            static_cast<QDialog*>(dialog)->accept(); // the file dialog's own, as its Save button
        });
        QTest::keyClick(window.focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(message.startsWith(QStringLiteral("Das Bild konnte nicht gespeichert werden: ")),
                 qPrintable(message));
        QVERIFY(message.size() > 45); // the reason follows
        QVERIFY(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
};

QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"
