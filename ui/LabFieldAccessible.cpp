#include "LabFieldAccessible.h"

#include "accessible_field.h"

#include <maze/cell_kinds.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <mutex>
#include <vector>

namespace {

// One cell of the table. It has no object of its own; it reads its field each time it is asked,
// so it always says what the picture shows.
class FieldCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    FieldCellAccessible(QWidget* widget, int row, int column)
        : widget(widget), row(row), column(column) {}

    bool isValid() const override { return widget != nullptr; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return field() ? field()->cellName(row, column) : QString();
        case QAccessible::Description:
            return QStringLiteral("Zeile %1, Spalte %2").arg(row + 1).arg(column + 1);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!field())
            return {};
        const QRect slot = field()->cellSlot(row, column);
        return {widget->mapToGlobal(slot.topLeft()), slot.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (widget && !widget->isVisible())
            state.invisible = true;
        // The field's cells take the focus, the cursor's has it.
        state.focusable = true;
        state.selectable = true;
        if (isSelected()) {
            state.selected = true;
            state.focused = widget->hasFocus();
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return field() && field()->cursorCell() == maze::displayIndex(row, column);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    // None once the widget is being destroyed and is no field any more.
    const AccessibleField* field() const {
        return dynamic_cast<const AccessibleField*>(widget.data());
    }

    QPointer<QWidget> widget;
    int row;
    int column;
};

// The field as a table: rows and columns of the maze, nothing selectable. Cells are made when
// first asked for and kept, registered with Qt, so that a screen reader's handle on a cell stays
// valid; they go with the table.
class FieldTable : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    FieldTable(QWidget* widget, const AccessibleField* field)
        : QAccessibleWidget(widget, QAccessible::Table, field->tableName()),
          cellIds(static_cast<std::size_t>(maze::CellCount), 0) {}

    // Registering a cell handed it to Qt's registry, so it is deleted through its id and not with
    // delete. Cells nobody asked for still have id 0 and are skipped.
    ~FieldTable() override {
        for (QAccessible::Id id : cellIds)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    // None once the widget is being destroyed and is no field any more.
    const AccessibleField* field() const { return dynamic_cast<const AccessibleField*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        // Other interfaces, such as the widget's actions, still come from the base class.
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return field() ? field()->announcement() : QString();
        return QAccessibleWidget::text(t);
    }

    // The table's place is the cells' squares; the widget itself reaches as far as labels do.
    QRect rect() const override {
        if (!field())
            return {};
        const QRect squares = field()->slotsRect();
        return {widget()->mapToGlobal(squares.topLeft()), squares.size()};
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->parent() != this)
            return -1;
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!field())
            return nullptr;
        const auto cell = field()->cellAt(widget()->mapFromGlobal(QPoint(x, y)));
        return cell ? cellAt(cell->first, cell->second) : nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        // Kept by their place, which a cell keeps when the maze takes another size.
        QAccessible::Id& id = cellIds[static_cast<std::size_t>(maze::displayIndex(row, column))];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new FieldCellAccessible(widget(), row, column));
        return QAccessible::accessibleInterface(id);
    }
    int rowCount() const override { return field() ? field()->rowCount() : 0; }
    int columnCount() const override { return field() ? field()->columnCount() : 0; }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The cursor's cell is the one selected, where the field has a cursor.
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (!field())
            return {};
        const int k = field()->cursorCell();
        return {cellAt(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k))};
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
    // Cells read their labels anew and are kept by their place, so nothing is to be done.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    mutable std::vector<QAccessible::Id> cellIds;
};

// Every widget that is a field (AccessibleField) gets its table, whatever its class.
QAccessibleInterface* labFieldFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const auto* field = dynamic_cast<const AccessibleField*>(object);
    return field ? new FieldTable(static_cast<QWidget*>(object), field) : nullptr;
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

void tellTableReshaped(QWidget* field) {
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent reset(field, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

void tellCellFocused(QWidget* field, int cell) {
    if (!QAccessible::isActive())
        return;
    // The table counts its own rows and columns, the field the storage's.
    const auto* shown = dynamic_cast<const AccessibleField*>(field);
    const int k = maze::rowOfDisplayIndex(cell) * (shown ? shown->columnCount() : maze::GridSize) +
                  maze::colOfDisplayIndex(cell);
    QAccessibleEvent focus(field, QAccessible::Focus);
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
