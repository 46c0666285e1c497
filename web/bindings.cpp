// The maze library for the page: the one maze state, the three operations and the cells, as
// plain functions the page's script calls. Cells come out as the library's codes: wave numbers
// as themselves, marks as negative numbers (see maze/grid.h).

#include <maze/operations.h>
#include <maze/tick_count.h>

#include <emscripten/emscripten.h>

#include <cstdint>

namespace {

maze::LabState Maze;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void labCreate(std::uint32_t seed) {
    maze::CreateLab(Maze, seed);
}

// A generated grid always has far more than the two floor cells placement needs.
EMSCRIPTEN_KEEPALIVE void labPlace(std::uint32_t seed) {
    (void)maze::CreateStarFin(Maze, seed);
}

// 1 when a path was found, 0 for no solution.
EMSCRIPTEN_KEEPALIVE int labSolve() {
    return maze::WorkLab(Maze) == maze::SolveResult::Found ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int labCell(int k) {
    return Maze.LabGrid.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k));
}

EMSCRIPTEN_KEEPALIVE std::uint32_t labTickCount() {
    return maze::TickCount();
}

} // extern "C"
