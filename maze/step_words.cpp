#include "step_words.h"

namespace maze {

std::string solvedWords(const SolveOutcome& outcome) {
    if (outcome.result != SolveResult::Found)
        return "Keine Lösung möglich!";
    const int n = outcome.pathCells;
    return "Weg gefunden: " + std::to_string(n) + (n == 1 ? " Feld" : " Felder");
}

} // namespace maze
