/*
 * Draws one step of a lesson and takes the cursor, mouse and practice input on it. show() stores
 * the board and, where only cells differ, repaints those into cache_; otherwise it drops cache_
 * and paintEvent() builds it anew. The cursor is not part of cache_ but drawn over it, so moving
 * it needs no repaint of the board. Cell numbers keep the storage's numbering throughout, whatever
 * the maze's size, while pixels come from cellSize() and origin(), which follow the widget and the
 * current board.
 */
#include "lesson_field.h"

#include "lesson_marks.h"
#include "rgb_colour.h"

#include "field_cursor.h"

#include "LabFieldAccessible.h"

#include <maze/practice.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

// The largest whole side at which all rows and columns fit: 620 × 600 pixels for 50 × 50 cells
// give min(12, 12) = 12. It is 0 where the area has fewer pixels than the maze has cells, so
// callers that divide by it or must draw something raise it to 1.
int cellOf(const QRect& area, maze::MazeSize size) {
    return std::min(area.width() / size.width, area.height() / size.height);
}

QSize sideOf(int cell, maze::MazeSize size) {
    return {cell * size.width, cell * size.height};
}

// Paints the cells of a board in squares of `cell` pixels from `origin`, keeping the fonts it
// set between cells.
class BoardPainter {
  public:
    BoardPainter(QPainter& painter, QPoint origin, int cell, const maze::LessonBoard& board,
                 int highest)
        : painter(painter), origin(origin), cell(cell), board(board), highest(highest),
          digits(painter.font()), letters(painter.font()) {
        letters.setBold(true);
        // Seven tenths of the cell, 8 pixels for a cell of 12, but never under 6; a pixel size has
        // to be above 0.
        letters.setPixelSize(std::max(cell * 7 / 10, 6));
    }

    QRect square(int k) const {
        return {origin.x() + maze::colOfDisplayIndex(k) * cell,
                origin.y() + maze::rowOfDisplayIndex(k) * cell, cell, cell};
    }

    // Paints a cell from the ground up: fill, then a mark's letter or a number, then the overlay.
    // It covers all that was in the square, which lets show() repaint a single cell, but also
    // wipes an outline there.
    void cellAt(int k) {
        const QRect r = square(k);
        const auto fill = maze::lessonFill(board, k, highest);
        // A cell without a fill of its own counts as floor, for its ink too.
        const maze::Rgb shown = fill.value_or(maze::LessonColours.floor);
        if (maze::lessonFront(board, k)) {
            const int margin = maze::lessonFrontMargin(cell);
            painter.fillRect(r, qColour(maze::LessonColours.floor));
            painter.fillRect(r.adjusted(margin, margin, -margin, -margin), qColour(shown));
        } else {
            painter.fillRect(r, qColour(shown));
        }
        const maze::CellCode mark = board.marks[static_cast<std::size_t>(k)];
        const int number = board.numbers[static_cast<std::size_t>(k)];
        // Start and finish show their letter at every cell size, and no number even if the board
        // has one.
        if (mark == maze::cell::Start || mark == maze::cell::Finish) {
            use(letters);
            painter.setPen(qColour(maze::inkOn(shown)));
            painter.drawText(r, Qt::AlignCenter, QString(QChar(maze::kindOf(mark).shown)));
        } else if (cell >= LessonField::LegibleCell &&
                   (number > 0 || board.typed[static_cast<std::size_t>(k)] > 0)) {
            // A typed number is the learner's, in italics, until it is checked.
            const bool typed = number == 0;
            const QString text =
                QString::number(typed ? board.typed[static_cast<std::size_t>(k)] : number);
            const int size = maze::lessonDigitSize(cell, static_cast<int>(text.size()));
            if (digits.pixelSize() != size || digits.italic() != typed) {
                digits.setPixelSize(size);
                digits.setItalic(typed);
                // use() compares addresses only and the painter holds a copy of the font, so a
                // change inside digits has to be made known this way.
                current = nullptr;
            }
            use(digits);
            painter.setPen(qColour(maze::inkOn(shown)));
            painter.drawText(r, Qt::AlignCenter, text);
        }
        overlay(k, r, shown);
    }

