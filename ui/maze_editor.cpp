/*
 * Turns mouse and key input into edits of the maze held by the window's session, and tells the
 * window what to show after them. A pointer stroke runs from press through move to release and
 * shares its state through stroke_, which is empty between strokes; a painting stroke changes
 * cells as it goes, while a carried mark changes nothing until release. Keys act at once on the
 * cell under the field's cursor. Edits that the session refuses are not passed to the window's
 * edited callback.
 */
#include "maze_editor.h"

#include "LabField.h"

#include <maze/edit_words.h>
#include <maze/stroke.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>

#include <utility>

QString said(maze::EditSaid what) {
    const std::string_view words = maze::editWords(what);
    // The view carries its own length and need not end in a zero byte, so the size is passed
    // along.
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

// The shortcuts are children of the window's widget, which owns them; keys_ just points to them
// for setOn. They start disabled, so undo and redo keys do nothing until editing is turned on.
MazeEditor::MazeEditor(Window window) : window_(std::move(window)) {
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::Undo), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
          QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        auto* shortcut = new QShortcut(keys, window_.widget);
        shortcut->setEnabled(false);
        const bool undoing = keys == QKeySequence(QKeySequence::Undo);
        // The flag is captured by value because the loop variables are gone by the time a key is
        // pressed.
        connect(shortcut, &QShortcut::activated, this, [this, undoing] {
            if (undoing)
                undo();
            else
                redo();
        });
        keys_.push_back(shortcut);
    }
}

// While editing the window shows a cross, as drawing programs do (its buttons keep the arrow).
void MazeEditor::restCursor() const {
    if (on_)
        window_.widget->setCursor(Qt::CrossCursor);
    else
        window_.widget->unsetCursor();
}

// Dropping the stroke matters when the mode changes in mid-drag: move and release test stroke_ and
// not on_, so a leftover stroke would go on painting after editing ended.
void MazeEditor::setOn(bool on) {
    on_ = on;
    stroke_.reset();
    restCursor();
    for (QShortcut* keys : keys_)
        keys->setEnabled(on);
}

// Empty while there is no field, when the point hits no cell, and for cells that are not interior,
// so callers can use the result as a valid grid position.
std::optional<MazeEditor::Cell> MazeEditor::editableCellAt(QPoint at) const {
    const LabField* field = window_.field();
    if (!field)
        return std::nullopt;
    const auto cell = field->cellAt(field->mapFrom(window_.widget, at));
    if (!cell || !maze::isInterior(window_.session.state().LabGrid, cell->first, cell->second))
        return std::nullopt;
    return cell;
}

void MazeEditor::toggleCell(int row, int col) {
    const auto kind = maze::toggledCell(window_.session.state().LabGrid.at(row, col));
    if (kind && window_.session.setCell(row, col, *kind))
        window_.edited({}, Cell{row, col});
}

void MazeEditor::setCost(int row, int col, int cost) {
    if (window_.session.setCost(row, col, cost))
        window_.edited({}, Cell{row, col});
}

// Any code other than Start is put as the finish, so callers must pass one of the two marks.
void MazeEditor::putMark(maze::CellCode mark, int row, int col) {
    const bool put = mark == maze::cell::Start ? window_.session.putStart(row, col)
                                               : window_.session.putFinish(row, col);
    if (put)
        window_.edited({}, Cell{row, col});
}

// The views are closed before the session changes, so none is open over a maze that has been
// replaced. Any kind but WallField gives the empty field.
void MazeEditor::newField(maze::StepKind kind) {
    window_.endViews();
    if (kind == maze::StepKind::WallField)
        window_.session.wallField();
    else
        window_.session.emptyField();
    window_.edited(said(kind == maze::StepKind::WallField ? maze::EditSaid::WallField
                                                          : maze::EditSaid::EmptyField),
                   std::nullopt);
}

void MazeEditor::undo() {
    if (window_.session.undo())
        window_.edited(said(maze::EditSaid::Undone), std::nullopt);
}

void MazeEditor::redo() {
    if (window_.session.redo())
        window_.edited(said(maze::EditSaid::Redone), std::nullopt);
}

