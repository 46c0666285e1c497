#pragma once

#include <maze/grid.h>
#include <maze/wave_view.h>

#include <QColor>
#include <QPainter>
#include <QRect>

#include <optional>
#include <vector>

// What the wave view paints under the field's labels: each cell the wave has reached by the
// front shown in the colour of its number (the front just reached in its own, the path's cells
// in the path's once it is drawn), the " " cells grey, unreached floor as it is. The colours of
// a wave's numbers are made once, when the view begins.
class WaveOverlay {
  public:
    // The wave whose numbers the colours are for, on a field of colour `ground` (the window's
    // own, dark in a dark palette): the front just reached is black, or white on a dark ground,
    // so that it stands out from the ground as from the wave.
    void prepare(const maze::WaveView& view, const QColor& ground);

    // The ink a label's text takes on the square the view paints under it, where that is not
    // the window's (the path's "X" stays black on its light yellow in a dark palette too).
    std::optional<QColor> inkOn(int number, int front, bool pathShown, maze::CellCode code) const;

    // The squares of the cells whose slot reaches into `dirty`. `slotOf` and `codeOf` give a
    // cell's square and the code its label shows, by display index; a template, since this
    // runs for every cell of every repaint of the view.
    template <typename SlotOf, typename CodeOf>
    void paint(QPainter& painter, const QRect& dirty, const maze::WaveView& view, int front,
               SlotOf slotOf, CodeOf codeOf) const {
        const bool pathShown = view.showsPath(front);
        for (int k = 0; k < maze::CellCount; ++k) {
            const QRect slot = slotOf(k);
            if (!dirty.intersects(slot))
                continue;
            if (const Square* square = squareAt(view.number(k), front, pathShown, codeOf(k)))
                painter.fillRect(slot, square->fill);
        }
    }

    // A square the view fills, and the ink that reads on it.
    struct Square {
        QColor fill, ink;
    };

  private:
    // The square of a cell with this wave number and label, or none.
    const Square* squareAt(int number, int front, bool pathShown, maze::CellCode code) const;

    std::vector<Square> frontSquares; // [number]
    Square current;                   // the front just reached
};
