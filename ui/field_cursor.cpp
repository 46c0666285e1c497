/*
 * Works out which cell a key press leads to, and draws the cursor there. It keeps no state: the
 * field passes in its cell number, which moved() splits into row and column, shifts and clamps
 * back into the field. No value means the key is left to others, while an arrow pressed at the
 * edge still counts as taken and returns the same cell.
 */
#include "field_cursor.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace field_cursor {

// Row and column are limited apart: 1249 (row 24, column 49) in a 20 × 20 maze becomes row 19,
// column 19, so 969.
int keptInside(int k, maze::MazeSize size) {
    return maze::displayIndex(std::min(maze::rowOfDisplayIndex(k), size.height - 1),
                              std::min(maze::colOfDisplayIndex(k), size.width - 1));
}

std::optional<int> moved(const QKeyEvent* event, int k, int rows, int columns,
                         const std::function<int(maze::CellCode)>& cellOf, int stride) {
    if (stride == 0)
        stride = columns;
    const int row = k / stride;
    const int column = k % stride;
    // Clamps before joining: with stride 50, Page Up on 105 (row 2, column 5) aims at row -8 and
    // gives 5.
    const auto at = [&](int r, int c) {
        return std::clamp(r, 0, rows - 1) * stride + std::clamp(c, 0, columns - 1);
    };
    constexpr int PageRows = 10;
    // Keys of the number pad carry this flag; left in, it would make the comparisons below fail.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier &&
        (event->key() == Qt::Key_S || event->key() == Qt::Key_F)) {
        const int mark = cellOf(event->key() == Qt::Key_S ? maze::cell::Start : maze::cell::Finish);
        return mark >= 0 ? mark : k;
    }
    if (modifiers == Qt::ControlModifier) {
        if (event->key() == Qt::Key_Home)
            return 0;
        if (event->key() == Qt::Key_End)
            return at(rows - 1, columns - 1);
        return std::nullopt;
    }
    if (modifiers != Qt::NoModifier)
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Up:
        return at(row - 1, column);
    case Qt::Key_Down:
        return at(row + 1, column);
    case Qt::Key_Left:
        return at(row, column - 1);
    case Qt::Key_Right:
        return at(row, column + 1);
    case Qt::Key_PageUp:
        return at(row - PageRows, column);
    case Qt::Key_PageDown:
        return at(row + PageRows, column);
    case Qt::Key_Home:
        return at(row, 0);
    case Qt::Key_End:
        return at(row, columns - 1);
    default:
        return std::nullopt;
    }
}

void paint(QPainter& painter, const QRect& square, const QColor& outside, const QColor& inside) {
    // Two pixels of the edge and one within on the window's 10-pixel cells, more on larger ones.
    const qreal edge = std::max(2, square.width() / 10);
    const qreal within = std::max(1, square.width() / 12);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outside, edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen straddles its line, so half its width inward keeps the stroke inside the square.
    painter.drawRect(QRectF(square).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2));
    painter.setPen(QPen(inside, within, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // On a 10-pixel square edge is 2 and within 1: this line runs 2.5 pixels in and touches the
    // outer ring.
    const qreal in = edge + within / 2;
    painter.drawRect(QRectF(square).adjusted(in, in, -in, -in));
    painter.restore();
}

} // namespace field_cursor
