#include "wave_overlay.h"

#include <maze/cell_kinds.h>

#include <QPainter>

namespace {

QColor colourOf(maze::Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

} // namespace

void WaveOverlay::prepare(const maze::WaveView& view) {
    frontColours.assign(static_cast<std::size_t>(view.frontCount()) + 1, QColor());
    for (int n = 1; n <= view.frontCount(); ++n)
        frontColours[static_cast<std::size_t>(n)] =
            colourOf(maze::waveColour(n, view.frontCount()));
}

// All squares are painted before any text, since texts reach past their square.
void WaveOverlay::paint(QPainter& painter, const QRect& dirty, const maze::WaveView& view,
                        int front, const std::function<QRect(int)>& slotOf,
                        const std::function<maze::CellCode(int)>& codeOf) const {
    static const QColor block = colourOf(maze::Colours.block);
    static const QColor current = colourOf(maze::Colours.front);
    static const QColor path = colourOf(*maze::kindOf(maze::cell::Path).fill);
    const bool pathShown = view.showsPath(front);
    for (int k = 0; k < maze::CellCount; ++k) {
        const QRect slot = slotOf(k);
        if (!dirty.intersects(slot))
            continue;
        const int number = view.number(k);
        if (number != 0 && number <= front) {
            const bool onPath = pathShown && codeOf(k) == maze::cell::Path;
            painter.fillRect(slot, onPath ? path
                                   : number == front
                                       ? current
                                       : frontColours[static_cast<std::size_t>(number)]);
        } else if (codeOf(k) == maze::cell::Block) {
            painter.fillRect(slot, block);
        }
    }
}
