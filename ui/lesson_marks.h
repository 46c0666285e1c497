#pragma once

// The lesson's marks over a cell (maze::LessonMark), drawn alike on the field and in its legend.

#include <maze/lesson.h>

#include <QColor>
#include <QRect>

class QPainter;

// Draws `mark` over the square `r` of a cell `cell` pixels wide, in `ink`. Typed numbers are the
// field's digits, drawn there; here (for the legend) an italic 3.
void paintLessonMark(QPainter& painter, maze::LessonMark mark, const QRect& r, int cell,
                     const QColor& ink);
