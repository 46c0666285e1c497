/*
 * Fills the field's menu and the menu bar from one set of small methods, each of which adds its
 * entries to whatever menu it is given. A method reads the window's state as it runs, to enable,
 * check or name its entries, and each entry calls back into the window when chosen. Entries
 * therefore show the state at the time of filling, which is why the bar's menus are filled again
 * whenever they open. The entries are made by entry() and switchEntry(), which share added().
 */
#include "window_commands.h"

#include "Unit1.h"
#include "lesson_window.h"
#include "window_keys.h"
#include "worksheets.h"

#include <maze/stroke.h>

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <utility>

namespace {

// An entry, `keys` shown beside it. The key works through the window's own shortcut: the
// entry's would be a second one for the same key while its menu exists.
QAction* added(QMenu& menu, const QString& text, bool enabled, const QKeySequence& keys) {
    QAction* action = menu.addAction(text);
    action->setEnabled(enabled);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut); // the menu's own widget: never ambiguous
    return action;
}

// An entry that runs `run`.
QAction* entry(QMenu& menu, const QString& text, std::function<void()> run, bool enabled = true,
               const QKeySequence& keys = {}) {
    QAction* action = added(menu, text, enabled, keys);
    // The menu is the connection's context, so the call goes when the menu does. The lambda takes
    // no argument and so drops the checked state that triggered() sends.
    QObject::connect(action, &QAction::triggered, &menu, [run = std::move(run)] { run(); });
    return action;
}

// An entry that is on or off, `set` told of each change.
QAction* switchEntry(QMenu& menu, const QString& text, bool on, std::function<void(bool)> set,
                     bool enabled = true, const QKeySequence& keys = {}) {
    QAction* action = added(menu, text, enabled, keys);
    action->setCheckable(true);
    // Set before the connection below: toggled() fires on setChecked() too, and merely building a
    // menu with the entry on would otherwise call `set`.
    action->setChecked(on);
    QObject::connect(action, &QAction::toggled, &menu,
                     [set = std::move(set)](bool now) { set(now); });
    return action;
}

} // namespace

// Everything in one menu, in the order shown, except practice() and quit(), which only the menu
// bar has.
void WindowCommands::fillFieldMenu(QMenu& menu) const {
    waveView(menu);
    lesson(menu);
    comparison(menu);
    picture(menu);
    animation(menu);
    copySteps(menu);
    clearPath(menu);
    joinedMarks(menu);
    menu.addSeparator();
    editing(menu);
    // Left out altogether while not editing, whereas the menu bar keeps these entries and disables
    // them.
    if (window_.editing()) {
        undoRedo(menu);
        drawing(menu);
    }
    newMazes(menu);
    open(menu);
    recentFiles(menu);
    paste(menu);
    save(menu);
    menu.addSeparator();
    worksheets(menu);
    menu.addSeparator();
    menuBar(menu);
    help(menu);
}

void WindowCommands::fillMenuBar(QMenuBar& bar) const {
    // Each menu's filling keeps its own copy of the commands (a reference to the window).
    const std::pair<QString, std::function<void(QMenu&)>> menus[] = {
        {QStringLiteral("&Datei"),
         [c = *this](QMenu& m) {
             c.open(m);
             c.recentFiles(m);
             c.save(m);
             m.addSeparator();
             c.picture(m);
             c.animation(m);
             c.worksheets(m);
             m.addSeparator();
             c.quit(m);
         }},
        {QStringLiteral("&Bearbeiten"),
         [c = *this](QMenu& m) {
             c.undoRedo(m);
             m.addSeparator();
             c.editing(m);
             c.drawing(m);
             m.addSeparator();
             c.newMazes(m);
             c.clearPath(m);
             c.joinedMarks(m);
             m.addSeparator();
             c.paste(m);
             c.copySteps(m);
         }},
        {QStringLiteral("&Ansicht"),
         [c = *this](QMenu& m) {
             c.waveView(m);
             c.menuBar(m);
         }},
        {QStringLiteral("&Lektion"),
         [c = *this](QMenu& m) {
             c.lesson(m);
             c.practice(m);
             c.comparison(m);
         }},
        {QStringLiteral("&Hilfe"), [c = *this](QMenu& m) { c.help(m); }},
    };
    for (const auto& [title, fill] : menus) {
        // The bar owns the menu, which lives on while its entries come and go.
        QMenu* menu = bar.addMenu(title);
        // Filled now, so that every entry is there for a screen reader, and again as it opens.
        fill(*menu);
        // The lambda needs its own copy of `fill`, since the array it comes from ends with this
        // function.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, fill = fill] {
            // clear() drops the entries; the submenus made last time go with them.
            for (QMenu* submenu : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
                submenu->deleteLater();
            // Without this the refill would add a second set of entries below the first.
            menu->clear();
            fill(*menu);
        });
    }
}

