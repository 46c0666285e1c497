/*
 * Builds, for a screen reader, a table interface over a field widget that paints its own cells.
 * When Qt asks for the widget's interface, the factory matches the class name and returns a table,
 * which makes a cell interface the first time one is wanted and finds it again through an id.
 * Tables and cells hold no text or geometry; each query goes back to the widget, so a repaint
 * needs no update here. The free functions at the end carry news the other way, as events on the
 * widget. Table, cells and events share one numbering, row * columns + column.
 */
#include "LabFieldAccessible.h"

#include "LabField.h"
#include "lesson_field.h"

#include <maze/cell_kinds.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <mutex>
#include <vector>

namespace {

// One cell of the table. It has no object of its own; it reads its field each time it is asked,
// so it always says what the picture shows. Field is the window's LabField or the lesson's
// LessonField: both name their cells and place them.
template <typename Field>
class FieldCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    FieldCellAccessible(Field* field, int row, int column)
        : field(field), row(row), column(column) {}

    // A screen reader may hold a cell longer than the widget lives. The QPointer turns null when
    // the widget is destroyed, and from then on the cell reports itself invalid.
    bool isValid() const override { return field != nullptr; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Qt keeps one interface per object, so this lookup gives the same table each time.
    // FieldTable::indexOfChild compares pointers and depends on that.
    QAccessibleInterface* parent() const override {
        return field ? QAccessible::queryAccessibleInterface(field) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return field->cellName(row, column);
        case QAccessible::Description:
            // Rows and columns count from 0 in the code and from 1 in speech: row 0, column 4 is
            // read as "Zeile 1, Spalte 5".
            return QStringLiteral("Zeile %1, Spalte %2").arg(row + 1).arg(column + 1);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!field)
            return {};
        const QRect slot = field->cellSlot(row, column);
        // The slot is in the widget's coordinates, while accessibility rectangles are in screen
        // coordinates.
        return {field->mapToGlobal(slot.topLeft()), slot.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (field && !field->isVisible())
            state.invisible = true;
        // A field with a cursor: its cells take the focus, the cursor's has it.
        if constexpr (requires(Field * f) { f->cursorCell(); }) {
            // The test is made at compile time, so a field type without cursorCell() still
            // compiles and its cells report neither focusable nor selectable.
            state.focusable = true;
            state.selectable = true;
            // The cursor is one number, counted row by row: with 50 columns, row 2, column 3 is 2
            // * 50 + 3 = 103.
            if (field && field->cursorCell() == row * field->columnCount() + column) {
                state.selected = true;
                // The cursor's cell stays selected when the keyboard is elsewhere, but counts as
                // focused only while the widget has the focus.
                state.focused = field->hasFocus();
            }
        }
        return state;
    }
    // The result is a bare void*, so the cast to the second base class has to happen here;
    // returning plain this would hand out the wrong address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        if constexpr (requires(Field * f) { f->cursorCell(); })
            return field && field->cursorCell() == row * field->columnCount() + column;
        return false;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<Field> field;
    int row;
    int column;
};

// The field as a table: rows and columns of the maze, nothing selectable. Cells are made when
// first asked for and kept, registered with Qt, so that a screen reader's handle on a cell stays
// valid; they go with the table.
template <typename Field>
class FieldTable : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    // One id per cell, in row order, all 0 at first; 0 means that the cell has not been made yet.
    FieldTable(Field* field, const QString& name)
        : QAccessibleWidget(field, QAccessible::Table, name),
          cellIds(static_cast<std::size_t>(field->rowCount() * field->columnCount()), 0) {}

    // Registering a cell handed it to Qt's registry, so it is deleted through its id and not with
    // delete. Cells nobody asked for still have id 0 and are skipped.
    ~FieldTable() override {
        for (QAccessible::Id id : cellIds)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    Field* field() const { return static_cast<Field*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        // Other interfaces, such as the widget's actions, still come from the base class.
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return field()->announcement();
        return QAccessibleWidget::text(t);
    }

    // The table's place is the cells' squares; the widget itself reaches as far as labels do.
    QRect rect() const override {
        const QRect squares = field()->slotsRect();
        return {field()->mapToGlobal(squares.topLeft()), squares.size()};
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Undoes the row by row numbering: with 50 columns, index 103 gives row 103 / 50 = 2 and
        // column 103 % 50 = 3.
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Interfaces from another table or widget are turned away before their row and column are
        // read.
        if (!child || child->parent() != this)
            return -1;
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates and the field looks it up in its own; where it
        // finds no cell, the answer is null.
        const auto cell = field()->cellAt(field()->mapFromGlobal(QPoint(x, y)));
        return cell ? cellAt(cell->first, cell->second) : nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        // A reference, so that the id assigned below lands in the vector. The range check above
        // must come first, since a column that is too large would otherwise name a cell of the
        // next row.
        QAccessible::Id& id = cellIds[static_cast<std::size_t>(row * columnCount() + column)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new FieldCellAccessible<Field>(field(), row, column));
        return QAccessible::accessibleInterface(id);
    }
    int rowCount() const override { return field()->rowCount(); }
    int columnCount() const override { return field()->columnCount(); }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The cursor's cell is the one selected, where the field has a cursor.
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        if constexpr (requires(Field * f) { f->cursorCell(); }) {
            const int k = field()->cursorCell();
            return {cellAt(k / columnCount(), k % columnCount())};
        }
        return {};
    }
    QString columnDescription(int column) const override {
        return QStringLiteral("Spalte %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QStringLiteral("Zeile %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The rows and columns never change; cells read their labels anew, so nothing is kept.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    mutable std::vector<QAccessible::Id> cellIds;
};

// Returning null tells Qt that this factory does not serve the class, so it goes on looking
// elsewhere. The static_casts rest on the class name having matched.
QAccessibleInterface* labFieldFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("LabField"))
        return new FieldTable<LabField>(static_cast<LabField*>(object),
                                        QStringLiteral("Labyrinth"));
    if (className == QLatin1String("LessonField"))
        return new FieldTable<LessonField>(static_cast<LessonField*>(object),
                                           QStringLiteral("Feld der Lektion"));
    return nullptr;
}

} // namespace

void tellDescriptionChanged(QWidget* field) {
    if (!QAccessible::isActive())
        return;
    // The event can live on the stack because updateAccessibility is done with it when it returns.
    QAccessibleEvent event(field, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void tellCellsRenamed(QWidget* field, int rows, int columns) {
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent changed(field, QAccessibleTableModelChangeEvent::DataChanged);
    changed.setFirstRow(0);
    changed.setFirstColumn(0);
    // First and last are both included: 50 rows are reported as 0 to 49.
    changed.setLastRow(rows - 1);
    changed.setLastColumn(columns - 1);
    QAccessible::updateAccessibility(&changed);
}

void tellCellFocused(QWidget* field, int k) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(field, QAccessible::Focus);
    // The event names the widget plus a child index, which Qt resolves through FieldTable::child,
    // so k must follow the same row by row numbering.
    focus.setChild(k);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(field, QAccessible::Selection);
    selection.setChild(k);
    QAccessible::updateAccessibility(&selection);
}

// Call it before a field's interface is first asked for: Qt keeps the interface it finds then, and
// a table would come too late. Further calls do nothing.
void installLabFieldAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(labFieldFactory); });
}
