#pragma once

// A stroke of the pointer while editing: the pointer is seen only now and then (a fast drag
// is reported every few cells, and a window system merges moves), so the cells between two
// sightings are painted too, along the straight line between them. Each cell of the line
// shares a side with the one before, so a wall drawn fast is closed and floor drawn fast is a
// passage a wave can take. A line or a rectangle is drawn whole between where a drag began and
// where it is, and any of them with a brush one or three cells wide.

#include <maze/grid.h>
#include <maze/session.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace maze {

using Place = std::pair<int, int>; // row, column

// The cells from `from` (left out: it was painted when the pointer was seen there) to `to`
// (put last), each beside the one before; empty where the two are the same cell.
std::vector<Place> strokeCells(Place from, Place to);

// The brush: one cell, or a square of three by three round each cell of a stroke or a shape.
inline constexpr int NarrowBrush = 1;
inline constexpr int WideBrush = 3;

// What a drag draws: the cells it passes (Freehand), a straight line from where it began to
// where it is now (Line), or the outline of the rectangle with those two corners (Rectangle).
enum class DrawingTool : std::uint8_t { Freehand, Line, Rectangle };

// The cells of a straight line from `from` to `to`, both ends included, each beside the one
// before.
std::vector<Place> lineCells(Place from, Place to);
// The cells of the outline of the rectangle with corners `corner` and `opposite`, each once.
std::vector<Place> rectangleCells(Place corner, Place opposite);
// The cells a brush `brush` cells wide covers along `cells` (each cell the centre of a square),
// each once, in the order the squares reach them, inside the field.
std::vector<Place> brushed(const std::vector<Place>& cells, int brush);

// What a drag with `tool` has drawn from `from` to `to` with the brush: for Freehand the
// brush at `from` alone (the press), for the shapes the whole shape.
std::vector<Place> shapeCells(DrawingTool tool, Place from, Place to, int brush);

// Paints `kind` (cell::Wall or cell::Empty) on `cells`, the first cell it changes beginning an
// undo point where `undo` says so, every later one joined to it. How many cells changed; cells
// the session refuses (the marks, the ring) stay as they are.
int paintCells(Session& session, CellCode kind, const std::vector<Place>& cells, Undo undo);

// Paints `kind` on the stroke's cells from `from` to `to` with the brush, each joined to the
// undo point before. How many cells changed.
int paintStroke(Session& session, CellCode kind, Place from, Place to, int brush = NarrowBrush);

} // namespace maze
