#include "lesson_field.h"

#include <QPainter>

#include <algorithm>

namespace {

QColor qColour(maze::Rgb c) {
    return {c.r, c.g, c.b};
}

int cellOf(const QRect& area) {
    return std::min(area.width(), area.height()) / maze::GridSize;
}

} // namespace

LessonField::LessonField(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LessonField::show(const maze::Lesson& lesson, int step) {
    board_ = lesson.board(step);
    highest_ = lesson.highest();
    update();
}

int LessonField::cellSize() const {
    return cellOf(rect());
}

void LessonField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (board_)
        paint(painter, rect(), *board_, highest_);
}

void LessonField::paint(QPainter& painter, const QRect& area, const maze::LessonBoard& board,
                        int highest) {
    const int cell = std::max(cellOf(area), 1);
    const int side = cell * maze::GridSize;
    const QPoint origin =
        area.topLeft() + QPoint((area.width() - side) / 2, (area.height() - side) / 2);
    const auto square = [&](int k) {
        return QRect(origin.x() + maze::colOfDisplayIndex(k) * cell,
                     origin.y() + maze::rowOfDisplayIndex(k) * cell, cell, cell);
    };
    painter.fillRect(QRect(origin, QSize(side, side)), qColour(maze::LessonColours.floor));
    const bool numbers = cell >= LegibleCell;
    QFont digits = painter.font();
    QFont letters = painter.font();
    letters.setBold(true);
    letters.setPixelSize(std::max(cell * 7 / 10, 6));
    for (int k = 0; k < maze::CellCount; ++k) {
        const auto fill = maze::lessonFill(board, k, highest);
        if (!fill)
            continue;
        const QRect r = square(k);
        painter.fillRect(r, qColour(*fill));
        const maze::CellCode mark = board.marks[static_cast<std::size_t>(k)];
        const int number = board.numbers[static_cast<std::size_t>(k)];
        painter.setPen(qColour(maze::inkOn(*fill)));
        if (mark == maze::cell::Start || mark == maze::cell::Finish) {
            painter.setFont(letters);
            painter.drawText(r, Qt::AlignCenter, QString(QChar(maze::kindOf(mark).shown)));
        } else if (numbers && number > 0) {
            const QString text = QString::number(number);
            // As large as the cell allows: two digits at about half its height.
            digits.setPixelSize(
                std::max(std::min(cell * 55 / 100,
                                  cell * 92 / 100 * 10 / (6 * static_cast<int>(text.size()))),
                         6));
            painter.setFont(digits);
            painter.drawText(r, Qt::AlignCenter, text);
        }
    }
    painter.setBrush(Qt::NoBrush);
    if (board.at >= 0) {
        QPen dashed(Qt::black, std::max(cell / 8, 2), Qt::DashLine);
        painter.setPen(dashed);
        painter.drawRect(square(board.at).adjusted(1, 1, -2, -2));
    }
    if (board.tested >= 0) {
        painter.setPen(QPen(Qt::black, std::max(cell / 6, 2)));
        painter.drawRect(square(board.tested).adjusted(1, 1, -2, -2));
    }
}
