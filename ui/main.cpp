#include "Unit1.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Every size of the icon the resources carry; Qt reads each image's size from its file.
    QIcon icon;
    for (const QFileInfo& image : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(image.filePath());
    application.setWindowIcon(icon);

    TLabyrinth window;
    window.show();
    return application.exec();
}
