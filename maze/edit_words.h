#pragma once

// What the window and the page say to screen readers about editing a maze of one's own, in the
// same German words: the mode switched on or off, and each edit that changes more than a cell.
// (An edited cell is said as its place and what it is now: "Zeile 3, Spalte 4: Wand".)

#include <array>
#include <cstdint>
#include <string_view>

namespace maze {

enum class EditSaid : std::uint8_t {
    EditingOn,
    EditingOff,
    EmptyField,
    WallField,
    Undone,
    Redone,
    Opened,
};

inline constexpr std::array<std::string_view, 7> EditWords{{
    "Bearbeiten: Leertaste setzt oder entfernt eine Wand, S und F setzen Start und Ziel, 1 bis 9 "
    "die Kosten eines Bodenfelds",
    "Bearbeiten beendet",
    "Leeres Feld",
    "Feld aus Wänden",
    "Rückgängig gemacht",
    "Wiederholt",
    "Labyrinth geöffnet",
}};

constexpr std::string_view editWords(EditSaid said) {
    return EditWords[static_cast<std::size_t>(said)];
}

} // namespace maze