    // What is shown on demand, in the ink that reads on the cell, so that it shows in black and
    // white too: another shortest path, the learner's answers (maze::LessonMark).
    void overlay(int k, const QRect& r, maze::Rgb shown) {
        const auto at = static_cast<std::size_t>(k);
        const auto answer = static_cast<maze::PracticeMark>(board.answers[at]);
        const QColor ink = qColour(maze::inkOn(shown));
        if (board.otherPaths[at])
            paintLessonMark(painter, maze::LessonMark::OtherPath, r, cell, ink);
        switch (answer) {
        case maze::PracticeMark::Chosen:
            paintLessonMark(painter, maze::LessonMark::Chosen, r, cell, ink);
            break;
        case maze::PracticeMark::Right:
            paintLessonMark(painter, maze::LessonMark::Right, r, cell, ink);
            break;
        case maze::PracticeMark::Missed:
            paintLessonMark(painter, maze::LessonMark::Missed, r, cell, ink);
            break;
        case maze::PracticeMark::Wrong:
            paintLessonMark(painter, maze::LessonMark::Wrong, r, cell, ink);
            break;
        case maze::PracticeMark::None:
            break;
        }
        // The marks were drawn with the same painter, so its font is no longer taken as known and
        // the next text sets it again.
        current = nullptr;
    }

    // To be called after the cells, which would otherwise paint over the outlines. A negative
    // index means there is no such cell; where both fall on one cell, the tested one is drawn on
    // top.
    void outlines() {
        if (board.at >= 0)
            paintLessonMark(painter, maze::LessonMark::StepHere, square(board.at), cell,
                            qColour(maze::lessonOutline(board, board.at, highest)));
        if (board.tested >= 0)
            paintLessonMark(painter, maze::LessonMark::Tested, square(board.tested), cell,
                            qColour(maze::lessonOutline(board, board.tested, highest)));
    }

  private:
    void use(const QFont& font) {
        if (current != &font) {
            painter.setFont(font);
            current = &font;
        }
    }

    QPainter& painter;
    QPoint origin;
    int cell;
    // Held by reference like the painter, so both must outlive this object.
    const maze::LessonBoard& board;
    int highest;
    QFont digits, letters;
    // The font last set, either digits or letters; null when the painter's font is not known.
    const QFont* current = nullptr;
};

// Compares the keys, not the pixels: whatever cellAt() draws has to be reflected in
// lessonCellKey(), or a change would leave the old cell in cache_.
bool differs(const maze::LessonBoard& a, const maze::LessonBoard& b, int k) {
    return maze::lessonCellKey(a, k) != maze::lessonCellKey(b, k);
}

} // namespace

LessonField::LessonField(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt then does not clear the background, so paintEvent() has to fill every exposed pixel,
    // margins included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installLabFieldAccessibility();
    // Reached by Tab only: a click in practice moves the cursor but does not take the focus.
    setFocusPolicy(Qt::TabFocus);
}

std::optional<int> LessonField::cursorMoved(const QKeyEvent* event) const {
    return field_cursor::moved(
        event, cursor, shape().height, shape().width,
        [this](maze::CellCode mark) {
            if (!board_)
                return -1;
            const auto& marks = board_->marks;
            const auto at = std::find(marks.begin(), marks.end(), mark);
            // The position in marks is itself the cell number, in the same numbering as cursor.
            return at == marks.end() ? -1 : static_cast<int>(at - marks.begin());
        },
        maze::GridSize);
}

