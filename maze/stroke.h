#pragma once

// A stroke of the pointer while editing: the pointer is seen only now and then (a fast drag
// is reported every few cells, and a window system merges moves), so the cells between two
// sightings are painted too, along the straight line between them. Each cell of the line
// shares a side with the one before, so a wall drawn fast is closed and floor drawn fast is a
// passage a wave can take.

#include <maze/grid.h>
#include <maze/session.h>

#include <utility>
#include <vector>

namespace maze {

using Place = std::pair<int, int>; // row, column

// The cells from `from` (left out: it was painted when the pointer was seen there) to `to`
// (put last), each beside the one before; empty where the two are the same cell.
std::vector<Place> strokeCells(Place from, Place to);

// Paints `kind` (cell::Wall or cell::Empty) on the stroke's cells from `from` to `to`, each
// joined to the undo point before. How many cells changed; cells the session refuses (the
// marks, the ring) stay as they are.
int paintStroke(Session& session, CellCode kind, Place from, Place to);

} // namespace maze
