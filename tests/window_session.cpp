// A scripted window session: start, N cycles of the three buttons (default 20), close. Prints
// the peak resident memory in MiB as the kernel counts it (VmHWM).

#include "window_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <iostream>
#include <string>

namespace {

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int cycles = argc > 1 ? std::stoi(argv[1]) : 20;
    int messages = 0;
    {
        TLabyrinth window;
        window_support::showExposed(window);
        for (int i = 0; i < cycles; ++i) {
            window.createLabButton()->click();
            QCoreApplication::processEvents();
            window.createStarFinButton()->click();
            QCoreApplication::processEvents();
            // "Keine Lösung möglich!" is answered with OK, as a person would.
            window_support::answerNextMessageBox(window, [&messages](QMessageBox& box) {
                ++messages;
                box.accept();
            });
            window.workLabButton()->click();
            QCoreApplication::processEvents();
        }
        window.close();
        QCoreApplication::processEvents();
    }
    std::cout << "cycles " << cycles << ", messages " << messages << ", peak resident memory "
              << static_cast<double>(peakResidentKiB()) / 1024.0 << " MiB\n";
    return 0;
}