// The cursor's keys are its own while it has the focus: the lesson's shortcuts (Left, Right,
// Home, End) wait until the focus leaves the field.
bool LessonField::event(QEvent* event) {
    // Accepting the override makes Qt deliver the key as a normal key press instead of firing a
    // shortcut. Both functions only look the key up here; keyPressEvent() asks them again and
    // acts.
    if (event->type() == QEvent::ShortcutOverride &&
        (cursorMoved(static_cast<QKeyEvent*>(event)) ||
         practiceKey(static_cast<QKeyEvent*>(event)))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// In practice, Space picks the cursor's cell, digits type its number, Backspace takes one back.
std::optional<int> LessonField::practiceKey(const QKeyEvent* event) const {
    if (!practising || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    const int key = event->key();
    if (key == Qt::Key_Space)
        return PickKey;
    if (key == Qt::Key_Backspace)
        return BackKey;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    return std::nullopt;
}

void LessonField::setPractising(bool on) {
    practising = on;
}

void LessonField::mousePressEvent(QMouseEvent* event) {
    const auto at = cellAt(event->position().toPoint());
    if (!practising || !at || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Called before and after the change, as updateCursor() marks the cell that cursor names at
    // that moment; without the first call the old ring would stay on the screen.
    updateCursor();
    cursor = maze::displayIndex(at->first, at->second);
    updateCursor();
    emit cellPicked(cursor);
}

// Practice keys come first and leave the cursor where it is; then the cursor's keys. Anything else
// goes to the base class, which lets the parent have it.
void LessonField::keyPressEvent(QKeyEvent* event) {
    if (const auto practice = practiceKey(event)) {
        if (*practice == PickKey)
            emit cellPicked(cursor);
        else
            emit digitTyped(cursor, *practice == BackKey ? -1 : *practice);
        return;
    }
    const std::optional<int> next = cursorMoved(event);
    if (!next) {
        QWidget::keyPressEvent(event);
        return;
    }
    updateCursor();
    cursor = *next;
    updateCursor();
    tellCellFocused(this, cursor);
}

void LessonField::updateCursor() {
    update(cellSlot(maze::rowOfDisplayIndex(cursor), maze::colOfDisplayIndex(cursor)));
}

void LessonField::focusInEvent(QFocusEvent* event) {
    updateCursor();
    QWidget::focusInEvent(event);
    // After Qt's own focus event of the table, as the window's field does.
    QTimer::singleShot(0, this, [this] {
        // Asked again because the focus may have moved on before the timer runs.
        if (hasFocus())
            tellCellFocused(this, cursor);
    });
}

void LessonField::focusOutEvent(QFocusEvent* event) {
    updateCursor();
    QWidget::focusOutEvent(event);
}

// In the widget's coordinates; row and column are the maze's, not checked against its size.
QRect LessonField::cellSlot(int row, int column) const {
    const int cell = cellSize();
    return {origin() + QPoint(column * cell, row * cell), QSize(cell, cell)};
}

QRect LessonField::slotsRect() const {
    return cellSlot(0, 0).united(cellSlot(shape().height - 1, shape().width - 1));
}

std::optional<std::pair<int, int>> LessonField::cellAt(QPoint at) const {
    // At least 1, as the divisions below would fail on a widget too small for its cells.
    const int cell = std::max(cellSize(), 1);
    const QPoint from = at - origin();
    // Negative offsets have to be caught before dividing: -3 / 12 is 0 in C++, which would count a
    // point left of the board as column 0.
    if (from.x() < 0 || from.y() < 0 || from.x() >= cell * shape().width ||
        from.y() >= cell * shape().height)
        return std::nullopt;
    return std::pair{from.y() / cell, from.x() / cell};
}

QString LessonField::cellName(int row, int column) const {
    if (!board_)
        return {};
    return QString::fromStdString(maze::lessonCellName(*board_, maze::displayIndex(row, column)));
}

void LessonField::announce(const QString& text) {
    if (text == spoken)
        return;
    // Stored before the change is told, so that a reader asking back at once gets the new text.
    spoken = text;
    tellDescriptionChanged(this);
}

void LessonField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit cellSizeChanged(cellSize());
}

int LessonField::cellSize() const {
    return cellOf(rect(), shape());
}

// Centres the board: a widget of 620 × 600 with 50 × 50 cells of 12 pixels has a side of 600 and
// starts at (10, 0).
QPoint LessonField::origin() const {
    const QSize side = sideOf(cellSize(), shape());
    return {(width() - side.width()) / 2, (height() - side.height()) / 2};
}

// A step changes few cells: those are painted into the picture kept of the field, and only
// they are painted on the screen again.
void LessonField::show(const maze::Lesson& lesson, int step) {
    show(lesson.board(step), lesson.highest());
}

// Takes the next board, repainting all of it or only what changed. The old board is needed for the
// comparison, so it is replaced only after `fresh` is known.
void LessonField::show(maze::LessonBoard next, int highest) {
    const bool reshaped = board_ && board_->size != next.size;
    // Measured with the next board's size, since cellSize() still answers for the old one.
    const QSize side = sideOf(cellOf(rect(), next.size), next.size);
    // cache_ can be reused only if each unchanged cell would look the same: same maze size, same
    // highest wave, which the colours depend on, and same pixel size, which differs after a resize
    // or before the first painting.
    const bool fresh = !board_ || reshaped || highest_ != highest || cache_.size() != side;
    highest_ = highest;
    if (fresh) {
        board_ = std::move(next);
        // Emptied so that paintEvent() sees a wrong size and paints anew; with only `highest`
        // changed the old picture would still fit and stay.
        cache_ = QImage();
        if (reshaped) {
            // The cursor is brought inside before the new shape is told, so that whoever asks in
            // return finds it on an existing cell.
            cursor = field_cursor::keptInside(cursor, board_->size);
            tellTableReshaped(this);
            emit cellSizeChanged(cellSize());
        }
        update();
        return;
    }
    const maze::LessonBoard before = std::move(*board_);
    board_ = std::move(next);
    const int cell = cellSize();
    QPainter painter(&cache_);
    // cache_ holds the board alone, from (0, 0); repaint() adds origin() to get the region on the
    // screen.
    BoardPainter cells(painter, QPoint(0, 0), cell, *board_, highest_);
    QRegion changed;
    const auto repaint = [&](int k) {
        if (k < 0)
            return;
        cells.cellAt(k);
        changed += cells.square(k).translated(origin());
    };
    for (int k = 0; k < maze::CellCount; ++k)
        if (differs(before, *board_, k))
            repaint(k);
    // Outlines come and go without the cell itself having to change. Repainting the old cells
    // wipes theirs, and repainting the new ones adds them to the region before outlines() draws
    // there. A cell painted twice does no harm.
    repaint(before.at);
    repaint(before.tested);
    repaint(board_->at);
    repaint(board_->tested);
    cells.outlines();
    // Finishes the work on cache_ before the calls below, which may lead to it being read.
    painter.end();
    update(changed);
    tellCellsRenamed(this, shape().height, shape().width);
}

void LessonField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QSize side = sideOf(cellSize(), shape());
    if (!board_) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    if (cache_.size() != side) {
        cache_ = QImage(side, QImage::Format_RGB32);
        QPainter picture(&cache_);
        // Set before paint(), because BoardPainter copies the painter's font when it is made.
        picture.setFont(font());
        paint(picture, cache_.rect(), *board_, highest_);
        painter.fillRect(rect(), palette().window());
    }
    const QRect target(origin(), side);
    const QRect area = event->rect().intersected(target);
    // Copies just the exposed part; subtracting the board's corner turns widget coordinates into
    // those of cache_.
    painter.drawImage(area, cache_, area.translated(-target.topLeft()));
    // The margins beside the square.
    const QRegion margins = QRegion(event->rect()) - QRegion(target);
    for (const QRect& r : margins)
        painter.fillRect(r, palette().window());
    // The cursor over the board, black outside and white within: one of them shows on every fill.
    if (hasFocus())
        field_cursor::paint(
            painter, cellSlot(maze::rowOfDisplayIndex(cursor), maze::colOfDisplayIndex(cursor)),
            Qt::black, Qt::white);
}

// Uses only its arguments, no widget, so that it serves other painters as well. At least 1 pixel a
// cell, even if the board then reaches beyond the area.
void LessonField::paint(QPainter& painter, const QRect& area, const maze::LessonBoard& board,
                        int highest) {
    const int cell = std::max(cellOf(area, board.size), 1);
    const QSize side = sideOf(cell, board.size);
    const QPoint origin = area.topLeft() + QPoint((area.width() - side.width()) / 2,
                                                  (area.height() - side.height()) / 2);
    BoardPainter cells(painter, origin, cell, board, highest);
    for (int row = 0; row < board.size.height; ++row)
        for (int column = 0; column < board.size.width; ++column)
            cells.cellAt(maze::displayIndex(row, column));
    cells.outlines();
}