void WindowCommands::waveView(QMenu& menu) const {
    // The lambdas capture the window itself through this reference, not the local name, so they
    // stay valid after the method returns. The window has to outlive the menu; the same holds for
    // the methods below.
    TLabyrinth& w = window_;
    switchEntry(
        menu, QStringLiteral("Welle zeigen"), w.waveShown(), [&w](bool on) { w.setWaveShown(on); },
        w.mayShowWave());
}

void WindowCommands::lesson(QMenu& menu) const {
    TLabyrinth& w = window_;
    entry(
        menu, QStringLiteral("Schritt für Schritt…"), [&w] { w.openLesson(); }, w.mayShowWave());
}

void WindowCommands::comparison(QMenu& menu) const {
    // Has a condition of its own, mayCompare(), where the lesson and the wave view share
    // mayShowWave().
    TLabyrinth& w = window_;
    entry(
        menu, QStringLiteral("Vergleichen…"), [&w] { w.openComparison(); }, w.mayCompare());
}

// The lesson, its practice started: the learner predicts the wave before it is shown.
void WindowCommands::practice(QMenu& menu) const {
    TLabyrinth& w = window_;
    entry(
        menu, QStringLiteral("Selbst probieren…"),
        [&w] {
            // openLesson() can give null; then there is nothing to practise in and the entry does
            // nothing more.
            if (LessonWindow* shown = w.openLesson())
                shown->setPractising(true);
        },
        w.mayShowWave());
}

void WindowCommands::picture(QMenu& menu) const {
    TLabyrinth& w = window_;
    // Enabled in every state, unlike the animation, which needs a wave to show.
    entry(
        menu, QStringLiteral("Bild speichern…"), [&w] { w.savePictureAs(); }, true,
        window_keys::Picture);
}

void WindowCommands::animation(QMenu& menu) const {
#ifdef LABYRINTH_ANIMATION
    // In a build without animations the entry is missing rather than disabled, and callers need no
    // condition of their own.
    TLabyrinth& w = window_;
    entry(
        menu, QStringLiteral("Animation speichern…"), [&w] { w.saveWaveAnimationAs(); },
        w.mayShowWave());
#else
    (void)menu;
#endif
}

void WindowCommands::copySteps(QMenu& menu) const {
    TLabyrinth& w = window_;
    // Disabled while the session has no steps to copy.
    entry(
        menu, QStringLiteral("Schritte kopieren"), [&w] { w.copySteps(); },
        !w.labSession().stepsLine().empty());
}

void WindowCommands::clearPath(QMenu& menu) const {
    TLabyrinth& w = window_;
    entry(
        menu, QStringLiteral("Weg löschen"), [&w] { w.clearPath(); }, w.mayClearPath());
}

void WindowCommands::joinedMarks(QMenu& menu) const {
    TLabyrinth& w = window_;
    // Can be switched at any time, with or without a maze.
    switchEntry(menu, QStringLiteral("Start und Ziel verbunden"), w.joinedMarks(),
                [&w](bool on) { w.setJoinedMarks(on); });
}

void WindowCommands::editing(QMenu& menu) const {
    TLabyrinth& w = window_;
    switchEntry(
        menu, QStringLiteral("Bearbeiten"), w.editing(), [&w](bool on) { w.setEditing(on); }, true,
        window_keys::Edit);
}

void WindowCommands::undoRedo(QMenu& menu) const {
    TLabyrinth& w = window_;
    const maze::Session& session = w.labSession();
    // Editing is asked for here too, because the menu bar shows these entries outside editing,
    // when the session may still have steps to undo.
    entry(
        menu, QStringLiteral("Rückgängig"), [&w] { w.undoEdit(); },
        w.editing() && session.canUndo(), QKeySequence::Undo);
    entry(
        menu, QStringLiteral("Wiederholen"), [&w] { w.redoEdit(); },
        w.editing() && session.canRedo(), window_keys::Redo);
}

void WindowCommands::drawing(QMenu& menu) const {
    TLabyrinth& w = window_;
    QMenu* drawing = menu.addMenu(QStringLiteral("Zeichnen"));
    drawing->setEnabled(w.editing());
    // Exclusive by default, so checking one tool unchecks the others. As a child of the submenu it
    // is deleted together with it.
    auto* tools = new QActionGroup(drawing);
    for (const auto& [tool, name] :
         {std::pair{maze::DrawingTool::Freehand, QStringLiteral("Freihand")},
          std::pair{maze::DrawingTool::Line, QStringLiteral("Linie")},
          std::pair{maze::DrawingTool::Rectangle, QStringLiteral("Rechteck")}}) {
        // `tool = tool` gives each entry its own value.
        QAction* choice = entry(*drawing, name, [&w, tool = tool] { w.setDrawingTool(tool); });
        choice->setCheckable(true);
        // Harmless after the connection, unlike in switchEntry(): entry() listens to triggered(),
        // which setChecked() does not send.
        choice->setChecked(w.drawingTool() == tool);
        tools->addAction(choice);
    }
    drawing->addSeparator();
    // Any brush other than the wide one shows as off, and switching off gives the narrow one.
    switchEntry(*drawing, QStringLiteral("Breiter Pinsel (3 × 3 Felder)"),
                w.brush() == maze::WideBrush,
                [&w](bool on) { w.setBrush(on ? maze::WideBrush : maze::NarrowBrush); });
}

