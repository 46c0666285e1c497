#pragma once

// What the window and the page say to screen readers after each of the three buttons' steps, in
// the same German words: "Neues Labyrinth erzeugt", "Start und Ziel gesetzt", "Weg gefunden: 66
// Felder". (A solve without a path is said by the message box that tells it.)

#include "operations.h"

#include <string>
#include <string_view>

namespace maze {

inline constexpr std::string_view CreatedWords = "Neues Labyrinth erzeugt";
inline constexpr std::string_view PlacedWords = "Start und Ziel gesetzt";
// "Weg löschen": the numbers and the path taken off the field.
inline constexpr std::string_view ClearedWords = "Weg gelöscht";

// "Weg gefunden: 1 Feld", "Weg gefunden: 66 Felder"; "Keine Lösung möglich!" without a path.
std::string solvedWords(const SolveOutcome& outcome);

// "1 Feld", "2 Felder" (and "0 Felder"): every count of cells the editions say.
std::string fieldCount(int n);

} // namespace maze
