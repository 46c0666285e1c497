#pragma once

#include "accessible_field.h"

#include <maze/lesson.h>

#include <QImage>
#include <QWidget>

#include <optional>
#include <utility>

class QPainter;

// The lesson's field: the board of one step painted square, as large as its space allows, in
// the lesson's colours, each number in its cell once a cell is LegibleCell pixels or more, the
// marks lettered, the cell the step stands on dashed and the one it tests outlined.
class LessonField : public QWidget, public AccessibleField {
    Q_OBJECT

  public:
    static constexpr int LegibleCell = maze::LessonLegibleCell;

    explicit LessonField(QWidget* parent = nullptr);

    void show(const maze::Lesson& lesson, int step);
    void show(maze::LessonBoard board, int highest);
    // Practice: a click or Space on a cell picks it (cellPicked), a digit types into the cursor's
    // cell and Backspace takes one back (digitTyped, -1 for Backspace).
    void setPractising(bool on);
    bool isPractising() const { return practising; }
    // The side of a cell as painted now, in pixels.
    int cellSize() const;
    bool numbersShown() const { return cellSize() >= LegibleCell; }
    const std::optional<maze::LessonBoard>& board() const { return board_; }

    // The field as its accessible table reads it (LabFieldAccessible.h): the maze's rows and
    // columns, each cell's square and name, and what the step says.
    QString tableName() const override { return QStringLiteral("Feld der Lektion"); }
    int rowCount() const override { return shape().height; }
    int columnCount() const override { return shape().width; }
    maze::MazeSize shape() const { return board_ ? board_->size : maze::FullSize; }
    QRect cellSlot(int row, int column) const override;
    QRect slotsRect() const override;
    std::optional<std::pair<int, int>> cellAt(QPoint at) const override;
    QString cellName(int row, int column) const override;
    const QString& announcement() const override { return spoken; }
    // What the step says, as the table's description; screen readers hear it change.
    void announce(const QString& text);

    // The board in `area`, as the widget paints it and the saved picture draws it: square cells,
    // as large as the area holds the maze's rows and columns.
    static void paint(QPainter& painter, const QRect& area, const maze::LessonBoard& board,
                      int highest);

    // The cell cursor (field_cursor.h), reached by Tab: the cell it is on, row * 50 + column
    // whatever the maze's size.
    int cursorCell() const override { return cursor; }

    QSize sizeHint() const override { return {600, 600}; }
    QSize minimumSizeHint() const override { return {250, 250}; }

  signals:
    void cellPicked(int k);
    void digitTyped(int k, int digit);
    void cellSizeChanged(int cell); // as the field is resized

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QPoint origin() const;
    std::optional<int> cursorMoved(const QKeyEvent* event) const;
    static constexpr int PickKey = 10, BackKey = 11;
    std::optional<int> practiceKey(const QKeyEvent* event) const;
    void updateCursor();

    std::optional<maze::LessonBoard> board_;
    int highest_ = 0;
    QImage cache_; // the board as painted, at the widget's cell size
    QString spoken;
    int cursor = 0;
    bool practising = false;
};
