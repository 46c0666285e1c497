#include "stroke.h"

#include <cstdlib>

namespace maze {

// Bresenham's walk with one axis at a time: from each cell, the step (across or down) that
// keeps the cell nearer the line from centre to centre. Where both are as near, the longer
// axis goes first, so a line and its reverse may differ by a corner, never by a gap.
std::vector<Place> strokeCells(Place from, Place to) {
    const int rows = to.first - from.first;
    const int cols = to.second - from.second;
    const int rowStep = rows < 0 ? -1 : 1;
    const int colStep = cols < 0 ? -1 : 1;
    const int down = std::abs(rows);
    const int across = std::abs(cols);
    std::vector<Place> cells;
    cells.reserve(static_cast<std::size_t>(down + across));
    Place at = from;
    // After i steps down and j across the cell's offset from the line is j * down - i * across
    // (times the line's length); each step picks the axis that leaves it nearer zero.
    long offset = 0;
    for (int taken = 0; taken < down + across; ++taken) {
        const long afterAcross = offset + down;
        const long afterDown = offset - across;
        const bool goAcross = std::labs(afterAcross) < std::labs(afterDown) ||
                              (std::labs(afterAcross) == std::labs(afterDown) && across >= down);
        if (goAcross) {
            at.second += colStep;
            offset = afterAcross;
        } else {
            at.first += rowStep;
            offset = afterDown;
        }
        cells.push_back(at);
    }
    return cells;
}

int paintStroke(Session& session, CellCode kind, Place from, Place to) {
    int changed = 0;
    for (const auto& [row, col] : strokeCells(from, to))
        if (session.setCell(row, col, kind, Undo::Join))
            ++changed;
    return changed;
}

} // namespace maze
