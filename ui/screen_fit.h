#pragma once

#include <QPoint>
#include <QRect>

// Where a window frame meant for frame.topLeft() goes so that all of it lies in the screen's
// free area: its own place where it fits, else the least move that makes it fit, and the area's
// left or top edge along a side the area is too small for.
QPoint fittedFramePosition(const QRect& frame, const QRect& area);
