#pragma once

// The cell cursor of a field (the window's maze, the lesson's): which key moves it where, and
// how it is drawn. The field takes the keyboard focus by Tab; its cursor then moves with the
// arrow keys, Home/End (the row's ends), Ctrl+Home/End (the field's), Page Up/Down (ten rows),
// and Shift+S and Shift+F jump to the marks.

#include <maze/grid.h>

#include <QColor>
#include <QRect>

#include <functional>
#include <optional>

class QKeyEvent;
class QPainter;

namespace field_cursor {

// Where the key moves a cursor on cell k (row * stride + column) of a rows × columns field; none
// for a key the cursor does not take. `cellOf(mark)` finds a mark's cell (-1 where it is not set:
// the cursor stays). The stride is the columns' unless given: a maze smaller than its 50 × 50
// storage keeps the storage's numbering.
std::optional<int> moved(const QKeyEvent* event, int k, int rows, int columns,
                         const std::function<int(maze::CellCode)>& cellOf, int stride = 0);

// Cell k (row * 50 + column) where the field's maze takes another size: k itself where it lies
// within the new size, else the nearest cell of it.
int keptInside(int k, maze::MazeSize size);

// A ring inside `square`: `outside` on its edge, `inside` within, so that it shows on every fill
// (dark on light, light on dark) and is told from the lesson's outlines by its two tones.
void paint(QPainter& painter, const QRect& square, const QColor& outside, const QColor& inside);

} // namespace field_cursor
