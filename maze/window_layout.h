#pragma once

// The window's geometry, as designed (ui/Unit1.ui stores the same form), for every edition that
// shows it: the window, the page (web/layout.js and layout.css are written from this), and the
// tests that check both.

namespace maze::window {

// Where the frame opens, and the client area.
inline constexpr int Left = 259;
inline constexpr int Top = 71;
inline constexpr int ClientWidth = 514;
inline constexpr int ClientHeight = 594;

// The cell labels: label k at (FieldOrigin + CellPitch × (k mod 50), FieldOrigin + CellPitch ×
// (k div 50)); a row of labels ends when the running left position passes LastLeft.
inline constexpr int CellPitch = 10;
inline constexpr int FieldOrigin = 10;
inline constexpr int LastLeft = 501;
// What the labels can paint: from the window's corner to the buttons, the text that hangs past
// the last row and column included.
inline constexpr int FieldWidth = 514;
inline constexpr int FieldHeight = 519;

struct Place {
    int left, top, width, height;
};
inline constexpr Place CreateLabButton{8, 520, 240, 28};
inline constexpr Place WorkLabButton{8, 560, 496, 28};
inline constexpr Place CreateStarFinButton{264, 520, 240, 28};

} // namespace maze::window
