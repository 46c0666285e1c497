#pragma once

// Lee's relatives on the same maze: the program's own Lee beside a breadth-first queue, the wave
// from both ends, Hadlock's detour numbers, A*, Soukup's line search and Dijkstra over weighted
// cells; each one's path and figures, for comparing them. All work on the grid as the solver
// sees it (floor is what it may number: not "#", not " "), with the neighbours in the solver's
// spreading order (left, below, right, above) wherever an algorithm leaves the order open.

#include "cell_kinds.h"
#include "cell_weights.h"
#include "grid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace maze {

enum class Algorithm : std::uint8_t { Lee, Bfs, Bidirectional, Hadlock, AStar, Soukup, Dijkstra };
inline constexpr std::array<Algorithm, 7> Algorithms{
    Algorithm::Lee,   Algorithm::Bfs,    Algorithm::Bidirectional, Algorithm::Hadlock,
    Algorithm::AStar, Algorithm::Soukup, Algorithm::Dijkstra};

// How a search is drawn over the maze: the cells it labelled light blue, those of its latest
// step darker, its path in the wave views' yellow.
inline constexpr Rgb SearchVisited = rgb(0x8fb8e8);
inline constexpr Rgb SearchNewest = rgb(0x2a5db0);

// "lee", "bfs", "bidirectional", "hadlock", "astar", "soukup", "dijkstra"; and back.
std::string_view algorithmName(Algorithm a);
std::optional<Algorithm> algorithmNamed(std::string_view name);
// In the program's German: "Lee (wie das Programm)", "Welle mit Warteschlange", …
std::string_view algorithmTitle(Algorithm a);

struct SearchResult {
    Algorithm algorithm = Algorithm::Lee;
    bool found = false;
    std::vector<int> path; // display indices from S to F, both marks included; empty without
    int length = 0;        // the path's cells between the marks
    int cost = 0;          // the weights of the cells entered, F included (weight 1), S not
    int visited = 0;       // cells given a label (a number, distance, detour count, g)
    // Those cells (S and F not) in the order the search labelled them, and how many it had
    // labelled after each of its steps (an expansion; for Lee a pass, front by front): for
    // showing it step by step.
    std::vector<int> order;
    std::vector<int> steps;
    // For each step the cell it expanded (Soukup's line: the cell it went to; none for Lee's
    // passes) and that cell's label (Lee: the front the pass wrote; Soukup: 1 a step of its
    // line, 2 of its wave).
    std::vector<int> stepCells;
    std::vector<int> stepLabels;
    int expanded = 0;         // cells whose neighbours were examined
    std::int64_t scanned = 0; // cells read by its loops
    int queue = 0;            // the largest queue, deque, open set or (Lee) front
    int finishLabel = 0;      // F's: distance, detours (Hadlock), g (A*), cost (Dijkstra)
    int bitsPerCell = 0;      // what its labels need a cell, with the cell's own states
    std::int64_t bits = 0;    // bitsPerCell for every cell of the maze
    bool shortest = false;    // by steps; Dijkstra's by cost
};

// Step by step, as the side-by-side view shows a search: the cells labelled after its step
// `step` (0: none; past its last step, all), whether its path is shown (once its steps are
// done), and its counters in German ("Schritt 12 von 163 · 30 Felder besucht", at the end "Weg:
// 66 Felder · 193 Felder besucht · größte Warteschlange 45").
int labelledAt(const SearchResult& r, int step);
bool pathShownAt(const SearchResult& r, int step);
std::string searchCounters(const SearchResult& r, int step);
// What each cell (by display index) shows at `step`, and its colour there over a maze cell c (a
// solve's numbers and path on the maze count as floor: no part of the search) that costs
// `weight` (floor the search has not labelled shows its cost: costFill).
enum class SearchShows : std::uint8_t { Nothing, Labelled, Newest, Path };
std::vector<SearchShows> searchCellsAt(const SearchResult& r, int step);
Rgb searchFill(CellCode c, SearchShows shows, int weight = LeastWeight);
// The same cell as a screen reader hears it: "Weg", "besucht, neu", "besucht", "Wand",
// "gesperrt" (a " " cell), "Start", "Ziel", "leer", "leer, Kosten 4".
std::string searchCellName(CellCode c, SearchShows shows, int weight = LeastWeight);

// Each relative's rules in German, a line each, as the side-by-side view lights them; the line
// at work at a step; and the step's sentence ("Die Warteschlange gibt Zeile 12, Spalte 30 mit
// Abstand 5 aus; 2 Nachbarn erhalten den Abstand 6 und kommen hinten an").
std::span<const std::string_view> relativeRules(Algorithm a);
int relativeRuleLine(const SearchResult& r, int step);
std::string relativeSentence(const SearchResult& r, int step);

// One algorithm on the maze of `marked` (S and F placed; any solve on it is ignored), `shortest`
// told as compare tells it.
SearchResult search(Algorithm a, const LabState& marked, const CellWeights& weights);
// Each of `which`, in that order, with `shortest` told against the queue's length (Dijkstra's
// way is the cheapest by its making).
std::vector<SearchResult> compare(std::span<const Algorithm> which, const LabState& marked,
                                  const CellWeights& weights);

// The wave in fewer bits: Lee's numbers as they are (12 bits a cell), mod 3 (1, 2, 0, 1, …, with
// the marks and walls 3 bits a cell) or in Akers' sequence (0, 0, 1, 1, 0, 0, …: 2 bits a cell).
// The trace needs only to tell n − 1 from n + 1 around a cell with n, which each code does.
enum class WaveCode : std::uint8_t { Full, Mod3, Akers };
// Bits a cell in a maze of `cells` cells (full numbers go up to it).
int waveCodeBits(WaveCode code, int cells = CellCount);
int codeOf(WaveCode code, int number);
// The solve's path found back from F by the solver's trace (its test order, the sweep going on
// after a hit) reading only the codes of `solved`'s numbers: display indices from F's neighbour
// to S's. Equal to the "X" cells of the solve in every code.
std::vector<int> traceByCodes(const LabState& solved, const std::vector<int>& numbers,
                              WaveCode code, int sought);

// Lee's wave on `marked` stored in each code and traced back from the codes alone: the memory
// it takes and whether the trace marks the solve's own path (no path: false).
struct CodedTrace {
    WaveCode code;
    int bitsPerCell;
    std::int64_t bits;
    bool samePath;
};
std::vector<CodedTrace> codedTraces(const LabState& marked);
std::string_view waveCodeName(WaveCode code); // "full", "mod3", "akers"

} // namespace maze
