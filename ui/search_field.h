#pragma once

// One field of "Vergleichen…": the maze as one of Lee's relatives searches it, at a step of the
// shared player: the cells it has labelled, those of its latest step darker, its path once its
// steps are done, the walls and marks. Its accessible name is the algorithm, its description
// the counters.

#include <maze/relatives.h>

#include <QWidget>

class SearchField : public QWidget {
    Q_OBJECT

  public:
    explicit SearchField(QWidget* parent = nullptr);

    // The maze (S and F placed) and the search shown at `step`.
    void show(const maze::MazeGrid& grid, const maze::SearchResult& search, int step);
    int step() const { return step_; }
    const maze::SearchResult& search() const { return search_; }
    QSize sizeHint() const override { return {420, 420}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    // What cell k shows now, for tests and screen readers: "Wand", "besucht", "Weg", …
    QString cellWords(int k) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    maze::MazeGrid grid_;
    maze::SearchResult search_;
    int step_ = 0;
    std::vector<maze::SearchShows> shown_;
};
