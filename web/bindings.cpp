// The maze library for the page: sessions of steps, as plain functions its script calls with
// the handle labNewSession gives. Cells come out all at once, in display order, as the
// library's codes: wave numbers as themselves, marks as negative numbers (maze/grid.h).

#include <maze/session.h>
#include <picture/svg_picture.h>

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

struct PageSession {
    maze::Session session;
    std::array<maze::CellCode, maze::CellCount> cells{};
    std::string svg;
};

} // namespace

extern "C" {

// Steps take seeds from the tick counter; with `seeded`, the first takes `first` and each later
// one the seed before it + 1, as `labyrinth --seed N` does.
EMSCRIPTEN_KEEPALIVE PageSession* labNewSession(int seeded, std::uint32_t first) {
    return new PageSession{seeded ? maze::Session::countingOn(first) : maze::Session(), {}, {}};
}

EMSCRIPTEN_KEEPALIVE void labCreate(PageSession* page) {
    page->session.create();
}

EMSCRIPTEN_KEEPALIVE void labPlace(PageSession* page) {
    page->session.place();
}

// The path's length, or -1 when the finish cannot be reached.
EMSCRIPTEN_KEEPALIVE int labSolve(PageSession* page) {
    const maze::SolveOutcome outcome = page->session.solve();
    return outcome.result == maze::SolveResult::Found ? outcome.pathCells : -1;
}

// Which steps may come next, as bits: 1 placing, 2 solving.
EMSCRIPTEN_KEEPALIVE int labAllowed(const PageSession* page) {
    return (page->session.allows(maze::StepKind::Place) ? 1 : 0) |
           (page->session.allows(maze::StepKind::Solve) ? 2 : 0);
}

// All 2500 cells, in display order: a view into the module's memory until the next step.
EMSCRIPTEN_KEEPALIVE const maze::CellCode* labCells(PageSession* page) {
    page->session.state().LabGrid.forEachCell([&](int row, int col, maze::CellCode c) {
        page->cells[static_cast<std::size_t>(maze::displayIndex(row, col))] = c;
    });
    return page->cells.data();
}

// The picture as labyrinth-cli run --svg prints it for the same steps.
EMSCRIPTEN_KEEPALIVE const char* labSvg(PageSession* page) {
    const maze::Session& session = page->session;
    page->svg =
        picture::svg(session.state().LabGrid, picture::runTitle(session, session.stepsLine()));
    return page->svg.c_str();
}

} // extern "C"
