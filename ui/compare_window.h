#pragma once

// "Vergleichen…": the maze shown, marked, searched by two of Lee's relatives side by side, each
// field with its algorithm to choose and its counters, stepped together by one player (first,
// back, play or pause, forward, last, speed; the keys Home, Left, Space, Right, End, Escape
// closes), and a table of the figures of all seven on this maze.

#include "search_field.h"

#include <maze/player.h>
#include <maze/relatives.h>

#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class CompareWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Sides = 2;

    // `marked`: the maze with S and F (a solve on it is ignored); `title`: its steps.
    CompareWindow(const maze::LabState& marked, const QString& title, QWidget* parent = nullptr);

    // The algorithm side `side` shows, by its place in maze::Algorithms.
    void setAlgorithm(int side, maze::Algorithm algorithm);
    maze::Algorithm algorithm(int side) const;
    const maze::Player& player() const { return player_; }
    void press(maze::Player::Key key);
    const SearchField* field(int side) const { return fields_[static_cast<std::size_t>(side)]; }
    QString countersText(int side) const;
    // The step's sentence of side `side` and its rules with the line at work selected.
    QString sentenceText(int side) const;
    QListWidget* rules(int side) const { return rules_[static_cast<std::size_t>(side)]; }
    QTableWidget* table() const { return table_; }
    QComboBox* choice(int side) const { return choices_[static_cast<std::size_t>(side)]; }

  private:
    void restart();
    void showStep();
    void tick();

    maze::LabState marked_;
    std::vector<maze::SearchResult> all_; // every algorithm, in maze::Algorithms' order
    std::array<maze::Algorithm, Sides> shown_{maze::Algorithm::Lee, maze::Algorithm::AStar};
    maze::Player player_;
    QTimer clock_;
    std::array<SearchField*, Sides> fields_{};
    std::array<QComboBox*, Sides> choices_{};
    std::array<QLabel*, Sides> counters_{};
    std::array<QLabel*, Sides> sentences_{};
    std::array<QListWidget*, Sides> rules_{};
    std::array<QPushButton*, 5> controls_{};
    QLabel* position_ = nullptr;
    QTableWidget* table_ = nullptr;
};
