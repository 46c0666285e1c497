#include "wave_overlay.h"

#include <maze/cell_kinds.h>

namespace {

QColor colourOf(maze::Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

maze::Rgb rgbOf(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

} // namespace

void WaveOverlay::prepare(const maze::WaveView& view, const QColor& ground) {
    const maze::Rgb front = maze::Colours.front;
    current = maze::contrast(front, rgbOf(ground)) >= 3.0 ? colourOf(front) : QColor(Qt::white);
    frontColours.assign(static_cast<std::size_t>(view.frontCount()) + 1, QColor());
    for (int n = 1; n <= view.frontCount(); ++n)
        frontColours[static_cast<std::size_t>(n)] =
            colourOf(maze::waveColour(n, view.frontCount()));
}

const QColor* WaveOverlay::fillOf(int number, int front, bool pathShown,
                                  maze::CellCode code) const {
    static const QColor block = colourOf(maze::Colours.block);
    static const QColor path = colourOf(maze::Colours.path);
    if (number != 0 && number <= front) {
        if (pathShown && code == maze::cell::Path)
            return &path;
        return number == front ? &current : &frontColours[static_cast<std::size_t>(number)];
    }
    return code == maze::cell::Block ? &block : nullptr;
}

std::optional<QColor> WaveOverlay::inkOn(int number, int front, bool pathShown,
                                         maze::CellCode code) const {
    if (const QColor* fill = fillOf(number, front, pathShown, code))
        return colourOf(maze::inkOn(rgbOf(*fill)));
    return std::nullopt;
}