void WindowCommands::newMazes(QMenu& menu) const {
    TLabyrinth& w = window_;
    // These four are enabled in every state, as they need no maze to start from.
    entry(menu, QStringLiteral("Perfektes Labyrinth"), [&w] { w.createPerfectLab(); });
    entry(menu, QStringLiteral("Leeres Feld"), [&w] { w.newField(maze::StepKind::EmptyField); });
    entry(menu, QStringLiteral("Feld aus Wänden"), [&w] { w.newField(maze::StepKind::WallField); });
    entry(menu, QStringLiteral("Größe…"), [&w] { w.chooseMazeShape(); });
}

void WindowCommands::open(QMenu& menu) const {
    TLabyrinth& w = window_;
    entry(
        menu, QStringLiteral("Labyrinth öffnen…"), [&w] { w.openMazeFromDialog(); }, true,
        QKeySequence::Open);
}

void WindowCommands::recentFiles(QMenu& menu) const {
    TLabyrinth& w = window_;
    QMenu* recent = menu.addMenu(QStringLiteral("Zuletzt geöffnet"));
    const QStringList files = w.recentFiles();
    // With no files the submenu stays in its place but cannot be opened, so "Liste leeren" is out
    // of reach as well.
    recent->setEnabled(!files.isEmpty());
    // QMenu hides its entries' tooltips unless told otherwise, and the paths set below would never
    // show.
    recent->setToolTipsVisible(true);
    // Digits count from 1, the list from 0: the second file, "a&b.labyrinth", becomes "&2
    // a&&b.labyrinth". The name is put in last, so a "%1" within it stays as it is. The path is
    // captured by value, since the list ends with this method.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        // "&1 c78.labyrinth": the digit opens it from the keyboard; a "&" of the name stays one.
        QAction* file = entry(*recent,
                              QStringLiteral("&%1 %2").arg(i + 1).arg(
                                  QFileInfo(path).fileName().replace(u'&', QStringLiteral("&&"))),
                              [&w, path] { w.openRecentFile(path); });
        // The entry shows the bare file name; the full path tells files of the same name in
        // different directories apart.
        file->setToolTip(QDir::toNativeSeparators(path));
    }
    recent->addSeparator();
    entry(*recent, QStringLiteral("Liste leeren"), [&w] { w.recent.clear(); });
}

void WindowCommands::paste(QMenu& menu) const {
    TLabyrinth& w = window_;
    // Enabled whatever the clipboard holds; its content is not looked at while the menu is filled.
    entry(
        menu, QStringLiteral("Labyrinth einfügen"), [&w] { w.pasteFromClipboard(); }, true,
        QKeySequence::Paste);
}

void WindowCommands::save(QMenu& menu) const {
    TLabyrinth& w = window_;
    // The variable does not get in the way of the namespace of the same name: before "::" only
    // namespaces and types are looked up.
    const bool maze = w.labSession().phase() != maze::Phase::Empty;
    entry(
        menu, QStringLiteral("Labyrinth speichern"), [&w] { w.saveMaze(); }, maze,
        QKeySequence::Save);
    entry(
        menu, QStringLiteral("Speichern unter…"), [&w] { w.saveMazeAs(); }, maze,
        window_keys::SaveAs);
}

void WindowCommands::worksheets(QMenu& menu) const {
    TLabyrinth& w = window_;
#ifdef LABYRINTH_PRINTING
    // Only printing depends on the build. The PDF entry below is there in every build, under the
    // same condition.
    entry(
        menu, QStringLiteral("Drucken…"), [&w] { w.worksheets().printFromDialog(); },
        w.mayPrintWorksheet(), QKeySequence::Print);
#endif
    entry(
        menu, QStringLiteral("Arbeitsblatt als PDF…"), [&w] { w.worksheets().saveFromDialog(); },
        w.mayPrintWorksheet());
}

void WindowCommands::menuBar(QMenu& menu) const {
    TLabyrinth& w = window_;
    // Also in the field's menu, so that a hidden menu bar can be brought back without its key.
    switchEntry(
        menu, QStringLiteral("Menüleiste anzeigen"), w.menuBarShown(),
        [&w](bool on) { w.chooseMenuBar(on); }, true, window_keys::MenuBar);
}

void WindowCommands::help(QMenu& menu) const {
    TLabyrinth& w = window_;
    // Help needs no maze and no mode, so both entries stay enabled.
    entry(
        menu, QStringLiteral("Handbuch"), [&w] { w.showHandbook(); }, true, window_keys::Handbook);
    entry(menu, QStringLiteral("Über Labyrinth"), [&w] { w.showAbout(); });
}

void WindowCommands::quit(QMenu& menu) const {
    TLabyrinth& w = window_;
    // Goes through the window's close(), so a close event is sent and the window can act on it as
    // with its own close button.
    entry(
        menu, QStringLiteral("Beenden"), [&w] { w.close(); }, true, window_keys::Quit);
}