bool MazeEditor::key(const QKeyEvent* key) {
    const LabField* field = window_.field();
    // Keypad digits carry a modifier of their own in Qt, so they are refused here along with
    // Shift, Ctrl and Alt combinations.
    if (!on_ || !field || key->modifiers() != Qt::NoModifier)
        return false;
    const int k = field->cursorCell();
    const int row = maze::rowOfDisplayIndex(k);
    const int col = maze::colOfDisplayIndex(k);
    switch (key->key()) {
    case Qt::Key_Space:
        // A held Space would flip the cell back and forth; its repeats are swallowed but still
        // count as taken.
        if (!key->isAutoRepeat())
            toggleCell(row, col);
        return true;
    case Qt::Key_S:
        putMark(maze::cell::Start, row, col);
        return true;
    case Qt::Key_F:
        putMark(maze::cell::Finish, row, col);
        return true;
    default:
        // 1 to 9: what entering the cursor's floor cell costs (1, as every cell at first, takes
        // a cost back).
        if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) {
            // Qt numbers the digit keys in sequence, so Key_7 minus Key_0 gives a cost of 7.
            setCost(row, col, key->key() - Qt::Key_0);
            return true;
        }
        return false;
    }
}

bool MazeEditor::press(const QMouseEvent* event) {
    const auto cell = on_ && event->button() == Qt::LeftButton
                          ? editableCellAt(event->position().toPoint())
                          : std::nullopt;
    if (!cell)
        return false;
    const auto [row, col] = *cell;
    const maze::CellCode here = window_.session.state().LabGrid.at(row, col);
    // Pressing on a mark only picks it up. The grid keeps it where it is, so a drag that ends
    // nowhere useful loses nothing.
    if (here == maze::cell::Start || here == maze::cell::Finish) {
        stroke_ = here;
        window_.widget->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    const auto kind = maze::toggledCell(here);
    stroke_ = *kind;
    strokeAt_ = *cell;
    anchor_ = *cell;
    // Both corners are the pressed cell, so a plain click paints one brush width. NewPoint gives
    // the press an undo step of its own.
    const int changed =
        maze::paintCells(window_.session, *kind, maze::shapeCells(tool_, *cell, *cell, brush_),
                         maze::Undo::NewPoint);
    // Stays false when nothing was painted; otherwise the next move would undo an earlier,
    // unrelated edit.
    shapeShown_ = changed > 0;
    if (changed > 0)
        window_.edited({}, cell);
    return true;
}

// The window system reports a fast drag every few cells and merges moves when the window is
// busy: the cells between the last one seen and this one are painted too, shown at once.
bool MazeEditor::move(const QMouseEvent* event) {
    if (!stroke_ || *stroke_ == maze::cell::Start || *stroke_ == maze::cell::Finish)
        return false;
    const auto cell = editableCellAt(event->position().toPoint());
    // Outside the editable cells the stroke stays alive and strokeAt_ keeps its value, so painting
    // resumes from the last cell seen. Staying within one cell needs no work.
    if (!cell || *cell == strokeAt_)
        return true;
    if (tool_ == maze::DrawingTool::Freehand) {
        const int changed = maze::paintStroke(window_.session, *stroke_, strokeAt_, *cell, brush_);
        strokeAt_ = *cell;
        if (changed > 0)
            window_.edited({}, cell);
        return true;
    }
    // A line or a rectangle follows the pointer: the one shown so far is taken back, and the
    // shape to here painted as one undo step.
    strokeAt_ = *cell;
    // With the anchor at (2,2), moving from (4,4) to (3,5) first undoes the shape ending at (4,4),
    // then paints the one ending at (3,5).
    if (shapeShown_)
        window_.session.undo();
    shapeShown_ =
        maze::paintCells(window_.session, *stroke_, maze::shapeCells(tool_, anchor_, *cell, brush_),
                         maze::Undo::NewPoint) > 0;
    // Told even if nothing new was painted, since taking the previous shape back may itself have
    // changed the maze.
    window_.edited({}, cell);
    return true;
}

// A mark carried is put where the pointer lets it go, if that is floor.
bool MazeEditor::release(const QMouseEvent* event) {
    if (!stroke_ || event->button() != Qt::LeftButton)
        return false;
    // Copied first, because the reset empties stroke_ before the mark is put.
    const maze::CellCode carried = *stroke_;
    stroke_.reset();
    restCursor();
    if (carried != maze::cell::Start && carried != maze::cell::Finish)
        return true;
    if (const auto cell = editableCellAt(event->position().toPoint()))
        putMark(carried, cell->first, cell->second);
    return true;
}
