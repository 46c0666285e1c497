#pragma once

// The main window's commands, in its two menus: the field's menu (a right click, the Menu key,
// Shift+F10), in the order it always had, and the menu bar ("Menüleiste anzeigen", Ctrl+M),
// grouped as desktop programs group them (Datei, Bearbeiten, Ansicht, Lektion, Hilfe). One
// entry is made here for each command and put in both. Entries are made as their menu opens,
// enabled and checked as the window stands then. Each shows its key; the key itself works
// through the window's own shortcuts, so that an open menu never makes a key ambiguous.

class QMenu;
class QMenuBar;
class QString;
class TLabyrinth;

class WindowCommands {
  public:
    explicit WindowCommands(TLabyrinth& window) : window_(window) {}

    void fillFieldMenu(QMenu& menu) const;
    // The bar's menus, each filled whenever it opens.
    void fillMenuBar(QMenuBar& bar) const;

  private:
    // The commands, each added to `menu` as an entry (or a submenu).
    void waveView(QMenu& menu) const;
    void lesson(QMenu& menu) const;
    void practice(QMenu& menu) const;
    void comparison(QMenu& menu) const;
    void picture(QMenu& menu) const;
    void animation(QMenu& menu) const; // where the build has animations
    void copySteps(QMenu& menu) const;
    void clearPath(QMenu& menu) const;
    void joinedMarks(QMenu& menu) const;
    void editing(QMenu& menu) const;
    void undoRedo(QMenu& menu) const;
    void drawing(QMenu& menu) const;
    // "Perfektes Labyrinth", "Leeres Feld", "Feld aus Wänden", "Größe…"
    void newMazes(QMenu& menu) const;
    void open(QMenu& menu) const;
    void recentFiles(QMenu& menu) const;
    void paste(QMenu& menu) const;
    void save(QMenu& menu) const; // "Labyrinth speichern", "Speichern unter…"
    void worksheets(QMenu& menu) const;
    void menuBar(QMenu& menu) const;
    void help(QMenu& menu) const; // "Handbuch", "Über Labyrinth"
    void quit(QMenu& menu) const;

    TLabyrinth& window_;
};
