#pragma once

#include "operations.h"
#include "wave_record.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace maze {

// One solve's wave as a learner steps through it, read-only: the number each cell received,
// the cells of each front, the path's cells (numbered 1 next to the start to n next to the
// finish, as the wave numbered them before the path marks covered them) and what each step
// says aloud. Front 0 is the marks alone; front frontCount() is the last one written, the
// partial pass after the path's number where the finish was found. Every edition shows the
// wave from this one view.
class WaveView {
  public:
    WaveView() = default;
    WaveView(WaveRecord record, SolveOutcome outcome);

    bool found() const { return outcome_.result == SolveResult::Found; }
    int pathCells() const { return outcome_.pathCells; }
    // N, the highest wave number written.
    int frontCount() const { return record_.frontCount(); }
    // The cells of front k (1 ≤ k ≤ N), as display indices.
    std::span<const std::uint16_t> front(int k) const { return record_.front(k); }
    std::span<const std::uint16_t> path() const { return record_.path; }
    // The wave number of the cell at display index k; 0 where the wave never came.
    int number(int k) const { return numbers_[static_cast<std::size_t>(k)]; }
    // Whether the path is drawn over the wave at front k: at the last front of a found solve.
    bool showsPath(int k) const { return found() && k == frontCount(); }
    // What a screen reader hears at front k: "Welle 12: 37 Felder", at the last front
    // "Weg gefunden: 66 Felder" or "Keine Lösung möglich: die Welle endet bei 41".
    std::string announcement(int k) const;
    // The counter beside the player: "Welle 12 von 41".
    std::string counter(int k) const;
    // What a screen reader calls a cell at front k, given what it calls it outside the view:
    // "Welle 17" once the wave has reached it ("Weg, Welle 17" for a path cell with the path
    // drawn), "leer" for a path cell the wave has not reached, else its plain name.
    std::string cellName(int displayIndex, int k, std::string_view plainName, bool onPath) const;

  private:
    WaveRecord record_;
    SolveOutcome outcome_{SolveResult::NoSolution, 0};
    std::array<std::uint16_t, CellCount> numbers_{};
};

} // namespace maze
