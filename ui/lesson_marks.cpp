/*
 * Draws one lesson mark over one cell in the given ink, choosing a frame, disc, ring, cross or
 * digit by the mark. Line widths and disc sizes are fractions of the cell with a floor in pixels,
 * so that they still show in small cells.
 */
#include "lesson_marks.h"

#include <QPainter>

#include <algorithm>

void paintLessonMark(QPainter& painter, maze::LessonMark mark, const QRect& r, int cell,
                     const QColor& ink) {
    // The cases change pen, brush, font and render hints. The restore at the end hands the painter
    // back as it came, so a case must leave by break, not by return.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const int w = std::max(cell / 8, 2);
    const QRect framed = r.adjusted(1, 1, -2, -2);
    // Half the pen's width falls outside the line it draws, so the inset grows with w: a cell of
    // 40 gives w = 5 and an inset of 3.
    const QRect inner = r.adjusted(w / 2 + 1, w / 2 + 1, -w / 2 - 1, -w / 2 - 1);
    switch (mark) {
    case maze::LessonMark::StepHere:
        painter.setPen(QPen(ink, w, Qt::DashLine));
        painter.drawRect(framed);
        break;
    case maze::LessonMark::Tested:
        painter.setPen(QPen(ink, std::max(cell / 6, 2)));
        painter.drawRect(framed);
        break;
    case maze::LessonMark::OtherPath: {
        const int d = std::max(cell / 3, 3);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QRect(r.left() + 1, r.top() + 1, d, d));
        break;
    }
    case maze::LessonMark::Chosen: {
        const int d = std::max(cell * 2 / 5, 4);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        // For a cell of 20 at 0, center() is 9 and d is 8: the disc starts at 9 - 4 + 1 = 6 and
        // leaves 6 pixels on both sides.
        painter.drawEllipse(QRect(r.center().x() - d / 2 + 1, r.center().y() - d / 2 + 1, d, d));
        break;
    }
    case maze::LessonMark::Right:
        painter.setPen(QPen(ink, w));
        painter.drawRect(inner);
        break;
    case maze::LessonMark::Missed:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, w));
        painter.drawEllipse(inner);
        break;
    case maze::LessonMark::Wrong:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, w));
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
        break;
    case maze::LessonMark::Typed: {
        QFont italic = painter.font();
        italic.setItalic(true);
        painter.setFont(italic);
        painter.setPen(ink);
        painter.drawText(r, Qt::AlignCenter, QStringLiteral("3"));
        break;
    }
    }
    painter.restore();
}
