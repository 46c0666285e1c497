#pragma once

#include <maze/session.h>
#include <maze/wave_view.h>

#include <span>
#include <string>
#include <string_view>

namespace picture {

// The field as a standalone SVG 1.1 document: 50 × 50 cells at 10 units a cell on an opaque
// light ground, every cell that is not blank as a square in its kind's colour (maze/cell_kinds.h),
// grouped by kind, the start and finish lettered "S" and "F" so that they differ without colour
// too, and the title given. With a wave, the wave is drawn up to front `front` (its last
// without one): each front in the colour of its number (maze::waveColour), the " " cells grey,
// so that they differ from floor the wave never reached, and the path over it only once the
// last front of a found solve is shown.
// With `visited` (display indices), those cells are drawn light blue under the rest: what a
// search labelled (labyrinth-cli run --svg --algorithm NAME). With `weights`, floor cells that
// cost more are drawn under that in sand, darker the dearer (maze::costFill), a group a cost
// ("cost-7").
std::string svg(const maze::MazeGrid& grid, std::string_view title,
                const maze::WaveView* wave = nullptr, int front = -1,
                std::span<const int> visited = {}, const maze::CellWeights* weights = nullptr);

// The title of a session's picture: "Labyrinth: labyrinth-cli run STEPS (seeds …)" and the
// outcome of the last solve, with the steps as given (as typed, or the session's stepsLine()).
std::string runTitle(const maze::Session& session, std::string_view steps);

} // namespace picture
