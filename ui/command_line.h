#pragma once

#include <maze/grid.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

// The window program's own options, beside the ones Qt takes (-platform, -style, …).
struct WindowOptions {
    std::optional<std::uint32_t> firstSeed; // --seed N: generation and placement take N, N+1, …
    QString mazeFile;                       // FILE: a maze file to open, as a double-click does
    bool menuBar = false;                   // --menu: the menu bar shown from the start
    // --size WxH, --walls P: every new maze's size and wall share; given, the window starts
    // with a new maze of them (unless it starts with a file, a lesson or an empty field).
    std::optional<maze::MazeSize> size;
    std::optional<int> wallShare;
    // How the window starts, as the launcher's entries start it: --lesson with a new maze, its
    // marks joined, solved, and its lesson open; --empty with "Leeres Feld" to draw on;
    // --handbook with the handbook alone.
    bool lesson = false;
    bool emptyField = false;
    bool handbook = false;
    // What was left out and why, said once on standard error: an option that is only a switch
    // given a value (--menu=1) starts the program as without it.
    QStringList warnings;
};

// --help or --version: the text to print, and no window to open.
struct WindowPrintout {
    QString text;
};

// Reads the whole command line before any display is opened, so that a mistake is reported
// the same way with a display and without one. Qt's own options are accepted and left to Qt.
// Throws BadWindowArguments with a one-line reason.
std::variant<WindowOptions, WindowPrintout> parseWindowCommandLine(const QStringList& arguments);

// Text from outside (a typed word, an environment variable) made safe to echo in a one-line
// message: control and formatting characters (the bidirectional ones among them) become \xNN
// or \uNNNN.
QString printable(const QString& text);

struct BadWindowArguments {
    QString reason;
};
