#pragma once

#include <maze/maze_file.h>

#include <QString>

#include <variant>

class QWidget;

// Maze files in the window: "Labyrinth öffnen…", "Labyrinth speichern…", a file dropped on the
// window and `labyrinth FILE`.

// The file's maze, or why it cannot be opened in one German line that names the file, and the
// line and column of the first fault inside it: "„a.labyrinth“, Zeile 6, Spalte 10: unbekanntes
// Zeichen „?“ (…)". A file that is not there, cannot be read or is too large says so.
std::variant<maze::MazeFile, QString> readMazeFileAt(const QString& path);

// The file dialogs, with Qt's German texts: a maze file to open, starting in `folder`, or where
// to save one, starting at `suggested` (".labyrinth" added to a name typed without an ending).
// Empty when cancelled.
QString askMazeToOpen(QWidget* parent, const QString& folder);
QString askMazeToSave(QWidget* parent, const QString& suggested);

// The message box for a file that did not open or save.
void tellMazeFileFailed(QWidget* parent, bool saving, const QString& why);
