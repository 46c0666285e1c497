/*
 * Draws the key to the lesson's colours and marks: a scale of wave colours, then the kinds of
 * cells, then the marks, each group starting on a new line. setHighest() sets the scale and
 * rebuilds the spoken description from the same tables that paint() draws. heightFor() repeats the
 * line breaks of paint(), so the two have to change together. The height depends on the width
 * alone, not on the highest wave.
 */
#include "lesson_legend.h"

#include "lesson_marks.h"
#include "rgb_colour.h"

#include <maze/lesson.h>

#include <QPainter>

#include <algorithm>

namespace {

constexpr int Swatch = 22;
constexpr int Line = 28;
constexpr int ScaleSwatches = 8;

// One mark for each 200 pixels, at least one: 650 give 3. Shared by heightFor() and paint() so
// that their lines agree.
int marksPerLine(int width) {
    return std::max(width / 200, 1);
}

// A kind's square in its colour, framed; the front's within a margin of floor, as on the field.
void swatch(QPainter& painter, const QRect& box, maze::Rgb fill, const QString& inside,
            bool front = false) {
    if (front) {
        // One pixel more than on the field, as the frame drawn below takes the outermost one.
        const int margin = 1 + maze::lessonFrontMargin(Swatch);
        painter.fillRect(box, qColour(maze::LessonColours.floor));
        painter.fillRect(box.adjusted(margin, margin, -margin, -margin), qColour(fill));
    } else {
        painter.fillRect(box, qColour(fill));
    }
    painter.setPen(QColor(0x55, 0x57, 0x53));
    // A one-pixel pen reaches a pixel past the rectangle on the right and bottom; drawn one
    // smaller, the frame stays inside the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (!inside.isEmpty()) {
        painter.setPen(qColour(maze::inkOn(fill)));
        painter.drawText(box, Qt::AlignCenter, inside);
    }
}

} // namespace

LessonLegend::LessonLegend(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Legende"));
}

void LessonLegend::setHighest(int highest) {
    // At least 1, so that the scale and the words have a first wave even for a lesson without any.
    highest_ = std::max(highest, 1);
    QString words = QStringLiteral("Wellen 1 bis %1 von Violett über Blau zu Grün").arg(highest_);
    for (const maze::LessonLegendItem& item : maze::LessonLegend)
        words += QStringLiteral(", ") + QString::fromUtf8(item.words.data(), item.words.size());
    for (const maze::LessonMarkItem& item : maze::LessonMarks)
        words += QStringLiteral(", ") + QString::fromUtf8(item.words.data(), item.words.size());
    setAccessibleDescription(words);
    update();
}

int LessonLegend::heightFor(int width) {
    const int perLine = std::max(width / 130, 1);
    const auto lines = [](std::size_t items, int each) {
        // Rounds up: 5 items at 2 a line need (5 + 2 - 1) / 2 = 3 lines.
        return (static_cast<int>(items) + each - 1) / each;
    };
    return Line * (1 + lines(maze::LessonLegend.size(), perLine) +
                   lines(maze::LessonMarks.size(), marksPerLine(width))) +
           4;
}

void LessonLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    paint(painter, rect(), highest_);
}

// The caller chooses the colour of the words by the painter's pen. It is read first because
// swatch() changes the pen, and set again before each item's words.
void LessonLegend::paint(QPainter& painter, const QRect& area, int highest) {
    const QColor text = painter.pen().color();
    // An area 470 wide leaves 400 after the label, so 50 for each of the 8 steps, of which 4 are
    // the gap.
    const int scaleWidth = std::max((area.width() - 70) / ScaleSwatches, Swatch);
    painter.drawText(QRect(area.left(), area.top(), 70, Swatch), Qt::AlignVCenter,
                     QStringLiteral("Wellen:"));
    int i = 0;
    for (const int n : maze::lessonScale(highest, ScaleSwatches))
        swatch(painter,
               QRect(area.left() + 70 + i++ * scaleWidth, area.top(), scaleWidth - 4, Swatch),
               maze::lessonWaveColour(n, highest), QString::number(n));
    const int perLine = std::max(area.width() / 130, 1);
    const int itemWidth = area.width() / perLine;
    i = 0;
    for (const maze::LessonLegendItem& item : maze::LessonLegend) {
        // The 1 skips the scale's line: with 2 items a line, item 3 stands in the second column,
        // Line * 2 = 56 pixels down.
        const QPoint at(area.left() + (i % perLine) * itemWidth,
                        area.top() + Line * (1 + i / perLine));
        swatch(painter, QRect(at, QSize(Swatch + 8, Swatch)), item.fill,
               QString::fromUtf8(item.inside.data(), item.inside.size()), item.front);
        painter.setPen(text);
        painter.drawText(QRect(at + QPoint(Swatch + 14, 0), QSize(itemWidth - Swatch - 14, Swatch)),
                         Qt::AlignVCenter, QString::fromUtf8(item.words.data(), item.words.size()));
        ++i;
    }
    // The marks over a cell, each on a cell of unreached floor, in the marks' own ink there;
    // their words are longer.
    i = 0;
    const int marksEach = marksPerLine(area.width());
    const int markWidth = area.width() / marksEach;
    // Below the scale and the kinds' lines, rounded up as in heightFor().
    const int top =
        area.top() +
        Line * (1 + (static_cast<int>(maze::LessonLegend.size()) + perLine - 1) / perLine);
    for (const maze::LessonMarkItem& item : maze::LessonMarks) {
        const QPoint at(area.left() + (i % marksEach) * markWidth, top + Line * (i / marksEach));
        const QRect box(at, QSize(Swatch, Swatch));
        swatch(painter, box, maze::LessonColours.floor, {});
        // A pixel in on each side, which keeps the mark off the frame; it is still scaled for a
        // cell of Swatch pixels.
        paintLessonMark(painter, item.mark, box.adjusted(1, 1, -1, -1), Swatch,
                        qColour(maze::inkOn(maze::LessonColours.floor)));
        painter.setPen(text);
        painter.drawText(QRect(at + QPoint(Swatch + 8, 0), QSize(markWidth - Swatch - 8, Swatch)),
                         Qt::AlignVCenter, QString::fromUtf8(item.words.data(), item.words.size()));
        ++i;
    }
}
