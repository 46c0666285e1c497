#pragma once

// What a worksheet asks, chosen before it is printed or saved: the task (the whole wave, its
// first fronts, the way back with the wave given, whether F is reached, or which cells A*
// expands), the fronts given
// for a start and the last front the fronts task asks for, as labyrinth-cli sheet --task and
// --fronts choose them.

#include <picture/worksheet.h>

#include <QDialog>

class QComboBox;
class QSpinBox;

class SheetDialog : public QDialog {
    Q_OBJECT

  public:
    SheetDialog(const picture::SheetOptions& chosen, QWidget* parent);

    // The choice shown, with the paper of the one it was opened with.
    picture::SheetOptions chosen() const;
    QComboBox* taskBox() const { return task_; }
    QSpinBox* givenBox() const { return given_; }
    QSpinBox* upToBox() const { return upTo_; }

  private:
    void showTask();

    picture::SheetOptions opened_;
    QComboBox* task_;
    QSpinBox* given_;
    QSpinBox* upTo_;
};
