#include "search_field.h"

#include "rgb_colour.h"

#include <maze/cell_kinds.h>

#include <QPainter>

SearchField::SearchField(QWidget* parent)
    : QWidget(parent), shown_(maze::CellCount, maze::SearchShows::Nothing) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(250, 250);
}

void SearchField::show(const maze::MazeGrid& grid, const maze::SearchResult& search, int step) {
    grid_ = grid;
    maze::clearSolve(grid_);
    search_ = search;
    step_ = step;
    shown_ = maze::searchCellsAt(search, step);
    setAccessibleName(
        QString::fromUtf8(maze::algorithmTitle(search.algorithm).data(),
                          static_cast<qsizetype>(maze::algorithmTitle(search.algorithm).size())));
    setAccessibleDescription(QString::fromStdString(maze::searchCounters(search, step)));
    update();
}

QString SearchField::cellWords(int k) const {
    const maze::CellCode c = grid_.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k));
    switch (shown_[static_cast<std::size_t>(k)]) {
    case maze::SearchShows::Path:
        return QStringLiteral("Weg");
    case maze::SearchShows::Newest:
        return QStringLiteral("besucht, neu");
    case maze::SearchShows::Labelled:
        return QStringLiteral("besucht");
    case maze::SearchShows::Nothing:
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
        const maze::SearchShows shows =
            shown_[static_cast<std::size_t>(maze::displayIndex(row, col))];
        if (const maze::Rgb fill = maze::searchFill(c, shows); fill != maze::Colours.ground)
            painter.fillRect(cell, qColour(fill));
    });
}
