/*
 * Turns a solve's record, which lists cells by front, into a wave number for each cell, and builds
 * the German phrases for a step from those numbers, the fronts and the outcome.
 */
#include "wave_view.h"

#include "cell_kinds.h"
#include "step_words.h"

#include <utility>

namespace maze {

WaveView::WaveView(WaveRecord record, SolveOutcome outcome)
    : record_(std::move(record)), outcome_(outcome) {
    // Fronts count from 1, so a cell in no front keeps 0, which cellName takes as never reached.
    for (int k = 1; k <= record_.frontCount(); ++k)
        for (const std::uint16_t cell : record_.front(k))
            numbers_[cell] = static_cast<std::uint16_t>(k);
}

std::string WaveView::announcement(int k) const {
    // Tested before front 0: where no wave was written, frontCount() is 0 and the outcome is
    // announced.
    if (k == frontCount()) {
        if (found())
            return solvedWords(outcome_);
        return "Keine Lösung möglich: die Welle endet bei " + std::to_string(frontCount());
    }
    if (k == 0)
        return "Welle 0: Start und Ziel";
    const std::size_t cells = front(k).size();
    return "Welle " + std::to_string(k) + ": " + fieldCount(static_cast<int>(cells));
}

std::string WaveView::counter(int k) const {
    return "Welle " + std::to_string(k) + " von " + std::to_string(frontCount());
}

std::string WaveView::cellName(int displayIndex, int k, std::string_view plainName,
                               bool onPath) const {
    const int n = number(displayIndex);
    // With k = 5, a cell numbered 7 still gets its plain name.
    if (n != 0 && n <= k) {
        const std::string words = "Welle " + std::to_string(n);
        return onPath && showsPath(k) ? std::string(plainName) + ", " + words : words;
    }
    // Until the path is drawn it looks like floor.
    return onPath && !showsPath(k) ? std::string(kindOf(cell::Empty).spoken)
                                   : std::string(plainName);
}

} // namespace maze
