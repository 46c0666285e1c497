// The way into the window's features from what a user sees, in the real window under Qt's
// offscreen platform: the tooltips and descriptions of the buttons and the field, the first
// start's hint, the menu bar (every command of the field's menu, the client area unchanged
// below it, its choice kept), the handbook on F1 and "Über Labyrinth".

#include "LabField.h"
#include "handbook_window.h"
#include "lesson_window.h"
#include "window_settings.h"
#include "window_support.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonDocument>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <functional>

namespace {

using window_support::cliLabelsOf;
using window_support::openFieldMenu;
using window_support::seedList;
using window_support::showExposed;

// Every entry of a menu and its submenus, as "text [keys]", separators left out; each submenu's
// own title is left out too, as the two menus nest them differently.
void collect(const QMenu& menu, QStringList& into) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu()) {
            collect(*action->menu(), into);
            continue;
        }
        into << action->text() + QStringLiteral(" [") +
                    action->shortcut().toString(QKeySequence::PortableText) + u']';
    }
}

} // namespace

class WindowHelpTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings;

  private slots:
    void initTestCase() {
        QVERIFY(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }

    void theButtonsAndTheFieldSayWhatTheyDo() {
        TLabyrinth w;
        QVERIFY(showExposed(w));
        for (QPushButton* button :
             {w.createLabButton(), w.createStarFinButton(), w.workLabButton()}) {
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->text()));
            QCOMPARE(button->accessibleDescription(), button->toolTip());
        }
        // The field's description, until a step says something, tells where its menu is.
        QAccessibleInterface* field =
            QAccessible::queryAccessibleInterface(const_cast<LabField*>(w.labField()));
        QVERIFY(field);
        const QString description = field->text(QAccessible::Description);
        QVERIFY2(description.contains(QStringLiteral("Umschalt+F10")) &&
                     description.contains(QStringLiteral("F1")),
                 qPrintable(description));
        QTest::mouseClick(w.createLabButton(), Qt::LeftButton);
        QCOMPARE(field->text(QAccessible::Description), QStringLiteral("Neues Labyrinth erzeugt"));
    }

    // The hint stands over the field, is said to screen readers, and goes with the next key.
    void theHintIsShownUntilTheNextKeyOrClick() {
        TLabyrinth w;
        QVERIFY(showExposed(w));
        QVERIFY(window_support::activate(w));
        const QImage before = w.grab().toImage();
        w.showHint();
        QVERIFY(w.hintShown());
        QCOMPARE(w.labField()->announcement(), TLabyrinth::HintText);
        QVERIFY(w.grab().toImage() != before);
        // A key does what it does, and takes the hint away; so does a click.
        QTest::keyClick(w.createLabButton(), Qt::Key_Space);
        QVERIFY(!w.hintShown());
        QTRY_COMPARE(w.grab().toImage() == before, false); // the new maze is drawn
        w.showHint();
        QTest::mouseClick(w.createStarFinButton(), Qt::LeftButton);
        QVERIFY(!w.hintShown());
        QVERIFY2(w.labSession().stepsLine().find("place") != std::string::npos,
                 w.labSession().stepsLine().c_str());
    }

    // With the bar, the client area is as it was, below it, and works as before: the bar holds
    // every command of the field's menu with the same keys, and its choice is kept.
    void theMenuBarHoldsEveryCommandAboveTheClientArea() {
        TLabyrinth plain(seedList({5, 6}));
        QVERIFY(showExposed(plain));
        TLabyrinth w(seedList({5, 6}));
        QVERIFY(showExposed(w));
        QVERIFY(window_support::activate(w));
        const QSize client = w.size();
        QVERIFY(!w.menuBarShown());
        QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(w.menuBarShown());
        const int bar = w.menuBar()->height();
        QVERIFY(bar > 10);
        QCOMPARE(w.size(), QSize(client.width(), client.height() + bar));
        QCOMPARE(window_settings::flag(window_settings::MenuBar), std::optional<bool>(true));

        QStringList titles;
        for (const QAction* menu : w.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Lektion", "&Hilfe"}));

        for (QPushButton* step : {w.createLabButton(), w.createStarFinButton(), w.workLabButton()})
            QTest::mouseClick(step, Qt::LeftButton);
        for (QPushButton* step :
             {plain.createLabButton(), plain.createStarFinButton(), plain.workLabButton()})
            QTest::mouseClick(step, Qt::LeftButton);
        QCOMPARE(window_support::labelTexts(w), cliLabelsOf({"create=5", "place=6", "solve"}));
        // Pixel for pixel the client area, below the bar.
        QCOMPARE(w.grab(QRect(QPoint(0, bar), client)).toImage(), plain.grab().toImage());

        // Every command of the field's menu (edit mode on, to show them all) is in the bar.
        w.setEditing(true);
        QMenu* fieldMenu = openFieldMenu(w);
        QVERIFY(fieldMenu);
        QStringList fieldEntries;
        collect(*fieldMenu, fieldEntries);
        fieldMenu->close();
        QStringList barEntries;
        for (const QAction* menu : w.menuBar()->actions()) {
            emit menu->menu()->aboutToShow(); // filled as it opens
            collect(*menu->menu(), barEntries);
        }
        for (const QString& entry : fieldEntries)
            QVERIFY2(barEntries.contains(entry), qPrintable(entry));
        QVERIFY(barEntries.contains(QStringLiteral("Beenden [Ctrl+Q]")));
        // Opened again and again, a menu keeps one of each submenu, not one more each time.
        QMenu* file = w.menuBar()->actions().front()->menu();
        for (int i = 0; i < 5; ++i)
            emit file->aboutToShow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(file->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(),
                 1); // Zuletzt geöffnet
        QVERIFY(barEntries.contains(QStringLiteral("Selbst probieren… []")));

        // A click on a cell below the bar edits that cell.
        const QPoint cell = w.labField()->mapTo(&w, w.labField()->cellSlot(2, 2).center());
        const QString was = w.labCell(maze::displayIndex(2, 2)).text;
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, cell);
        QVERIFY(w.labCell(maze::displayIndex(2, 2)).text != was);
        QVERIFY2(w.stepsCommand().endsWith(QStringLiteral("=2:2")), qPrintable(w.stepsCommand()));

        // Ctrl+M again: the bar goes, the window is its old size, and that is kept.
        w.setEditing(false);
        QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!w.menuBarShown());
        QCOMPARE(w.size(), client);
        QCOMPARE(window_settings::flag(window_settings::MenuBar), std::optional<bool>(false));
    }

    // "Schritt für Schritt" of the launcher: maze 1, whose own marks have no way between them,
    // gets joined marks, is solved and its lesson opens; the window's own choice stays off.
    void theLaunchersLessonStartsWithASolvedMaze() {
        TLabyrinth w(seedList({1, 2}));
        QVERIFY(showExposed(w));
        const LessonWindow* lesson = w.startWithLesson();
        QVERIFY(lesson && lesson->isVisible());
        QCOMPARE(w.stepsCommand(), QStringLiteral("labyrinth-cli run create=1 joined=2 solve"));
        QVERIFY(!w.joinedMarks());
        QCOMPARE(window_support::labelTexts(w), cliLabelsOf({"create=1", "joined=2", "solve"}));
    }

    // Asked for before the window shows (--menu, or the choice kept), the bar is there at once,
    // the client area below it as designed.
    void theMenuBarCanBeThereFromTheStart() {
        TLabyrinth plain;
        QVERIFY(showExposed(plain));
        TLabyrinth w;
        w.setMenuBarShown(true);
        QVERIFY(showExposed(w));
        QVERIFY(w.menuBarShown());
        const int bar = w.menuBar()->height();
        QCOMPARE(w.size(), QSize(plain.width(), plain.height() + bar));
        QCOMPARE(w.createLabButton()->geometry(),
                 plain.createLabButton()->geometry().translated(0, bar));
        QCOMPARE(w.labField()->geometry(), plain.labField()->geometry().translated(0, bar));
    }

    // F1 opens the handbook from inside the program; "Über Labyrinth" names the version, the
    // licence, Qt and where the program keeps its settings.
    void f1OpensTheHandbookAndTheAboutBoxSaysWhatItIs() {
        TLabyrinth w;
        QVERIFY(showExposed(w));
        QVERIFY(window_support::activate(w));
        QTest::keyClick(&w, Qt::Key_F1);
        QTextBrowser* handbook = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<HandbookWindow*>(top); browser && browser->isVisible())
                handbook = browser;
        QVERIFY(handbook);
        const QString text = handbook->toPlainText();
        for (const QString& part :
             {QStringLiteral("Labyrinth Erzeugen"), QStringLiteral("Schritt für Schritt"),
              QStringLiteral("Selbst probieren"), QStringLiteral("Bearbeiten"),
              QStringLiteral("Arbeitsblatt"), QStringLiteral("labyrinth-cli"),
              QStringLiteral("Strg+M")})
            QVERIFY2(text.contains(part), qPrintable(part));
        handbook->close();

        QString about;
        window_support::answerMessageBoxWhenOpen(w, [&about](QMessageBox& box) {
            about = box.text() + u'\n' + box.informativeText();
            box.accept();
        });
        w.showAbout();
        for (const QString& part :
             {QStringLiteral("Labyrinth 1."), QStringLiteral("MIT"),
              QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
              QDir::toNativeSeparators(QCoreApplication::applicationFilePath()),
              QDir::toNativeSeparators(
                  QSettings(QStringLiteral("Labyrinth"), QStringLiteral("Labyrinth")).fileName())})
            QVERIFY2(about.contains(part), qPrintable(about + " lacks " + part));
    }
};

QTEST_MAIN(WindowHelpTest)
#include "window_help_test.moc"
