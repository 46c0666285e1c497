#pragma once

// The library's colours (maze::Rgb) as Qt's and back, for the window's painting and for
// measuring contrasts with maze::contrast.

#include <maze/cell_kinds.h>

#include <QColor>

#include <cstdint>

inline QColor qColour(maze::Rgb c) {
    return {c.r, c.g, c.b};
}

inline maze::Rgb rgbOf(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}
