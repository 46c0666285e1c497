#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 256})
        icon.addFile(QStringLiteral(":/icons/labyrinth-%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);

    TLabyrinth window;
    window.show();
    return application.exec();
}
