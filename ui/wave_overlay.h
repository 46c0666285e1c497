#pragma once

#include <maze/grid.h>
#include <maze/wave_view.h>

#include <QColor>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;

// What the wave view paints under the field's labels: each cell the wave has reached by the
// front shown in the colour of its number (the front just reached in its own, the path's cells
// in the path's once it is drawn), the " " cells grey, unreached floor as it is. The colours of
// a wave's numbers are made once, when the view begins.
class WaveOverlay {
  public:
    // The wave whose numbers the colours are for.
    void prepare(const maze::WaveView& view);

    // The squares of the cells whose slot reaches into `dirty`. `slotOf` and `codeOf` give a
    // cell's square and the code its label shows, by display index.
    void paint(QPainter& painter, const QRect& dirty, const maze::WaveView& view, int front,
               const std::function<QRect(int)>& slotOf,
               const std::function<maze::CellCode(int)>& codeOf) const;

  private:
    std::vector<QColor> frontColours; // [number]
};
