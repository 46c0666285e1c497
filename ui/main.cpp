#include "Unit1.h"
#include "command_line.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void say(const QString& line) {
    std::fprintf(stderr, "labyrinth: %s\n", qPrintable(line));
}

// Without a display the window cannot open; Qt would abort with a long plea to reinstall.
bool displayMissing(const QStringList& arguments) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           !arguments.contains(QStringLiteral("-platform"));
#else
    Q_UNUSED(arguments);
    return false;
#endif
}

// While Qt connects to the display, its reason for failing is kept, and its fatal end is turned
// into that one line and status 1 instead of an abort.
QString displayProblem;
void whileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        say(QStringLiteral("cannot open a display: ") +
            (displayProblem.isEmpty() ? message.section(u'\n', 0, 0) : displayProblem));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (QByteArray(context.category ? context.category : "").startsWith("qt.qpa")) {
        if (displayProblem.isEmpty())
            displayProblem = message;
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = argumentsOf(argc, argv);
    WindowOptions options;
    try {
        const auto asked = parseWindowCommandLine(arguments);
        if (const auto* printout = std::get_if<WindowPrintout>(&asked)) {
            std::fputs(qPrintable(printout->text), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        options = std::get<WindowOptions>(asked);
    } catch (const BadWindowArguments& bad) {
        say(bad.reason);
        return 2;
    }
    if (displayMissing(arguments)) {
        say(QStringLiteral("cannot open a display (DISPLAY and WAYLAND_DISPLAY are not set); "
                           "labyrinth-cli runs without one"));
        return 1;
    }

    // The desktop entry this window belongs to: its app id on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.labyrinth.Labyrinth"));
    const QtMessageHandler usual = qInstallMessageHandler(whileConnecting);
    QApplication application(argc, argv);
    qInstallMessageHandler(usual);

    // Every size of the icon the resources carry; Qt reads each image's size from its file.
    QIcon icon;
    for (const QFileInfo& image : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(image.filePath());
    application.setWindowIcon(icon);

    TLabyrinth::SeedSource seeds;
    if (options.firstSeed)
        seeds = [next = *options.firstSeed]() mutable { return next++; };
    TLabyrinth window(seeds);
    window.show();
    return application.exec();
}
