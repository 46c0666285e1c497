#pragma once

// One field of "Vergleichen…": the maze as one of Lee's relatives searches it, at a step of the
// shared player: the cells it has labelled, those of its latest step darker, its path once its
// steps are done, the walls and marks, and floor that costs more in sand. Its accessible name is
// the algorithm, its description the counters; for screen readers it is a table of the maze's
// cells, each named by what it shows, read cell by cell with the cursor once Tab reaches it.

#include "accessible_field.h"

#include <maze/cell_weights.h>
#include <maze/relatives.h>

#include <QWidget>

class SearchField : public QWidget, public AccessibleField {
    Q_OBJECT

  public:
    explicit SearchField(QWidget* parent = nullptr);

    // The maze (S and F placed), its floor's costs and the search shown at `step`.
    void show(const maze::MazeGrid& grid, const maze::CellWeights& weights,
              const maze::SearchResult& search, int step);
    int step() const { return step_; }
    const maze::SearchResult& search() const { return search_; }
    QSize sizeHint() const override { return {420, 420}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    // What cell k shows now, for tests and screen readers: "Wand", "besucht", "Weg", "leer,
    // Kosten 4", …
    QString cellWords(int k) const;

    // The accessible table's view of the field.
    QString tableName() const override;
    int rowCount() const override { return grid_.height(); }
    int columnCount() const override { return grid_.width(); }
    QRect cellSlot(int row, int column) const override;
    QRect slotsRect() const override;
    std::optional<std::pair<int, int>> cellAt(QPoint at) const override;
    QString cellName(int row, int column) const override {
        return cellWords(maze::displayIndex(row, column));
    }
    int cursorCell() const override { return cursor_; }
    const QString& announcement() const override { return said_; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int pitch() const;
    std::optional<int> cursorMoved(const QKeyEvent* event) const;

    maze::MazeGrid grid_;
    maze::CellWeights weights_ = maze::evenWeights();
    maze::SearchResult search_;
    int step_ = 0;
    std::vector<maze::SearchShows> shown_;
    int cursor_ = 0;
    QString said_;
};
