/*
 * Chooses the fill and ink of a cell in the wave view. prepare() has to run for a wave before its
 * cells are asked for, as it makes the colours that squareAt() points to; those pointers hold
 * until the next prepare().
 */
#include "wave_overlay.h"

#include "rgb_colour.h"

#include <maze/cell_kinds.h>

namespace {

// A square's colour with the ink a label's text reads in on it, made once.
WaveOverlay::Square squareOf(maze::Rgb fill) {
    return {qColour(fill), qColour(maze::inkOn(fill))};
}

} // namespace

void WaveOverlay::prepare(const maze::WaveView& view, const QColor& ground) {
    const maze::Rgb front = maze::Colours.front;
    current = squareOf(maze::contrast(front, rgbOf(ground)) >= 3.0 ? front : maze::rgb(0xffffff));
    // One more than the fronts, so that a wave's number is its own index; entry 0 stays unused.
    frontSquares.assign(static_cast<std::size_t>(view.frontCount()) + 1, Square{});
    for (int n = 1; n <= view.frontCount(); ++n)
        frontSquares[static_cast<std::size_t>(n)] =
            squareOf(maze::waveColour(n, view.frontCount()));
}

const WaveOverlay::Square* WaveOverlay::squareAt(int number, int front, bool pathShown,
                                                 maze::CellCode code) const {
    static const Square block = squareOf(maze::Colours.block);
    static const Square path = squareOf(maze::Colours.path);
    // With front 5 shown, number 5 takes the current square and 3 its own colour. Numbers 6 and 0
    // (no number) count as unreached: grey for a block, otherwise nothing is painted.
    if (number != 0 && number <= front) {
        if (pathShown && code == maze::cell::Path)
            return &path;
        return number == front ? &current : &frontSquares[static_cast<std::size_t>(number)];
    }
    return code == maze::cell::Block ? &block : nullptr;
}

std::optional<QColor> WaveOverlay::inkOn(int number, int front, bool pathShown,
                                         maze::CellCode code) const {
    if (const Square* square = squareAt(number, front, pathShown, code))
        return square->ink;
    return std::nullopt;
}
