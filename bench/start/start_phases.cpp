// Where the start of the window goes: the time from the program's start to the end of each
// phase (the application object, the icon, the window object, the window shown with its first
// paint), in milliseconds, one line each. The icon is read from ICON_DIR, the PNGs the program
// carries in its resources.
// Usage: start-phases ICON_DIR

#include <Unit1.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QWindow>

#include <cstdio>

namespace {

QElapsedTimer sinceStart;

void phase(const char* name) {
    std::printf("%-28s %7.1f ms\n", name, static_cast<double>(sinceStart.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    sinceStart.start();
    QApplication application(argc, argv);
    phase("application object");

    QIcon icon;
    const QDir icons(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    for (const QFileInfo& image : icons.entryInfoList({QStringLiteral("labyrinth-*.png")}))
        icon.addFile(image.filePath());
    application.setWindowIcon(icon);
    phase("icon set");

    TLabyrinth window;
    phase("window object (form)");
    window.show();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents();
    window.repaint();
    phase("shown, labels made, painted");
    return 0;
}
