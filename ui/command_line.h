#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>

// The window program's own options, beside the ones Qt takes (-platform, -style, …).
struct WindowOptions {
    std::optional<std::uint32_t> firstSeed; // --seed N: generation and placement take N, N+1, …
};

// What the command line asks before any window is opened: help or version text to print, or
// nothing (the program goes on to open its window).
std::optional<QString> printoutAsked(const QStringList& arguments);

// The options left once Qt has taken its own. Throws BadWindowArguments with a one-line reason.
WindowOptions parseWindowOptions(const QStringList& arguments);

struct BadWindowArguments {
    QString reason;
};
