// The field's menu of the real window on Qt's offscreen platform: opened by a right click, the
// Menu key and Shift+F10 from a button; "Schritte kopieren" puts the labyrinth-cli line of the
// maze on the screen on the clipboard; "Bild speichern…" (and Ctrl+E) writes, through the real
// file dialog, the SVG labyrinth-cli prints for the same steps or the field as it is painted,
// and a failed write leaves no file and a message naming the reason.

#include "plain_message.h"
#include "window_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QJsonDocument>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using window_support::cliLabelsOf;
using window_support::cliOutput;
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

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Shows the window, makes it active and clicks its first `steps` buttons in the order of the
// steps (create, place, solve).
bool shownAfterSteps(TLabyrinth& window, int steps) {
    if (!showExposed(window) || !window_support::activate(window))
        return false;
    QPushButton* buttons[] = {window.createLabButton(), window.createStarFinButton(),
                              window.workLabButton()};
    for (int i = 0; i < steps; ++i)
        QTest::mouseClick(buttons[i], Qt::LeftButton);
    return true;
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

        QMenu* menu = window_support::openFieldMenu(window);
        QVERIFY(menu);
        // The view and the pictures, then a maze of one's own, then worksheets (the separators
        // have no text).
        QStringList entries{"Welle zeigen",
                            QStringLiteral("Schritt für Schritt…"),
                            QStringLiteral("Vergleichen…"),
                            QStringLiteral("Bild speichern…"),
#ifdef LABYRINTH_ANIMATION
                            QStringLiteral("Animation speichern…"),
#endif
                            "Schritte kopieren",
                            QStringLiteral("Weg löschen"),
                            "Start und Ziel verbunden",
                            "",
                            "Bearbeiten",
                            "Perfektes Labyrinth",
                            "Leeres Feld",
                            QStringLiteral("Feld aus Wänden"),
                            QStringLiteral("Größe…"),
                            QStringLiteral("Labyrinth öffnen…"),
                            QStringLiteral("Zuletzt geöffnet"),
                            QStringLiteral("Labyrinth einfügen"),
                            QStringLiteral("Labyrinth speichern"),
                            QStringLiteral("Speichern unter…"),
                            ""};
#ifdef LABYRINTH_PRINTING
        entries << QStringLiteral("Drucken…");
#endif
        entries << QStringLiteral("Arbeitsblatt als PDF…") << ""
                << QStringLiteral("Menüleiste anzeigen") << "Handbuch"
                << QStringLiteral("Über Labyrinth");
        QCOMPARE(actionTexts(*menu), entries);
        QVERIFY(!action(*menu, QStringLiteral("Arbeitsblatt als PDF…"))->isEnabled()); // no marks
        QVERIFY(!action(*menu, "Schritte kopieren")->isEnabled());                   // no steps yet
        QVERIFY(!action(*menu, QStringLiteral("Labyrinth speichern"))->isEnabled()); // no maze
        QCOMPARE(action(*menu, QStringLiteral("Labyrinth speichern"))->shortcut(),
                 QKeySequence(QKeySequence::Save));
        QCOMPARE(action(*menu, QStringLiteral("Speichern unter…"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QCOMPARE(action(*menu, QStringLiteral("Bild speichern…"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_E));
        action(*menu, "Bearbeiten")->trigger();
        QVERIFY(window.editing());
        window.setEditing(false);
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

        // "Weg löschen": the field as before the solve, as labyrinth-cli makes it, an undo step.
        QVERIFY(action(*menu, QStringLiteral("Weg löschen"))->isEnabled());
        action(*menu, QStringLiteral("Weg löschen"))->trigger();
        QCOMPARE(window.stepsCommand(),
                 QStringLiteral("labyrinth-cli run create=5 place=6 solve clear"));
        QCOMPARE(window_support::labelTexts(window), cliLabelsOf({"create=5", "place=6"}));
        QVERIFY(!window.mayClearPath());
        QVERIFY(window.workLabButton()->isEnabled());
        window.undoEdit();
        QVERIFY(window_support::labelTexts(window).contains(QStringLiteral("X")));
    }

    // "Start und Ziel verbunden": the button puts the marks where a way joins them, as the step
    // joined does; on maze 1 the plain marks (place=2) have no way between them.
    void joinedMarksAreAlwaysSolved() {
        QVERIFY(cliOutput({"create=1", "place=2", "solve"}).startsWith("no path"));
        TLabyrinth window(seedList({1, 2}));
        QVERIFY(showExposed(window));
        QVERIFY(window_support::activate(window));
        QMenu* menu = window_support::openFieldMenu(window);
        QVERIFY(menu);
        QAction* joined = action(*menu, "Start und Ziel verbunden");
        QVERIFY(joined && joined->isCheckable() && !joined->isChecked());
        joined->trigger();
        menu->close();
        QVERIFY(window.joinedMarks());
        for (QPushButton* step :
             {window.createLabButton(), window.createStarFinButton(), window.workLabButton()})
            QTest::mouseClick(step,
                              Qt::LeftButton); // a "Keine Lösung möglich!" box would hang here
        QCOMPARE(window.stepsCommand(),
                 QStringLiteral("labyrinth-cli run create=1 joined=2 solve"));
        QVERIFY(cliOutput({"create=1", "joined=2", "solve"}).startsWith("path found"));
        QCOMPARE(window_support::labelTexts(window),
                 cliLabelsOf({"create=1", "joined=2", "solve"}));
    }

    void savesTheToolsSvgAndTheFieldAsPainted() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(shownAfterSteps(window, 3));
        QTemporaryDir folder;

        const QString svg = folder.filePath("maze.svg");
        answerNextFileDialog(window, svg);
        QTest::keyClick(window.focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QFile saved(svg);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), cliOutput({"--svg", "create=5", "place=6", "solve"}));

        // Typed without an ending, with PNG chosen: a PNG of the field as the screen shows it.
        // The offscreen platform does not hand activation back when a dialog closes.
        QVERIFY(window_support::activate(window));
        answerNextFileDialog(window, folder.filePath("maze"));
        QTest::keyClick(window.focusWidget(), Qt::Key_E, Qt::ControlModifier);
        const QImage png(folder.filePath("maze.png"));
        QVERIFY2(!png.isNull(), qPrintable(QDir(folder.path()).entryList().join(' ')));
        const QImage screen = window.grab(QRect(QPoint(0, 0), png.size())).toImage();
        QCOMPARE(png.size(), window.labField()->size());
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 screen.convertToFormat(QImage::Format_RGB32));
    }

    void aFailedSaveLeavesNoFileAndSaysWhy() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(shownAfterSteps(window, 1));
        QTemporaryDir folder;
        const QString gone = folder.filePath("vanished/maze.png");

        QVERIFY(!window.savePicture(gone).isEmpty());
        QVERIFY(!QFile::exists(gone));

        // Through the dialog: the folder vanishes once the name is chosen, before the write.
        QDir(folder.path()).mkdir("vanished");
        QString message;
        window_support::answerMessageBoxWhenOpen(window, [&](QMessageBox& box) {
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
        QTest::keyClick(window.focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY2(message.startsWith(QStringLiteral("Das Bild konnte nicht gespeichert werden: ")),
                 qPrintable(message));
        QVERIFY(message.size() > 45); // the reason follows
        QVERIFY(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // A name typed without its ending gets it before the dialog looks for the file, so an
    // existing "noconf.png" is asked about, and "No" keeps it.
    void asksBeforeReplacingANameTypedWithoutItsEnding() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(shownAfterSteps(window, 1));
        QTemporaryDir folder;
        const QString existing = folder.filePath("noconf.png");
        writeFile(existing, "keep");

        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            QVERIFY(window_support::activate(window));
            QString question;
            window_support::answerMessageBoxWhenOpen(window, [&](QMessageBox& box) {
                question = box.text();
                box.button(answer)->click();
                // After "No" the file dialog stays open for another name; it is cancelled.
                QTimer::singleShot(0, &window, [] {
                    if (auto* dialog =
                            qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                        dialog->reject();
                });
            });
            answerNextFileDialog(window, folder.filePath("noconf"));
            QTest::keyClick(window.focusWidget(), Qt::Key_E, Qt::ControlModifier);
            QVERIFY2(question.contains("noconf.png"), qPrintable(question));
            if (answer == QMessageBox::No)
                QCOMPARE(readFile(existing), QByteArray("keep"));
        }
        QVERIFY(!QImage(existing).isNull()); // "Yes" replaced it with the picture
    }

    // What is not a plain file (here a named pipe; a device node alike) is never replaced.
    void refusesToReplaceWhatIsNotAPlainFile() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(showExposed(window));
        QTest::mouseClick(window.createLabButton(), Qt::LeftButton);
        QTemporaryDir folder;
        for (const char* name : {"pipe.png", "pipe.svg"}) {
            const QString pipe = folder.filePath(name);
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            const QString failure = window.savePicture(pipe);
            QVERIFY2(failure.contains(QStringLiteral("keine gewöhnliche Datei")),
                     qPrintable(failure));
            QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
        }
        QDir dir(folder.path());
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"pipe.png", "pipe.svg"}));
        // A folder of the name is refused the same way.
        dir.mkdir("folder.png");
        QVERIFY(!window.savePicture(folder.filePath("folder.png")).isEmpty());
    }

    // On a full disk (a small tmpfs the test's wrapper filled, named by LABYRINTH_FULL_DISK,
    // holding keep.png and keep.svg): a PNG small enough to stay in the write buffer until the
    // end, and an SVG that is not, both fail with the system's reason, and the old files stay.
    void aFullDiskKeepsTheOldFileAndSaysWhy() {
        const QString disk = qEnvironmentVariable("LABYRINTH_FULL_DISK");
        if (disk.isEmpty())
            QSKIP("needs a full file system: run by the window-save-full-disk test");
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(shownAfterSteps(window, 3));
        QDir dir(disk);
        const QStringList before = dir.entryList(QDir::Files);
        for (const char* name : {"keep.png", "keep.svg"}) {
            const QString path = dir.filePath(name);
            const QByteArray old = readFile(path);
            QVERIFY(!old.isEmpty());
            const QString failure = window.savePicture(path);
            QVERIFY2(failure.contains("No space left on device"),
                     qPrintable(name + (": " + failure)));
            QCOMPARE(readFile(path), old);
            QCOMPARE(dir.entryList(QDir::Files), before); // nothing half-written left beside it
        }
        // Through the menu's dialog ("replace keep.png?" answered yes), the message names the
        // reason, in German as the dialog speaks it.
        QString message;
        window_support::answerMessageBoxWhenOpen(window, [&](QMessageBox& replace) {
            window_support::answerMessageBoxWhenOpen(window, [&](QMessageBox& box) {
                message = box.text();
                box.accept();
            });
            replace.button(QMessageBox::Yes)->click();
        });
        answerNextFileDialog(window, dir.filePath("keep"));
        QTest::keyClick(window.focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(readFile(dir.filePath("keep.png")).isEmpty(), false);
        QCOMPARE(message, QStringLiteral("Das Bild konnte nicht gespeichert werden: „%1“: Kein "
                                         "freier Speicherplatz auf dem Gerät vorhanden")
                              .arg(dir.filePath("keep.png")));
    }

    // The system's reason in German where Qt's translation leaves it in English.
    void aReadOnlyDiskIsSaidInGerman() {
        const QString disk = qEnvironmentVariable("LABYRINTH_READ_ONLY_DISK");
        if (disk.isEmpty())
            QSKIP("needs a read-only file system: run by the window-save-full-disk test");
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(shownAfterSteps(window, 3));
        QString message;
        window_support::answerMessageBoxWhenOpen(window, [&](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        answerNextFileDialog(window, QDir(disk).filePath("bild.png"));
        QTest::keyClick(window.focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY2(message.startsWith(QStringLiteral("Das Bild konnte nicht gespeichert werden: ")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Dateisystem nur lesbar")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("Read-only")), qPrintable(message));
    }

    // A message shows what a file holds and what it is called as written: a first line of
    // markup is no heading, link or picture, a control character is shown by its code.
    // The system's reasons come in English from the C library; a message says them in German,
    // or names them as the system's fault with the English words in brackets.
    void systemReasonsAreSaidInGerman() {
        const auto english = [](int code) { return QString::fromLocal8Bit(std::strerror(code)); };
        const struct {
            QString reason, german;
        } cases[] = {
            {english(EACCES), QStringLiteral("Keine Berechtigung")},
            {english(ENOENT), QStringLiteral("Datei oder Verzeichnis nicht gefunden")},
            {english(ENOSPC),
             QStringLiteral("Auf dem Gerät ist kein Speicherplatz mehr verfügbar")},
            {QStringLiteral("Cannot open: ") + english(EROFS),
             QStringLiteral("Cannot open: Dateisystem nur lesbar")},
            {english(EPROTO),
             QStringLiteral("Fehler des Systems Nr. %1 (%2)").arg(EPROTO).arg(english(EPROTO))},
            {QStringLiteral("Die Datei ist schreibgeschützt"),
             QStringLiteral("Die Datei ist schreibgeschützt")},
        };
        for (const auto& c : cases)
            QCOMPARE(germanReason(c.reason), c.german);
    }

    void messagesShowFileTextsAsWritten() {
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(shownAfterSteps(window, 2));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("<b>Gespeichert!<b>.labyrinth"));
        writeFile(path, "<h1 style=\"color:red\">Rot</h1><a href=\"x\">Link</a>"
                        "<img src=\"/usr/share/pixmaps/debian-logo.png\">\x1b]0;PWNED\x07\n");
        QString message;
        Qt::TextFormat format = Qt::RichText;
        window_support::answerMessageBoxWhenOpen(window, [&](QMessageBox& box) {
            message = box.text();
            format = box.textFormat();
            box.accept();
        });
        answerNextFileDialog(window, path);
        QTest::keyClick(window.focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(format, Qt::PlainText);
        QVERIFY2(message.contains(QStringLiteral("„%1“").arg(path)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("<h1 style=\"color:red\">Rot</h1><a href=")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("\\x1b]0;PWNED\\x07")), qPrintable(message));
        QVERIFY(!message.contains(QChar(0x1b)) && !message.contains(QChar(0x07)));
    }
};

QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"
