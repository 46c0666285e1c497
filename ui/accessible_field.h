#pragma once

// What a widget that paints a maze's cells itself tells screen readers through its accessible
// table (LabFieldAccessible.h): the table's name, its rows and columns, each cell's square and
// name, the cell the cursor is on, and what the field says now. The window's field and the
// lesson's implement it; the table asks only this.

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <utility>

class AccessibleField {
  public:
    virtual ~AccessibleField() = default;

    // "Labyrinth", "Feld der Lektion".
    virtual QString tableName() const = 0;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    // Cell (row, column)'s square in the widget's coordinates, and all of them together.
    virtual QRect cellSlot(int row, int column) const = 0;
    virtual QRect slotsRect() const = 0;
    // The cell whose square holds `at`, as {row, column}; none outside.
    virtual std::optional<std::pair<int, int>> cellAt(QPoint at) const = 0;
    virtual QString cellName(int row, int column) const = 0;
    // The cell the cursor is on, row * 50 + column: cells are numbered as the maze's 50 × 50
    // storage numbers them, whatever the maze's size.
    virtual int cursorCell() const = 0;
    // What the field says now, the table's description.
    virtual const QString& announcement() const = 0;
};
