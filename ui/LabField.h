#pragma once

#include "accessible_field.h"
#include "wave_overlay.h"

#include <maze/cell_weights.h>
#include <maze/grid.h>
#include <maze/wave_view.h>

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QPainter;

// One cell label of the maze picture: a text at a position, sized to its text, and the cell
// code it shows, from which everything else about it is read (its spoken name, its colour in
// the wave view). It is a light label, with no window or events of its own: the field it
// belongs to paints it.
struct LabCell {
    QPoint pos;
    QSize size;
    QString text;
    maze::CellCode code = maze::cell::Empty;

    QRect rect() const { return {pos, size}; }
};

// The maze picture: the window's cell labels, painted by this one widget in label order, so that
// a later label is drawn over an earlier one where they overlap, as sibling labels stack. Each
// looks as the toolkit's plain label does: the window's font and text colour, no background, a
// size that follows its text and no clipping to the cell pitch. The widget lies at the window's
// origin, so label positions are window positions. It takes no mouse clicks; for screen readers
// it is one table of rows and columns. The Tab key reaches it (clicks leave the focus where it
// is): then a cursor on one cell moves with the arrow keys, Home/End (the row's ends),
// Ctrl+Home/End (the field's), Page Up/Down (ten rows), Shift+S and Shift+F (to the marks),
// drawn as a ring on its cell, and screen readers hear its cell as the focused one.
class LabField : public QWidget, public AccessibleField {
    Q_OBJECT

  public:
    LabField(int rows, int columns, int pitch, QWidget* window);

    QString tableName() const override { return QStringLiteral("Labyrinth"); }
    int rowCount() const override { return shape_.height; }
    int columnCount() const override { return shape_.width; }
    // The maze's size: its rows and columns of labels are shown, from the first, over the square
    // the 50 × 50 field covers, their pitch and their text as much larger as the maze is
    // smaller; the other labels are no part of it and are not painted. 50 × 50 shows every label
    // exactly as designed.
    void setMazeSize(maze::MazeSize size);
    maze::MazeSize mazeSize() const { return shape_; }
    // Whether label k is a cell of the maze shown.
    bool showsLabel(int k) const {
        return rowOfLabel(k) < shape_.height && columnOfLabel(k) < shape_.width;
    }
    int labelCount() const { return static_cast<int>(labels.size()); }
    const LabCell& label(int k) const { return labels[static_cast<std::size_t>(k)]; }

    // A new label with empty text at a window position; labels are numbered as they are added.
    void addLabel(QPoint pos);
    // Label k shows the cell code `code`: the text of its kind (maze/cell_kinds.h), or a wave
    // number's digits. Its size follows, and what it covered and covers is noted for repainting.
    void setLabel(int k, maze::CellCode code);
    // Notes label k for repainting although its text stays, as when its look changes.
    void markChanged(int k);
    // Asks for one repaint of everything the labels changed since the last call covered.
    void updateChanged();
    // Paints the labels that reach into `dirty` (in this widget's coordinates) with `painter`:
    // onto the screen from paintEvent, or into an image or a file.
    void paint(QPainter& painter, const QRect& dirty) const;
    // Where the label of cell (row, column) stands, one pitch square, in window coordinates.
    QRect cellSlot(int row, int column) const override;
    // The field shown with cells of `shownPitch` pixels, the window grown (or shrunk) round it:
    // drawn at its designed size and scaled, so that the labels' text grows with the cells.
    // At the designed pitch everything is exactly as designed.
    void setShownPitch(int shownPitch);
    int shownPitch() const { return shownPitch_; }
    // The squares of all cells together.
    QRect slotsRect() const override;
    // The cell whose square holds `at` (window coordinates), as {row, column}; none outside.
    std::optional<std::pair<int, int>> cellAt(QPoint at) const override;

    // The wave view: the cells the wave had reached by front `front` are filled in the colour
    // of their number under their labels, the current front in its own colour, the " " cells
    // grey; the path's "X" labels appear only at the last front of a found solve. Only what
    // changes from the front shown before is painted again.
    void showWave(std::shared_ptr<const maze::WaveView> view, int front);
    // Back to the plain labels, exactly as before the view.
    void endWave();
    const maze::WaveView* wave() const { return waveView.get(); }
    int waveFront() const { return front; }
    // What a screen reader calls the cell: what it shows, and in the wave view its number.
    QString cellName(int row, int column) const override;
    // Says `text` to screen readers as the table's description, which changes with each step;
    // `again` says it even where it is what was said last (a second new maze).
    void announce(const QString& text, bool again = false);
    const QString& announcement() const override { return spoken.isEmpty() ? idle : spoken; }
    // Where the field's corner is in the window: (0, 0), or below the window's menu bar. The
    // labels keep their places relative to it.
    void setOrigin(QPoint origin);
    // What the table's description says before anything was announced: what the field offers.
    void setIdleDescription(const QString& text) { idle = text; }

    // The cell the cursor is on (row * columns + column), whether or not the field has the focus.
    int cursorCell() const override { return cursor; }
    void setCursorCell(int k);
    // Whether the field takes this key for its cursor (the wave view's keys leave it then).
    bool takesKey(const QKeyEvent* event) const;

    // Edit mode shows what a plain label hides: the " " cells, which are no floor, filled grey
    // as in the wave view, so that they are seen and edited as what they are.
    void setShowsBlocks(bool shown);
    bool showsBlocks() const { return blocksShown; }
    // Floor cells that cost more than 1, in sand darker the dearer (maze::costFill) under their
    // labels, outside the wave view; in edit mode with their cost's digit. Screen readers hear
    // "leer, Kosten 4". Cells whose cost changed are noted for repainting.
    void setWeights(const maze::CellWeights& weights);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // A cell's square and any rectangle at the designed size, and as shown.
    QRect designedSlot(int row, int column) const;
    QRect shown(const QRect& designed) const;
    qreal zoom() const { return static_cast<qreal>(shownPitch_) / pitch; }
    // Designed coordinates to the widget's: the maze's size scale round the first cell's corner,
    // then the shown pitch's zoom; none at 50 × 50 and the designed pitch.
    QTransform view() const;
    bool designedView() const { return shownPitch_ == pitch && shape_ == maze::FullSize; }
    void findExtent();
    void placeWidget();
    int rowOfLabel(int k) const { return k / columns; }
    int columnOfLabel(int k) const { return k % columns; }
    QSize measure(const QString& text);
    void coverLabel(int k);
    void markCells(std::span<const std::uint16_t> cells);
    bool hidesLabel(int k) const;
    std::optional<int> cursorMoved(const QKeyEvent* event) const;
    void paintCursor(QPainter& painter) const;
    void paintBlocks(QPainter& painter, const QRect& dirty) const;
    void paintCosts(QPainter& painter, const QRect& dirty) const;
    int costAt(int k) const;
    void tellCursor();

    int rows;
    int columns;
    int pitch;
    int shownPitch_;
    QRect extent; // what the labels cover, at the designed size
    std::vector<LabCell> labels;
    QHash<QString, QSize> sizes; // all labels share the font, so a size depends on the text only
    std::vector<QRect> changed;  // what changed labels covered before or cover now
    std::shared_ptr<const maze::WaveView> waveView; // null outside the wave view
    int front = 0;
    WaveOverlay overlay;
    QString spoken;
    QString idle;
    QPoint origin_; // where the window puts the field's corner: below its menu bar, if any
    int cursor = 0;
    maze::MazeSize shape_ = maze::FullSize;
    bool blocksShown = false;
    maze::CellWeights weights_ = maze::evenWeights();
    bool weighs_ = false;
};
