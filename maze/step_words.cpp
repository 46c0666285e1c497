/*
 * Turns a solve's outcome into the German sentence for it, with singular or plural after the
 * count.
 */
#include "step_words.h"

namespace maze {

std::string solvedWords(const SolveOutcome& outcome) {
    if (outcome.result != SolveResult::Found)
        return "Keine Lösung möglich!";
    return "Weg gefunden: " + fieldCount(outcome.pathCells);
}

std::string fieldCount(int n) {
    return std::to_string(n) + (n == 1 ? " Feld" : " Felder");
}

} // namespace maze
