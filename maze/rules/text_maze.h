#pragma once

// The rules' text maze beside the fast code's grid: made from one, and compared with one, for
// running both on the same maze. Inline, so that the rules themselves need nothing of maze/.

#include "rules.h"

#include <maze/grid.h>

#include <string>

namespace maze::rules {

inline Maze fromState(const LabState& state) {
    Maze m;
    m.Width = state.LabGrid.width();
    m.Height = state.LabGrid.height();
    for (int row = 0; row < m.Height; ++row)
        for (int col = 0; col < m.Width; ++col)
            m.cells[row][col] = state.LabGrid.text(row, col);
    m.StartRow = state.StartRow;
    m.StartCol = state.StartCol;
    m.FinRow = state.FinRow;
    m.FinCol = state.FinCol;
    return m;
}

// Whether the rules' maze and the grid hold the same cells and marks; the first difference, in
// words, where they do not.
inline bool sameAs(const Maze& m, const LabState& state, std::string* firstDifference = nullptr) {
    const auto differ = [&](const std::string& what) {
        if (firstDifference)
            *firstDifference = what;
        return false;
    };
    if (m.Width != state.LabGrid.width() || m.Height != state.LabGrid.height())
        return differ("sizes differ");
    for (int row = 0; row < m.Height; ++row)
        for (int col = 0; col < m.Width; ++col)
            if (m.cells[row][col] != state.LabGrid.text(row, col))
                return differ("cell (" + std::to_string(row) + ", " + std::to_string(col) +
                              "): expected '" + m.cells[row][col] + "', got '" +
                              state.LabGrid.text(row, col) + "'");
    if (m.StartRow != state.StartRow || m.StartCol != state.StartCol || m.FinRow != state.FinRow ||
        m.FinCol != state.FinCol)
        return differ("mark positions differ");
    return true;
}

} // namespace maze::rules
