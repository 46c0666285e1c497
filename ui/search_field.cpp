#include "search_field.h"

#include "rgb_colour.h"

#include <maze/cell_kinds.h>

#include <QPainter>

SearchField::SearchField(QWidget* parent) : QWidget(parent), shown_(maze::CellCount, 0) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(250, 250);
}

void SearchField::show(const maze::MazeGrid& grid, const maze::SearchResult& search, int step) {
    grid_ = grid;
    maze::clearSolve(grid_);
    search_ = search;
    step_ = step;
    std::fill(shown_.begin(), shown_.end(), 0);
    const int labelled = maze::labelledAt(search, step);
    const int before = maze::labelledAt(search, step - 1);
    for (int i = 0; i < labelled; ++i)
        shown_[static_cast<std::size_t>(search.order[static_cast<std::size_t>(i)])] =
            i >= before ? 2 : 1;
    if (maze::pathShownAt(search, step))
        for (std::size_t i = 1; i + 1 < search.path.size(); ++i)
            shown_[static_cast<std::size_t>(search.path[i])] = 3;
    setAccessibleName(
        QString::fromUtf8(maze::algorithmTitle(search.algorithm).data(),
                          static_cast<qsizetype>(maze::algorithmTitle(search.algorithm).size())));
    setAccessibleDescription(QString::fromStdString(maze::searchCounters(search, step)));
    update();
}

QString SearchField::cellWords(int k) const {
    const maze::CellCode c = grid_.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k));
    switch (shown_[static_cast<std::size_t>(k)]) {
    case 3:
        return QStringLiteral("Weg");
    case 2:
        return QStringLiteral("besucht, neu");
    case 1:
        return QStringLiteral("besucht");
    default:
        break;
    }
    if (c == maze::cell::Block)
        return QStringLiteral("gesperrt");
    return QString::fromUtf8(maze::kindOf(c).spoken.data(),
                             static_cast<qsizetype>(maze::kindOf(c).spoken.size()));
}

void SearchField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int side = std::min(width(), height()) / maze::GridSize;
    const int left = (width() - side * maze::GridSize) / 2;
    painter.fillRect(rect(), qColour(maze::Colours.ground));
    grid_.forEachCell([&](int row, int col, maze::CellCode c) {
        const QRect cell(left + col * side, row * side, side, side);
        const std::uint8_t shown = shown_[static_cast<std::size_t>(maze::displayIndex(row, col))];
        if (shown == 3)
            painter.fillRect(cell, qColour(maze::Colours.path));
        else if (shown == 2)
            painter.fillRect(cell, qColour(maze::SearchNewest));
        else if (shown == 1)
            painter.fillRect(cell, qColour(maze::SearchVisited));
        else if (c == maze::cell::Block)
            painter.fillRect(cell, qColour(maze::Colours.block));
        else if (const auto fill = maze::kindOf(c).fill; fill && c != maze::cell::Path)
            painter.fillRect(cell, qColour(*fill));
    });
}
