#include "Unit1.h"
#include "command_line.h"
#include "focus_ring_style.h"
#include "handbook_window.h"
#include "maze_file_io.h"
#include "window_settings.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStringDecoder>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // As typed, a leading byte order mark included: it is no part of a seed.
        QStringDecoder decode(QStringDecoder::System, QStringConverter::Flag::ConvertInitialBom);
        arguments << decode(QByteArrayView(argv[i]));
    }
    return arguments;
}

void say(const QString& line) {
    std::fprintf(stderr, "labyrinth: %s\n", qPrintable(line));
}

#if defined(Q_OS_UNIX)
// What the display's libraries print themselves while Qt connects (libwayland's "error:
// XDG_RUNTIME_DIR is invalid", say) is held back: where the connection fails, the one line
// below is all that is said; where it works, the held lines follow as they were.
class HeldErrors {
  public:
    HeldErrors() {
        std::fflush(stderr);
        held = std::tmpfile();
        if (held)
            saved = dup(STDERR_FILENO);
        if (saved >= 0)
            dup2(fileno(held), STDERR_FILENO);
    }
    ~HeldErrors() { release(true); }
    // Gives standard error back; with `replay`, what was held is written to it first.
    void release(bool replay) {
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
        if (replay) {
            std::rewind(held);
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, held)) > 0;)
                std::fwrite(buffer, 1, n, stderr);
        }
        std::fclose(held);
        held = nullptr;
    }

  private:
    std::FILE* held = nullptr;
    int saved = -1;
};
#else
struct HeldErrors {
    void release(bool) {}
};
#endif
HeldErrors* heldErrors = nullptr;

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
        if (heldErrors)
            heldErrors->release(false);
        say(QStringLiteral("cannot open a display: ") +
            printable(displayProblem.isEmpty() ? message.section(u'\n', 0, 0) : displayProblem));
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
            const QByteArray text = printout->text.toLocal8Bit();
            if (std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) !=
                    std::size_t(text.size()) ||
                std::fflush(stdout) != 0) {
                say(QStringLiteral("cannot write output: ") +
                    QString::fromLocal8Bit(std::strerror(errno)));
                return 1;
            }
            return 0;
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
    HeldErrors held;
    heldErrors = &held;
    QApplication application(argc, argv);
    // The style Qt chose (or -style asked for), with a focus ring that is easy to see.
    application.setStyle(new FocusRingStyle(QApplication::style()->name()));
    held.release(true);
    heldErrors = nullptr;
    qInstallMessageHandler(usual);

    // Every size of the icon the resources carry; Qt reads each image's size from its file.
    QIcon icon;
    for (const QFileInfo& image : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(image.filePath());
    application.setWindowIcon(icon);

    TLabyrinth::SeedSource seeds;
    if (options.firstSeed)
        seeds = [next = *options.firstSeed]() mutable { return next++; };
    for (const QString& warning : options.warnings)
        say(warning);
    if (options.handbook) { // the window it belongs to is not needed for it
        (new HandbookWindow)->show();
        return application.exec();
    }
    TLabyrinth window(seeds);
    // The menu bar as chosen last, or asked for, before the window shows; the first start's
    // hint once, after its first paint. A setting that cannot be read is said once, and the
    // program starts as without it.
    QString fault;
    const std::optional<bool> bar = window_settings::flag(window_settings::MenuBar, &fault);
    if (options.menuBar || bar.value_or(false))
        window.setMenuBarShown(true);
    const bool shaped = options.size || options.wallShare;
    if (shaped)
        window.setNextShape({options.size.value_or(maze::FullSize),
                             options.wallShare.value_or(maze::DefaultWallShare)});
    window.show();
    if (shaped && !options.lesson && !options.emptyField && options.mazeFile.isEmpty())
        window.setMazeShape(window.nextShape());
    if (options.lesson)
        window.startWithLesson();
    if (options.emptyField)
        window.newField(maze::StepKind::EmptyField);
    QTimer::singleShot(0, &window, [&window, fault]() mutable {
        const std::optional<bool> hinted =
            window_settings::flag(window_settings::HintShown, fault.isEmpty() ? &fault : nullptr);
        if (!fault.isEmpty())
            say(QStringLiteral("settings left out: ") + fault);
        if (!hinted.value_or(false)) {
            window.showHint();
            window_settings::setFlag(window_settings::HintShown, true);
        }
    });
    // A maze file from the command line (a double-click on one) opens once the window shows;
    // one that does not open is said in the window and on standard error, and the window stays.
    if (!options.mazeFile.isEmpty())
        QTimer::singleShot(0, &window, [&window, path = options.mazeFile] {
            if (const QString failure = window.openMazeFile(path); !failure.isEmpty()) {
                say(QStringLiteral("cannot open the maze: ") + failure);
                tellMazeFileFailed(&window, false, failure);
            }
        });
    return application.exec();
}
