#pragma once

#include <maze/grid.h>

#include <QHash>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class TLabyrinth;
}

// The main window: three buttons and the maze as 2500 one-character labels.
class TLabyrinth : public QWidget {
    Q_OBJECT

  public:
    // Where generation and placement take their seeds: the tick counter, or a test's choice.
    using SeedSource = std::function<std::uint32_t()>;

    explicit TLabyrinth(SeedSource seeds = {}, QWidget* parent = nullptr);
    ~TLabyrinth() override;

    // The maze the window shows; it belongs to this unit and lives as long as the program.
    static const maze::LabState& labState();

    QLabel* labCell(int k) const { return LabCells[static_cast<std::size_t>(k)]; }
    QPushButton* createLabButton() const;
    QPushButton* workLabButton() const;
    QPushButton* createStarFinButton() const;

  public slots:
    void cmd_CreateLabClick();
    void cmd_CreateStarFinClick();
    void cmd_WorkLabClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void ShowAllCells();
    void ShowPathCells();
    void showCellText(int k, const QString& text);

    std::unique_ptr<Ui::TLabyrinth> ui;
    SeedSource seeds;
    bool formShown = false;
    std::array<QLabel*, maze::CellCount> LabCells{};
    QHash<QString, QSize> labelSizes; // every label has the window's font: size follows text
};
