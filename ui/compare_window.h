#pragma once

// "Vergleichen…": the maze shown, marked, searched by Lee's relatives side by side, one to four
// fields, each with its algorithm to choose, its counters, its step's sentence and its rules with
// the line at work lit, stepped together by one player (first, back, play or pause, forward,
// last, speed; the keys Home, Left, Space, Right, End, Escape closes), and a table of the
// figures of all seven on this maze. Each field takes the focus by Tab, and its cell cursor
// reads it to screen readers.
//
// With one field it is the lesson's page for a relative ("Verwandte Verfahren" in the lesson):
// that algorithm's rules stepped on the lesson's maze.

#include "search_field.h"

#include <maze/player.h>
#include <maze/relatives.h>

#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class CompareWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr int MostSides = 4;

    // `marked`: the maze with S and F (a solve on it is ignored), `weights` its floor's costs;
    // `title`: its steps; `shown`: the fields' algorithms, one to four (none: Lee and A*).
    CompareWindow(const maze::LabState& marked, const maze::CellWeights& weights,
                  const QString& title,
                  std::vector<maze::Algorithm> shown = {maze::Algorithm::Lee,
                                                        maze::Algorithm::AStar},
                  QWidget* parent = nullptr);

    int sides() const { return static_cast<int>(sides_.size()); }
    // "Feld hinzufügen" (the first algorithm no field shows yet) and "Feld entfernen" (the
    // last field); false where there are four fields already, or one.
    bool addSide();
    bool removeSide();
    // The algorithm side `side` shows.
    void setAlgorithm(int side, maze::Algorithm algorithm);
    maze::Algorithm algorithm(int side) const;
    const maze::Player& player() const { return player_; }
    void press(maze::Player::Key key);
    const SearchField* field(int side) const { return at(side).field; }
    QString countersText(int side) const;
    // The step's sentence of side `side` and its rules with the line at work selected.
    QString sentenceText(int side) const;
    QListWidget* rules(int side) const { return at(side).rules; }
    QTableWidget* table() const { return table_; }
    QComboBox* choice(int side) const { return at(side).choice; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }

  private:
    struct Side {
        maze::Algorithm shown;
        QWidget* box;
        QComboBox* choice;
        SearchField* field;
        QLabel* counters;
        QLabel* sentence;
        QListWidget* rules;
    };
    const Side& at(int side) const { return sides_[static_cast<std::size_t>(side)]; }
    const maze::SearchResult& result(int side) const {
        return all_[static_cast<std::size_t>(at(side).shown)];
    }
    void makeSide(maze::Algorithm shown);
    void restart();
    void showStep();
    void tick();

    maze::LabState marked_;
    maze::CellWeights weights_;
    std::vector<maze::SearchResult> all_; // every algorithm, in maze::Algorithms' order
    std::vector<Side> sides_;
    QHBoxLayout* fields_ = nullptr;
    maze::Player player_;
    QTimer clock_;
    std::array<QPushButton*, 5> controls_{};
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QLabel* position_ = nullptr;
    QTableWidget* table_ = nullptr;
};
