// Lee's relatives, each written to be read beside its rules (relatives.h): plain loops over
// display indices, no tricks; Lee itself is the program's solver, run on a copy.

#include "relatives.h"

#include "lesson.h"
#include "measures.h"
#include "operations.h"
#include "step_words.h"
#include "wave_record.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>
#include <limits>
#include <queue>
#include <tuple>

namespace maze {

namespace {

constexpr int Unlabelled = -1;
constexpr int NoCell = -1;

struct Names {
    Algorithm algorithm;
    std::string_view name;
    std::string_view title;
};
constexpr std::array<Names, 7> AlgorithmNames{{
    {Algorithm::Lee, "lee", "Lee (wie das Programm)"},
    {Algorithm::Bfs, "bfs", "Welle mit Warteschlange"},
    {Algorithm::Bidirectional, "bidirectional", "Welle von beiden Enden"},
    {Algorithm::Hadlock, "hadlock", "Hadlock (Umwege)"},
    {Algorithm::AStar, "astar", "A* (Manhattan-Abstand)"},
    {Algorithm::Soukup, "soukup", "Soukup (Linien)"},
    {Algorithm::Dijkstra, "dijkstra", "Dijkstra (Kosten)"},
}};

// The maze as every relative reads it: which cells may be entered, where the marks are.
struct Field {
    std::array<bool, CellCount> free{}; // floor, or F
    int start = 0, finish = 0;
    int cells = CellCount; // the maze's W × H
};

Field fieldOf(const LabState& marked) {
    Field f;
    marked.LabGrid.forEachCell([&](int row, int col, CellCode c) {
        f.free[static_cast<std::size_t>(displayIndex(row, col))] =
            cell::isFloor(c) || c == cell::Finish;
    });
    f.start = displayIndex(marked.StartRow, marked.StartCol);
    f.finish = displayIndex(marked.FinRow, marked.FinCol);
    f.cells = marked.LabGrid.size().cells();
    return f;
}

// The solver's spreading order: left, below, right, above; NoCell off the field.
std::array<int, 4> neighbours(int k) {
    const int row = rowOfDisplayIndex(k), col = colOfDisplayIndex(k);
    return {col > 0 ? k - 1 : NoCell, row < GridSize - 1 ? k + GridSize : NoCell,
            col < GridSize - 1 ? k + 1 : NoCell, row > 0 ? k - GridSize : NoCell};
}

int manhattan(int a, int b) {
    return std::abs(rowOfDisplayIndex(a) - rowOfDisplayIndex(b)) +
           std::abs(colOfDisplayIndex(a) - colOfDisplayIndex(b));
}

// Bits a cell for labels up to `highest`, with the four states every cell has besides them
// (floor, wall, " ", a mark).
int bitsFor(int highest) {
    return std::bit_width(static_cast<unsigned>(highest + 4 - 1));
}

// A cell's first label, for the order the search labels cells in (the marks not).
void labelled(SearchResult& r, const Field& f, int cell) {
    if (cell != f.start && cell != f.finish)
        r.order.push_back(cell);
}
// The end of one step of the search: an expansion of `cell` with its label (Lee: a pass, the
// front it wrote).
void stepped(SearchResult& r, int cell, int label) {
    r.steps.push_back(static_cast<int>(r.order.size()));
    r.stepCells.push_back(cell);
    r.stepLabels.push_back(label);
}

// The path from S to F by the came-from cells, back from F.
std::vector<int> pathBack(const std::vector<int>& cameFrom, int start, int finish) {
    std::vector<int> path{finish};
    for (int at = finish; at != start;) {
        at = cameFrom[static_cast<std::size_t>(at)];
        path.push_back(at);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// The weights of the cells a path enters, F's taken as 1.
int costOf(const std::vector<int>& path, const CellWeights& weights) {
    int cost = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        cost += i + 1 == path.size() ? 1 : weights[static_cast<std::size_t>(path[i])];
    return cost;
}

// The figures every search ends with: the cells it labelled counted (each once, in `order`), the
// bits its labels need with room for `mostLabel` (the highest it could write on any maze: W × H
// steps; for costs, the heaviest weight as many times), and its path's length and cost.
void finishResult(SearchResult& r, const CellWeights& weights, int mostLabel, int cells) {
    r.visited = static_cast<int>(r.order.size());
    r.bitsPerCell = bitsFor(mostLabel);
    r.bits = static_cast<std::int64_t>(r.bitsPerCell) * cells;
    if (!r.found)
        return;
    r.length = static_cast<int>(r.path.size()) - 2;
    r.cost = costOf(r.path, weights);
}

// Lee as the program runs it: the solver on a copy, its record read for the figures. Each pass
// reads every cell of the field down each column; the last one stops at the cell that touches F.
SearchResult lee(const LabState& marked, const CellWeights& weights) {
    SearchResult r;
    r.algorithm = Algorithm::Lee;
    LabState state = marked;
    WaveRecord record;
    const SolveOutcome outcome = Solve(state, &record);
    r.found = outcome.result == SolveResult::Found;
    r.visited = floodedCells(record);
    for (int k = 1; k <= record.frontCount(); ++k) {
        for (const auto cell : record.front(k))
            r.order.push_back(cell);
        stepped(r, NoCell, k);
    }
    for (int k = 1; k <= record.frontCount(); ++k)
        r.queue = std::max(r.queue, static_cast<int>(record.front(k).size()));
    // Each pass reads the maze's W × H cells down each column.
    const int cells = marked.LabGrid.size().cells();
    const int rows = marked.LabGrid.height();
    r.bitsPerCell = bitsFor(cells);
    r.bits = static_cast<std::int64_t>(r.bitsPerCell) * cells;
    const int finish = displayIndex(marked.FinRow, marked.FinCol);
    const auto scanKey = [rows](int k) {
        return colOfDisplayIndex(k) * rows + rowOfDisplayIndex(k);
    };
    if (!r.found) {
        r.scanned = static_cast<std::int64_t>(record.frontCount()) * cells;
    } else if (outcome.pathCells > 0) {
        // The pass of number n = the path's length stopped at its first cell of n beside F.
        const int n = outcome.pathCells;
        int touch = std::numeric_limits<int>::max();
        for (const auto k : record.front(n))
            if (manhattan(k, finish) == 1)
                touch = std::min(touch, scanKey(k));
        r.scanned = static_cast<std::int64_t>(n - 1) * cells + touch + 1;
    }
    r.expanded = r.visited; // every cell numbered spread, but those of the pass that stopped
    if (!r.found)
        return r;
    // The path, S to F: the trace marked it from F, the record keeps it from S.
    r.path.push_back(displayIndex(marked.StartRow, marked.StartCol));
    for (const auto k : record.path)
        r.path.push_back(k);
    r.path.push_back(finish);
    r.length = outcome.pathCells;
    r.cost = costOf(r.path, weights);
    r.finishLabel = r.length + 1;
    return r;
}

// The wave with a first-in, first-out queue: each cell labelled once with its distance when
// first reached, remembering where from; it stops when F is reached.
SearchResult bfs(const Field& f, const CellWeights& weights) {
    SearchResult r;
    r.algorithm = Algorithm::Bfs;
    std::vector<int> distance(CellCount, Unlabelled), cameFrom(CellCount, NoCell);
    std::deque<int> queue{f.start};
    distance[static_cast<std::size_t>(f.start)] = 0;
    while (!queue.empty() && !r.found) {
        r.queue = std::max(r.queue, static_cast<int>(queue.size()));
        const int at = queue.front();
        queue.pop_front();
        ++r.expanded;
        for (const int next : neighbours(at)) {
            ++r.scanned;
            const auto n = static_cast<std::size_t>(next);
            if (next == NoCell || !f.free[n] || distance[n] != Unlabelled)
                continue;
            distance[n] = distance[static_cast<std::size_t>(at)] + 1;
            labelled(r, f, next);
            cameFrom[n] = at;
            if (next == f.finish) {
                r.found = true;
                break;
            }
            queue.push_back(next);
        }
        stepped(r, at, distance[static_cast<std::size_t>(at)]);
    }
    if (r.found) {
        r.finishLabel = distance[static_cast<std::size_t>(f.finish)];
        r.path = pathBack(cameFrom, f.start, f.finish);
    }
    finishResult(r, weights, f.cells, f.cells);
    return r;
}

// Two such waves, from S and from F, a whole front at a time, the smaller front first; when a
// front reaches a cell the other side labelled, that front is finished and the meeting cell with
// the least sum of both distances taken.
SearchResult bidirectional(const Field& f, const CellWeights& weights) {
    SearchResult r;
    r.algorithm = Algorithm::Bidirectional;
    std::array<std::vector<int>, 2> distance{std::vector<int>(CellCount, Unlabelled),
                                             std::vector<int>(CellCount, Unlabelled)};
    std::array<std::vector<int>, 2> cameFrom{std::vector<int>(CellCount, NoCell),
                                             std::vector<int>(CellCount, NoCell)};
    std::array<std::vector<int>, 2> front{std::vector<int>{f.start}, std::vector<int>{f.finish}};
    distance[0][static_cast<std::size_t>(f.start)] = 0;
    distance[1][static_cast<std::size_t>(f.finish)] = 0;
    int meet = NoCell, best = std::numeric_limits<int>::max();
    while (meet == NoCell && !front[0].empty() && !front[1].empty()) {
        r.queue = std::max(r.queue, static_cast<int>(front[0].size() + front[1].size()));
        const int side = front[1].size() < front[0].size() ? 1 : 0;
        std::vector<int> next;
        for (const int at : front[static_cast<std::size_t>(side)]) {
            ++r.expanded;
            for (const int n : neighbours(at)) {
                ++r.scanned;
                const auto c = static_cast<std::size_t>(n);
                if (n == NoCell || (!f.free[c] && n != f.start))
                    continue;
                auto& mine = distance[static_cast<std::size_t>(side)];
                const auto& theirs = distance[static_cast<std::size_t>(1 - side)];
                if (theirs[c] != Unlabelled) {
                    // A meeting: the shortest way through it, S's distance plus F's.
                    const int through = mine[static_cast<std::size_t>(at)] + 1 + theirs[c];
                    if (through < best) {
                        best = through;
                        meet = n;
                        if (mine[c] == Unlabelled) {
                            cameFrom[static_cast<std::size_t>(side)][c] = at;
                            mine[c] = mine[static_cast<std::size_t>(at)] + 1;
                            if (theirs[c] == Unlabelled)
                                labelled(r, f, n);
                        }
                    }
                    continue;
                }
                if (mine[c] != Unlabelled)
                    continue;
                mine[c] = mine[static_cast<std::size_t>(at)] + 1;
                cameFrom[static_cast<std::size_t>(side)][c] = at;
                labelled(r, f, n);
                next.push_back(n);
            }
            stepped(r, at, distance[static_cast<std::size_t>(side)][static_cast<std::size_t>(at)]);
        }
        front[static_cast<std::size_t>(side)] = std::move(next);
    }
    r.found = meet != NoCell;
    if (r.found) {
        // S to the meeting cell along S's chain, then on to F along F's.
        r.path = meet == f.finish ? pathBack(cameFrom[0], f.start, f.finish)
                                  : pathBack(cameFrom[0], f.start, meet);
        if (meet == f.start) // F's wave reached S: S's chain is S alone
            r.path = {f.start};
        for (int at = meet; at != f.finish && meet != f.finish;) {
            at = cameFrom[1][static_cast<std::size_t>(at)];
            r.path.push_back(at);
        }
    }
    finishResult(r, weights, f.cells, f.cells);
    // Each cell keeps which side labelled it: one bit more.
    r.bitsPerCell += 1;
    r.bits = static_cast<std::int64_t>(r.bitsPerCell) * f.cells;
    return r;
}

// Hadlock: a cell's label is the fewest detours (steps that take the way farther from F) from S;
// a deque takes a step towards F to its front, a step away to its back with one detour more.
SearchResult hadlock(const Field& f, const CellWeights& weights) {
    SearchResult r;
    r.algorithm = Algorithm::Hadlock;
    std::vector<int> detours(CellCount, Unlabelled), cameFrom(CellCount, NoCell);
    std::vector<bool> expanded(CellCount, false);
    std::deque<int> deque{f.start};
    detours[static_cast<std::size_t>(f.start)] = 0;
    while (!deque.empty()) {
        r.queue = std::max(r.queue, static_cast<int>(deque.size()));
        const int at = deque.front();
        deque.pop_front();
        const auto a = static_cast<std::size_t>(at);
        if (expanded[a])
            continue;
        if (at == f.finish) {
            r.found = true;
            break;
        }
        expanded[a] = true;
        ++r.expanded;
        for (const int next : neighbours(at)) {
            ++r.scanned;
            const auto n = static_cast<std::size_t>(next);
            if (next == NoCell || !f.free[n] || expanded[n])
                continue;
            const bool away = manhattan(next, f.finish) > manhattan(at, f.finish);
            const int label = detours[a] + (away ? 1 : 0);
            if (detours[n] != Unlabelled && detours[n] <= label)
                continue;
            if (detours[n] == Unlabelled)
                labelled(r, f, next);
            detours[n] = label;
            cameFrom[n] = at;
            if (away)
                deque.push_back(next);
            else
                deque.push_front(next);
        }
        stepped(r, at, detours[a]);
    }
    if (r.found) {
        r.finishLabel = detours[static_cast<std::size_t>(f.finish)];
        r.path = pathBack(cameFrom, f.start, f.finish);
    }
    finishResult(r, weights, f.cells, f.cells);
    return r;
}

// The best first, by (g + h, h, order inserted): each cell's g is what reaching it from S costs,
// and it is labelled with it; F is taken from the open set last. A* counts steps, each costing
// 1, with h the Manhattan distance to F (on equal f the smaller h): with it no cell is expanded
// twice. Dijkstra weighs each cell entered (F costing 1) with h = 0: the queue by cost from S,
// ties by the first inserted. Compiled once for each (Weighed: Dijkstra), so that neither tests
// in its loop which one it is.
template <bool Weighed> SearchResult bestFirst(const Field& f, const CellWeights& weights) {
    constexpr Algorithm algorithm = Weighed ? Algorithm::Dijkstra : Algorithm::AStar;
    const auto h = [&](int cell) { return Weighed ? 0 : manhattan(cell, f.finish); };
    const auto entering = [&](int cell) {
        return !Weighed || cell == f.finish
                   ? 1
                   : static_cast<int>(weights[static_cast<std::size_t>(cell)]);
    };
    SearchResult r;
    r.algorithm = algorithm;
    std::vector<int> g(CellCount, Unlabelled), cameFrom(CellCount, NoCell);
    std::vector<bool> closed(CellCount, false);
    using Entry = std::tuple<int, int, int, int>; // g + h, h, order, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    int order = 0;
    g[static_cast<std::size_t>(f.start)] = 0;
    open.emplace(h(f.start), h(f.start), order++, f.start);
    while (!open.empty()) {
        r.queue = std::max(r.queue, static_cast<int>(open.size()));
        const int at = std::get<3>(open.top());
        open.pop();
        const auto a = static_cast<std::size_t>(at);
        if (closed[a])
            continue;
        if (at == f.finish) {
            r.found = true;
            break;
        }
        closed[a] = true;
        ++r.expanded;
        for (const int next : neighbours(at)) {
            ++r.scanned;
            const auto n = static_cast<std::size_t>(next);
            if (next == NoCell || !f.free[n] || closed[n])
                continue;
            const int reached = g[a] + entering(next);
            if (g[n] != Unlabelled && g[n] <= reached)
                continue;
            if (g[n] == Unlabelled)
                labelled(r, f, next);
            g[n] = reached;
            cameFrom[n] = at;
            open.emplace(reached + h(next), h(next), order++, next);
        }
        stepped(r, at, g[a]);
    }
    if (r.found) {
        r.finishLabel = g[static_cast<std::size_t>(f.finish)];
        r.path = pathBack(cameFrom, f.start, f.finish);
    }
    finishResult(r, weights, Weighed ? MostWeight * f.cells : f.cells, f.cells);
    return r;
}

// Soukup: straight on towards F while the next cell is free and new (the axis with the larger
// distance first); where no such step is left, a breadth-first wave from every cell reached so far
// until it labels a cell nearer F than any before, and straight on from there. It ends at F, or
// where the wave dies. Not always shortest.
SearchResult soukup(const Field& f, const CellWeights& weights) {
    SearchResult r;
    r.algorithm = Algorithm::Soukup;
    std::vector<int> cameFrom(CellCount, NoCell);
    std::vector<bool> reached(CellCount, false);
    std::deque<int> boundary; // reached cells whose neighbours the wave has not yet looked at
    const auto reach = [&](int cell, int from) {
        reached[static_cast<std::size_t>(cell)] = true;
        cameFrom[static_cast<std::size_t>(cell)] = from;
        boundary.push_back(cell);
        labelled(r, f, cell);
    };
    reach(f.start, NoCell);
    int at = f.start, nearest = manhattan(f.start, f.finish);
    const auto freeAndNew = [&](int cell) {
        return cell != NoCell && f.free[static_cast<std::size_t>(cell)] &&
               !reached[static_cast<std::size_t>(cell)];
    };
    while (!r.found) {
        // The line: straight on in a direction that brings it nearer F, the longer axis first,
        // while the next cell is free and new; then the other axis.
        while (at != f.finish) {
            const int dr = rowOfDisplayIndex(f.finish) - rowOfDisplayIndex(at);
            const int dc = colOfDisplayIndex(f.finish) - colOfDisplayIndex(at);
            const int vertical = dr > 0 ? GridSize : dr < 0 ? -GridSize : 0;
            const int horizontal = dc > 0 ? 1 : dc < 0 ? -1 : 0;
            const std::array<int, 2> tries = std::abs(dr) >= std::abs(dc)
                                                 ? std::array<int, 2>{vertical, horizontal}
                                                 : std::array<int, 2>{horizontal, vertical};
            int direction = 0;
            for (const int t : tries) {
                ++r.scanned;
                if (t != 0 && freeAndNew(at + t)) {
                    direction = t;
                    break;
                }
            }
            if (direction == 0)
                break;
            // Straight on while the next cell is free, new and nearer F.
            do {
                reach(at + direction, at);
                at += direction;
                nearest = std::min(nearest, manhattan(at, f.finish));
                ++r.scanned;
                stepped(r, at, 1); // a step of the line
            } while (at != f.finish &&
                     manhattan(at + direction, f.finish) < manhattan(at, f.finish) &&
                     freeAndNew(at + direction));
        }
        if (at == f.finish) {
            r.found = true;
            break;
        }
        // The wave: from every reached cell, until a cell nearer F than any before is labelled.
        int found = NoCell;
        while (!boundary.empty() && found == NoCell) {
            r.queue = std::max(r.queue, static_cast<int>(boundary.size()));
            const int from = boundary.front();
            boundary.pop_front();
            ++r.expanded;
            for (const int next : neighbours(from)) {
                ++r.scanned;
                if (!freeAndNew(next))
                    continue;
                reach(next, from);
                if (manhattan(next, f.finish) < nearest) {
                    found = next;
                    break;
                }
            }
            // Its other neighbours wait for the next wave.
            if (found != NoCell)
                boundary.push_front(from);
            stepped(r, from, 2); // a step of the wave
        }
        if (found == NoCell)
            break; // the wave died: no way
        at = found;
        nearest = manhattan(at, f.finish);
    }
    if (r.found) {
        r.path = pathBack(cameFrom, f.start, f.finish);
    }
    finishResult(r, weights, f.cells, f.cells);
    return r;
}

} // namespace

std::string_view algorithmName(Algorithm a) {
    return AlgorithmNames[static_cast<std::size_t>(a)].name;
}

std::optional<Algorithm> algorithmNamed(std::string_view name) {
    for (const Names& n : AlgorithmNames)
        if (n.name == name)
            return n.algorithm;
    return std::nullopt;
}

std::string_view algorithmTitle(Algorithm a) {
    return AlgorithmNames[static_cast<std::size_t>(a)].title;
}

namespace {

// One algorithm alone: `shortest` is left to compare.
SearchResult searchAlone(Algorithm a, const LabState& marked, const CellWeights& weights) {
    if (a == Algorithm::Lee)
        return lee(marked, weights);
    const Field f = fieldOf(marked);
    switch (a) {
    case Algorithm::Bfs:
        return bfs(f, weights);
    case Algorithm::Bidirectional:
        return bidirectional(f, weights);
    case Algorithm::Hadlock:
        return hadlock(f, weights);
    case Algorithm::Soukup:
        return soukup(f, weights);
    case Algorithm::AStar:
    case Algorithm::Dijkstra:
    case Algorithm::Lee:
        break;
    }
    return a == Algorithm::Dijkstra ? bestFirst<true>(f, weights) : bestFirst<false>(f, weights);
}

} // namespace

SearchResult search(Algorithm a, const LabState& marked, const CellWeights& weights) {
    return compare(std::array{a}, marked, weights).front();
}

std::vector<SearchResult> compare(std::span<const Algorithm> which, const LabState& marked,
                                  const CellWeights& weights) {
    // The queue's length is every other's measure; Dijkstra's cost is the least by its making.
    const SearchResult queue = bfs(fieldOf(marked), weights);
    std::vector<SearchResult> results;
    for (const Algorithm a : which) {
        SearchResult r = a == Algorithm::Bfs ? queue : searchAlone(a, marked, weights);
        r.shortest = r.found && (a == Algorithm::Dijkstra || r.length == queue.length);
        results.push_back(std::move(r));
    }
    return results;
}

int labelledAt(const SearchResult& r, int step) {
    if (step <= 0)
        return 0;
    if (step > static_cast<int>(r.steps.size()))
        return static_cast<int>(r.order.size());
    return r.steps[static_cast<std::size_t>(step - 1)];
}

bool pathShownAt(const SearchResult& r, int step) {
    return r.found && step >= static_cast<int>(r.steps.size());
}

std::string searchCounters(const SearchResult& r, int step) {
    const int last = static_cast<int>(r.steps.size());
    const std::string visited = fieldCount(labelledAt(r, step)) + " besucht";
    if (step < last)
        return "Schritt " + std::to_string(std::max(step, 0)) + " von " + std::to_string(last) +
               " · " + visited;
    return (r.found ? "Weg: " + fieldCount(r.length) : std::string("Kein Weg")) + " · " + visited +
           " · größte Warteschlange " + std::to_string(r.queue) +
           (r.found && !r.shortest ? " · nicht der kürzeste" : "");
}

std::vector<SearchShows> searchCellsAt(const SearchResult& r, int step) {
    std::vector<SearchShows> shows(CellCount, SearchShows::Nothing);
    const int labelled = labelledAt(r, step);
    const int before = labelledAt(r, step - 1);
    for (int i = 0; i < labelled; ++i)
        shows[static_cast<std::size_t>(r.order[static_cast<std::size_t>(i)])] =
            i >= before ? SearchShows::Newest : SearchShows::Labelled;
    if (pathShownAt(r, step))
        for (std::size_t i = 1; i + 1 < r.path.size(); ++i)
            shows[static_cast<std::size_t>(r.path[i])] = SearchShows::Path;
    return shows;
}

std::string searchCellName(CellCode c, SearchShows shows, int weight) {
    switch (shows) {
    case SearchShows::Path:
        return "Weg";
    case SearchShows::Newest:
        return "besucht, neu";
    case SearchShows::Labelled:
        return "besucht";
    case SearchShows::Nothing:
        break;
    }
    if (c == cell::Block)
        return std::string(BlockNameWhileEditing);
    const std::string name(kindOf(c).spoken);
    return mayCost(c) && weight > LeastWeight ? name + ", Kosten " + std::to_string(weight) : name;
}

Rgb searchFill(CellCode c, SearchShows shows, int weight) {
    switch (shows) {
    case SearchShows::Path:
        return Colours.path;
    case SearchShows::Newest:
        return SearchNewest;
    case SearchShows::Labelled:
        return SearchVisited;
    case SearchShows::Nothing:
        break;
    }
    if (c == cell::Block)
        return Colours.block;
    if (c == cell::Wall || c == cell::Start || c == cell::Finish)
        return *kindOf(c).fill;
    return mayCost(c) ? costFill(weight) : Colours.ground;
}

namespace {

using Rules = std::array<std::string_view, 5>;
// Each relative's rules: the start, the taking, the spreading, the end with a way, without one.
constexpr std::array<Rules, 7> RelativeRules{{
    {"Start: die freien Nachbarn von S erhalten die 1",
     "Durchlauf n: alle Felder Spalte für Spalte lesen",
     "Jedes Feld mit n gibt seinen freien Nachbarn n + 1; berührt es F, endet die Welle",
     "Rückweg ab F über fallende Zahlen: unten, oben, rechts, links",
     "Kein Feld erhielt n + 1: Keine Lösung möglich!"},
    {"S kommt in die Warteschlange (Abstand 0)", "Vorn ein Feld aus der Warteschlange nehmen",
     "Jeder freie Nachbar ohne Abstand erhält Abstand + 1, merkt sich die Herkunft und kommt "
     "hinten an",
     "F erreicht: die Herkunft führt zurück zu S", "Warteschlange leer: kein Weg"},
    {"Zwei Wellen: eine von S, eine von F", "Die kleinere Front ist an der Reihe",
     "Ihre Felder geben ihren freien Nachbarn Abstand + 1; trifft sie die andere Welle, wird "
     "die Front zu Ende geführt",
     "Der Treffpunkt mit der kleinsten Summe beider Abstände verbindet die Wege",
     "Eine Front ist leer: kein Weg"},
    {"S kommt in die Doppelschlange (0 Umwege)", "Vorn ein Feld aus der Doppelschlange nehmen",
     "Ein Schritt näher an F: gleiche Umwege, vorn einreihen; weiter weg: ein Umweg mehr, hinten "
     "einreihen",
     "F genommen: der Weg hat Manhattan-Abstand + 2 × Umwege − 1 Felder",
     "Doppelschlange leer: kein Weg"},
    {"S kommt in die offene Liste: g = 0, h = Manhattan-Abstand zu F",
     "Das Feld mit dem kleinsten f = g + h nehmen, bei Gleichstand das kleinere h, dann das "
     "frühere",
     "Jeder freie Nachbar erhält g + 1, wenn das besser ist, und kommt in die Liste",
     "F genommen: der Weg über die Herkunft ist ein kürzester", "Liste leer: kein Weg"},
    {"Von S geradeaus in Richtung F, die längere Achse zuerst",
     "Geradeaus, solange das nächste Feld frei und neu ist und näher an F liegt",
     "Geht es nicht weiter: eine Welle von allen erreichten Feldern, bis ein Feld näher an F "
     "liegt",
     "F erreicht: der Weg ist nicht immer ein kürzester", "Die Welle stirbt: kein Weg"},
    {"S kommt in die Warteschlange (Kosten 0)",
     "Das Feld mit den kleinsten Kosten nehmen, bei Gleichstand das frühere",
     "Jeder freie Nachbar erhält Kosten + sein Gewicht, wenn das billiger ist",
     "F genommen: der Weg über die Herkunft ist der billigste", "Warteschlange leer: kein Weg"},
}};

std::string gotLabels(int n, std::string_view what) {
    if (n == 0)
        return "kein Nachbar ist neu";
    return n == 1 ? "1 Nachbar erhält " + std::string(what)
                  : std::to_string(n) + " Nachbarn erhalten " + std::string(what);
}

// One step's words, without whether it reached F.
std::string stepWords(Algorithm a, const std::string& at, int label, int added) {
    switch (a) {
    case Algorithm::Lee:
        return label == 1 ? "Start: " + fieldCount(added) + " neben S" +
                                (added == 1 ? " erhält" : " erhalten") + " die 1."
                          : "Durchlauf " + std::to_string(label - 1) + ": " + fieldCount(added) +
                                (added == 1 ? " erhält die " : " erhalten die ") +
                                std::to_string(label) + ".";
    case Algorithm::Bfs:
        return "Die Warteschlange gibt " + at + " mit Abstand " + std::to_string(label) + " aus; " +
               gotLabels(added, "den Abstand " + std::to_string(label + 1)) +
               (added > 0 ? " und kommt hinten an." : ".");
    case Algorithm::Bidirectional:
        return at + " mit Abstand " + std::to_string(label) + " breitet sich aus; " +
               gotLabels(added, "den Abstand " + std::to_string(label + 1)) + ".";
    case Algorithm::Hadlock:
        return "Vorn aus der Doppelschlange: " + at + " mit " + std::to_string(label) +
               (label == 1 ? " Umweg; " : " Umwegen; ") + gotLabels(added, "eine Umwegzahl") + ".";
    case Algorithm::AStar:
        return "Aus der offenen Liste: " + at + " mit g = " + std::to_string(label) + "; " +
               gotLabels(added, "g = " + std::to_string(label + 1)) + ".";
    case Algorithm::Soukup:
        return label == 1 ? "Geradeaus nach " + at + "."
                          : "Die Welle nimmt " + at + "; " +
                                (added == 0 ? std::string("kein Feld ist neu")
                                            : fieldCount(added) + " neu erreicht") +
                                ".";
    case Algorithm::Dijkstra:
        break;
    }
    return "Aus der Warteschlange: " + at + " mit Kosten " + std::to_string(label) + "; " +
           gotLabels(added, "Kosten") + ".";
}

} // namespace

std::span<const std::string_view> relativeRules(Algorithm a) {
    return RelativeRules[static_cast<std::size_t>(a)];
}

int relativeRuleLine(const SearchResult& r, int step) {
    const int last = static_cast<int>(r.steps.size());
    if (step <= 0)
        return 0;
    if (step > last || (step == last && r.algorithm != Algorithm::Lee))
        return r.found ? 3 : 4;
    const int label = r.stepLabels[static_cast<std::size_t>(step - 1)];
    if (r.algorithm == Algorithm::Soukup)
        return label == 1 ? 1 : 2;
    if (r.algorithm == Algorithm::Lee && label == 1)
        return 0; // the seeding writes the 1
    return 2;
}

std::string relativeSentence(const SearchResult& r, int step) {
    const int last = static_cast<int>(r.steps.size());
    if (step <= 0)
        return "Vor dem ersten Schritt: " + std::string(relativeRules(r.algorithm)[0]) + ".";
    if (step > last) {
        if (!r.found)
            return std::string(relativeRules(r.algorithm)[4]) + ".";
        std::string said = "Fertig: der Weg hat " + fieldCount(r.length);
        if (r.algorithm == Algorithm::Hadlock)
            said +=
                ", " + std::to_string(r.finishLabel) + (r.finishLabel == 1 ? " Umweg" : " Umwege");
        if (r.algorithm == Algorithm::Dijkstra)
            said += ", Kosten " + std::to_string(r.cost);
        return said + (r.found && !r.shortest ? ", nicht der kürzeste." : ".");
    }
    const auto k = static_cast<std::size_t>(step - 1);
    const int added = r.steps[k] - (k == 0 ? 0 : r.steps[k - 1]);
    const int cell = r.stepCells[k], label = r.stepLabels[k];
    const std::string at = cell >= 0 ? cellPlace(cell) : std::string();
    const std::string reached = step == last && r.found ? " F ist erreicht." : "";
    return stepWords(r.algorithm, at, label, added) + reached;
}

int waveCodeBits(WaveCode code, int cells) {
    return code == WaveCode::Full ? bitsFor(cells) : code == WaveCode::Mod3 ? 3 : 2;
}

int codeOf(WaveCode code, int number) {
    switch (code) {
    case WaveCode::Mod3:
        return number % 3;
    case WaveCode::Akers:
        return (number - 1) / 2 % 2;
    case WaveCode::Full:
        break;
    }
    return number;
}

std::vector<int> traceByCodes(const LabState& solved, const std::vector<int>& numbers,
                              WaveCode code, int sought) {
    // Below, above, right, left from where the trace stands, the sweep going on after a hit:
    // the cell sought holds the code of n, which no other neighbour of a cell with n + 1 can.
    std::vector<int> path;
    int at = displayIndex(solved.FinRow, solved.FinCol);
    int n = sought;
    const auto holds = [&](int cell, int wanted) {
        return cell != NoCell && numbers[static_cast<std::size_t>(cell)] > 0 &&
               codeOf(code, numbers[static_cast<std::size_t>(cell)]) == codeOf(code, wanted);
    };
    while (n > 0) {
        const int before = n;
        for (std::size_t side = 0; side < 4; ++side) {
            // Each test reads the neighbour of where the sweep stands now.
            const int r2 = rowOfDisplayIndex(at), c2 = colOfDisplayIndex(at);
            const std::array<int, 4> now{
                r2 < GridSize - 1 ? at + GridSize : NoCell, r2 > 0 ? at - GridSize : NoCell,
                c2 < GridSize - 1 ? at + 1 : NoCell, c2 > 0 ? at - 1 : NoCell};
            const int cell = now[side];
            if (n > 0 && holds(cell, n) &&
                std::find(path.begin(), path.end(), cell) == path.end()) {
                at = cell;
                path.push_back(cell);
                --n;
            }
        }
        if (n == before)
            break;
    }
    return path;
}

std::string_view waveCodeName(WaveCode code) {
    return code == WaveCode::Full ? "full" : code == WaveCode::Mod3 ? "mod3" : "akers";
}

std::vector<CodedTrace> codedTraces(const LabState& marked) {
    LabState solved = marked;
    WaveRecord record;
    const SolveOutcome outcome = Solve(solved, &record);
    std::vector<int> numbers(CellCount, 0);
    for (int k = 1; k <= record.frontCount(); ++k)
        for (const auto cell : record.front(k))
            numbers[cell] = k;
    std::vector<int> markedPath;
    solved.LabGrid.forEachCell([&](int row, int col, CellCode c) {
        if (c == cell::Path)
            markedPath.push_back(displayIndex(row, col));
    });
    std::vector<CodedTrace> traces;
    for (const WaveCode code : {WaveCode::Full, WaveCode::Mod3, WaveCode::Akers}) {
        std::vector<int> traced;
        if (outcome.result == SolveResult::Found)
            traced = traceByCodes(solved, numbers, code, outcome.pathCells);
        std::sort(traced.begin(), traced.end());
        const int cells = marked.LabGrid.size().cells();
        traces.push_back({code, waveCodeBits(code, cells),
                          static_cast<std::int64_t>(waveCodeBits(code, cells)) * cells,
                          outcome.result == SolveResult::Found && traced == markedPath});
    }
    return traces;
}

} // namespace maze
