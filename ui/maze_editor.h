#pragma once

// Edit mode of the main window ("Bearbeiten"): a click or a drag on a cell inside the ring
// toggles wall and floor (a drag paints the kind its first cell was given, on every cell it
// passes, however fast, or as a line or a rectangle; with a brush one or three cells wide), S
// and F are carried to a floor cell, and at the field's cursor Space toggles the cell, S and F
// put the marks and the digits 1 to 9 give a floor cell its cost (maze/cell_weights.h); Ctrl+Z
// undoes, Ctrl+Shift+Z and Ctrl+Y redo. Every edit is a step of the window's session; the
// window is told of each (`edited`) and shows it. The window makes one when first asked.

#include <maze/session.h>
#include <maze/stroke.h>

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class LabField;
class QKeyEvent;
class QMouseEvent;
class QShortcut;
class QWidget;

namespace maze {
enum class EditSaid : std::uint8_t;
}
// What is said of an edit, in the page's words too (maze/edit_words.h).
QString said(maze::EditSaid what);

class MazeEditor : public QObject {
    Q_OBJECT

  public:
    using Cell = std::pair<int, int>;
    struct Window {
        maze::Session& session;
        QWidget* widget;                  // its pointer's shape and its shortcuts
        std::function<LabField*()> field; // the field, once the window has made it
        // After an edit: what to say (empty: the edited cell's place and kind).
        std::function<void(const QString& said, std::optional<Cell> cell)> edited;
        std::function<void()> endViews; // before a new field: the views close
    };
    explicit MazeEditor(Window window);

    bool on() const { return on_; }
    void setOn(bool on);

    // What a drag draws (maze/stroke.h): the cells it passes, or a line or a rectangle from
    // where it began, shown as it goes and one undo step; with a brush one or three cells wide.
    maze::DrawingTool tool() const { return tool_; }
    void setTool(maze::DrawingTool tool) { tool_ = tool; }
    int brush() const { return brush_; }
    void setBrush(int brush) { brush_ = brush; }

    // Each does nothing where the session refuses it.
    void toggleCell(int row, int col);
    void putMark(maze::CellCode mark, int row, int col);
    // What entering a floor cell costs, 1 to 9 (the digit keys at the cursor).
    void setCost(int row, int col, int cost);
    void newField(maze::StepKind kind);
    void undo();
    void redo();

    // Space, S and F at the field's cursor while editing; whether the key was taken.
    bool key(const QKeyEvent* key);
    // The pointer's strokes while editing (window coordinates); whether the event was taken.
    bool press(const QMouseEvent* event);
    bool move(const QMouseEvent* event);
    bool release(const QMouseEvent* event);

  private:
    std::optional<Cell> editableCellAt(QPoint at) const;
    void restCursor() const;

    Window window_;
    bool on_ = false;
    // A stroke of the pointer: cell::Wall or cell::Empty painted, or cell::Start/Finish carried.
    std::optional<maze::CellCode> stroke_;
    Cell strokeAt_;           // the last cell a painting stroke was seen on
    Cell anchor_;             // where it began
    bool shapeShown_ = false; // a line or rectangle is painted, as an undo point of its own
    maze::DrawingTool tool_ = maze::DrawingTool::Freehand;
    int brush_ = maze::NarrowBrush;
    std::vector<QShortcut*> keys_; // undo and redo, on while editing
};
