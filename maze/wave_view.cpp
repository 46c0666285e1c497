#include "wave_view.h"

#include <utility>

namespace maze {

WaveView::WaveView(WaveRecord record, SolveOutcome outcome)
    : record_(std::move(record)), outcome_(outcome) {
    for (int k = 1; k <= record_.frontCount(); ++k)
        for (const std::uint16_t cell : record_.front(k))
            numbers_[cell] = static_cast<std::uint16_t>(k);
}

std::string WaveView::announcement(int k) const {
    if (k == frontCount()) {
        if (found())
            return "Weg gefunden: " + std::to_string(pathCells()) + " Felder";
        return "Keine Lösung möglich: die Welle endet bei " + std::to_string(frontCount());
    }
    if (k == 0)
        return "Welle 0: Start und Ziel";
    const std::size_t cells = front(k).size();
    return "Welle " + std::to_string(k) + ": " + std::to_string(cells) +
           (cells == 1 ? " Feld" : " Felder");
}

std::string WaveView::counter(int k) const {
    return "Welle " + std::to_string(k) + " von " + std::to_string(frontCount());
}

std::string WaveView::cellWords(int displayIndex, int k) const {
    const int n = number(displayIndex);
    if (n == 0 || n > k)
        return {};
    return "Welle " + std::to_string(n);
}

} // namespace maze
