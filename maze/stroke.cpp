#include "stroke.h"

#include <algorithm>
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

std::vector<Place> lineCells(Place from, Place to) {
    std::vector<Place> cells = strokeCells(from, to);
    cells.insert(cells.begin(), from);
    return cells;
}

std::vector<Place> rectangleCells(Place corner, Place opposite) {
    const int top = std::min(corner.first, opposite.first);
    const int bottom = std::max(corner.first, opposite.first);
    const int left = std::min(corner.second, opposite.second);
    const int right = std::max(corner.second, opposite.second);
    std::vector<Place> cells;
    for (int col = left; col <= right; ++col)
        cells.emplace_back(top, col);
    for (int row = top + 1; row <= bottom; ++row)
        cells.emplace_back(row, right);
    if (bottom > top)
        for (int col = right - 1; col >= left; --col)
            cells.emplace_back(bottom, col);
    if (right > left)
        for (int row = bottom - 1; row > top; --row)
            cells.emplace_back(row, left);
    return cells;
}

std::vector<Place> brushed(const std::vector<Place>& cells, int brush) {
    if (brush <= NarrowBrush)
        return cells;
    const int reach = brush / 2;
    std::vector<bool> taken(static_cast<std::size_t>(CellCount), false);
    std::vector<Place> covered;
    for (const auto& [row, col] : cells)
        for (int r = row - reach; r <= row + reach; ++r)
            for (int c = col - reach; c <= col + reach; ++c) {
                if (!MazeGrid::contains(r, c))
                    continue;
                const auto k = static_cast<std::size_t>(displayIndex(r, c));
                if (!taken[k]) {
                    taken[k] = true;
                    covered.emplace_back(r, c);
                }
            }
    return covered;
}

std::vector<Place> shapeCells(DrawingTool tool, Place from, Place to, int brush) {
    switch (tool) {
    case DrawingTool::Line:
        return brushed(lineCells(from, to), brush);
    case DrawingTool::Rectangle:
        return brushed(rectangleCells(from, to), brush);
    case DrawingTool::Freehand:
        break;
    }
    return brushed({from}, brush);
}

int paintCells(Session& session, CellCode kind, const std::vector<Place>& cells, Undo undo) {
    int changed = 0;
    for (const auto& [row, col] : cells)
        if (session.setCell(row, col, kind, changed == 0 ? undo : Undo::Join))
            ++changed;
    return changed;
}

int paintStroke(Session& session, CellCode kind, Place from, Place to, int brush) {
    return paintCells(session, kind, brushed(strokeCells(from, to), brush), Undo::Join);
}

} // namespace maze
