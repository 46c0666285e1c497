/*
 * Shows one search on a square of cells and answers for it as an accessible table. show() stores
 * the maze, the weights and the search and works out shown_, what each cell shows at the step;
 * painting and cell names both read shown_, so they agree. Cells are numbered by display index in
 * shown_, weights_ and cursor_. The geometry rests on pitch() and cellSlot(), which painting, hit
 * testing and the cursor's frame share, so a change there moves all three together.
 */
#include "search_field.h"

#include "LabFieldAccessible.h"
#include "field_cursor.h"
#include "rgb_colour.h"

#include <maze/cell_kinds.h>

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include <algorithm>

namespace {

QString words(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// shown_ starts with an entry for every cell, so that painting or naming a cell before the first
// show() still finds one.
SearchField::SearchField(QWidget* parent)
    : QWidget(parent), shown_(maze::CellCount, maze::SearchShows::Nothing) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 200);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel painted: the square and its margins
    installLabFieldAccessibility();
}

void SearchField::show(const maze::MazeGrid& grid, const maze::CellWeights& weights,
                       const maze::SearchResult& search, int step) {
    // Compared before grid_ is overwritten; afterwards the old size would be lost.
    const bool reshaped = grid.size() != grid_.size();
    grid_ = grid;
    // Works on the field's own copy; the caller's grid keeps its state.
    maze::clearSolve(grid_);
    weights_ = weights;
    search_ = search;
    step_ = step;
    shown_ = maze::searchCellsAt(search, step);
    setAccessibleName(words(maze::algorithmTitle(search.algorithm)));
    // said_ must be set before the description's change is told, since announcement() returns it.
    said_ = QString::fromStdString(maze::searchCounters(search, step));
    setAccessibleDescription(said_);
    tellDescriptionChanged(this);
    // A new size can leave the cursor outside the maze, so it is brought inside before the table
    // is told of its new shape. With the size unchanged the cursor stays and the cells only get
    // new names.
    if (reshaped) {
        cursor_ = field_cursor::keptInside(cursor_, grid.size());
        tellTableReshaped(this);
    } else {
        tellCellsRenamed(this, grid.height(), grid.width());
    }
    update();
}

QString SearchField::cellWords(int k) const {
    const maze::CellCode c = grid_.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k));
    return QString::fromStdString(maze::searchCellName(c, shown_[static_cast<std::size_t>(k)],
                                                       weights_[static_cast<std::size_t>(k)]));
}

QString SearchField::tableName() const {
    return QStringLiteral("Feld: ") + words(maze::algorithmTitle(search_.algorithm));
}

int SearchField::pitch() const {
    // The smaller of the two fits keeps cells square. At least 1, so that cellAt() never divides
    // by zero in a widget smaller than the maze.
    return std::max(std::min(width() / grid_.width(), height() / grid_.height()), 1);
}

QRect SearchField::cellSlot(int row, int column) const {
    const int side = pitch();
    // Centred across, but flush with the top. A 50 × 50 maze in a 420 × 420 widget has a pitch of
    // 8 and a square of 400, so the left edge is at 10 and the 20 pixels left over in height lie
    // below.
    const int left = (width() - side * grid_.width()) / 2;
    return {left + column * side, row * side, side, side};
}

QRect SearchField::slotsRect() const {
    return cellSlot(0, 0).united(cellSlot(grid_.height() - 1, grid_.width() - 1));
}

std::optional<std::pair<int, int>> SearchField::cellAt(QPoint at) const {
    const QRect all = slotsRect();
    // Needed before the division: it rounds towards zero, so a point just left of or above the
    // square would count as in the first column or row. With pitch 8 and the square at (10, 0),
    // the point (26, 17) is row 2, column 2.
    if (!all.contains(at))
        return std::nullopt;
    return std::pair{(at.y() - all.top()) / pitch(), (at.x() - all.left()) / pitch()};
}

std::optional<int> SearchField::cursorMoved(const QKeyEvent* event) const {
    // Only works out the target and changes nothing, so event() can ask whether a key is the
    // cursor's and keyPressEvent() can ask again to move. The lambda finds the first cell with a
    // mark, or -1 where there is none.
    return field_cursor::moved(
        event, cursor_, grid_.height(), grid_.width(),
        [this](maze::CellCode mark) {
            int found = -1;
            grid_.forEachCell([&](int row, int col, maze::CellCode c) {
                if (c == mark && found < 0)
                    found = maze::displayIndex(row, col);
            });
            return found;
        },
        maze::GridSize);
}

// The cursor's keys are its own while it has the focus: the player's shortcuts (Left, Right,
// Home, End) wait until the focus leaves the field.
bool SearchField::event(QEvent* event) {
    // Accepting the override makes Qt deliver the key as an ordinary key press, which
    // keyPressEvent() then handles, instead of running the shortcut.
    if (event->type() == QEvent::ShortcutOverride && cursorMoved(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void SearchField::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> next = cursorMoved(event);
    if (!next) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The cell left and the cell reached are both repainted, the first to wipe the frame off it.
    update(cellSlot(maze::rowOfDisplayIndex(cursor_), maze::colOfDisplayIndex(cursor_)));
    cursor_ = *next;
    update(cellSlot(maze::rowOfDisplayIndex(cursor_), maze::colOfDisplayIndex(cursor_)));
    tellCellFocused(this, cursor_);
}

void SearchField::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
    // After Qt's own focus event of the table, as the window's field does.
    QTimer::singleShot(0, this, [this] {
        // Asked again, since the focus may have moved on before the timer fires.
        if (hasFocus())
            tellCellFocused(this, cursor_);
    });
}

void SearchField::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

// The cells are drawn a pixel each into an image of the maze's size, which one scaled copy puts
// on the screen: a step costs 2500 pixels at most and one blit, however many fields step
// together.
void SearchField::paintEvent(QPaintEvent*) {
    QImage cells(grid_.width(), grid_.height(), QImage::Format_RGB32);
    grid_.forEachCell([&](int row, int col, maze::CellCode c) {
        const auto k = static_cast<std::size_t>(maze::displayIndex(row, col));
        const maze::Rgb fill = maze::searchFill(c, shown_[k], weights_[k]);
        // setPixel() takes x first, so the column comes before the row.
        cells.setPixel(col, row, qRgb(fill.r, fill.g, fill.b));
    });
    QPainter painter(this);
    const QRect square = slotsRect();
    // The widget is marked opaque, so Qt clears nothing beforehand; an unfilled margin would keep
    // old pixels.
    for (const QRect& margin : QRegion(rect()) - QRegion(square))
        painter.fillRect(margin, qColour(maze::Colours.ground));
    painter.drawImage(square, cells);
    if (hasFocus())
        field_cursor::paint(
            painter, cellSlot(maze::rowOfDisplayIndex(cursor_), maze::colOfDisplayIndex(cursor_)),
            Qt::black, Qt::white);
}
