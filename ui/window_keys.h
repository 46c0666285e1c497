#pragma once

// The main window's keys, shown in its menus as they work: Qt's standard keys (Open, Save,
// Paste, Undo, Print) where the platforms have one, these for the rest.

#include <QKeySequence>

namespace window_keys {

// Save As is Ctrl+Shift+S on every platform (Windows names no standard key for it); the
// picture, which Ctrl+S saved before the maze had a file of its own, is Ctrl+E.
inline const QKeySequence SaveAs(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
inline const QKeySequence Picture(Qt::CTRL | Qt::Key_E);
inline const QKeySequence Edit(Qt::CTRL | Qt::Key_B);    // edit mode on and off
inline const QKeySequence MenuBar(Qt::CTRL | Qt::Key_M); // the menu bar shown and hidden
inline const QKeySequence Quit(Qt::CTRL | Qt::Key_Q);    // on every platform
inline const QKeySequence Redo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
inline const QKeySequence Handbook(Qt::Key_F1);

} // namespace window_keys
