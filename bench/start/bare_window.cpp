// The yardstick for Labyrinth's start: the same window form with its three buttons, built the
// same way, with no cell labels, no icon and no maze. What Labyrinth takes beyond this is its own.

#include "ui_Unit1.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    Ui::TLabyrinth form;
    form.setupUi(&window);
    window.show();
    return application.exec();
}
