#pragma once

// The size and the wall share of the mazes made next, chosen from the sizes a class starts with
// (8 × 8 to 50 × 50) or as any width and height from 5 to 50, and a share of walls from 0 to
// 60 %, as the steps size=WxH and walls=P set them.

#include <maze/operations.h>

#include <QDialog>

class QComboBox;
class QSpinBox;

class SizeDialog : public QDialog {
    Q_OBJECT

  public:
    SizeDialog(const maze::MazeShape& shown, QWidget* parent);

    maze::MazeShape chosen() const;
    QComboBox* sizeBox() const { return size_; }
    QSpinBox* widthBox() const { return width_; }
    QSpinBox* heightBox() const { return height_; }
    QSpinBox* wallsBox() const { return walls_; }

  private:
    void showSize();

    QComboBox* size_;
    QSpinBox* width_;
    QSpinBox* height_;
    QSpinBox* walls_;
};
