#include "command_line.h"

#include <maze/steps.h>

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

const QString SeeHelp = QStringLiteral(" (see 'labyrinth --help')");

QString helpText() {
    return QStringLiteral(
        "Usage: labyrinth [--seed N] [--size WxH] [--walls P] [--menu] [QT OPTION...]\n"
        "                 [FILE | --lesson | --empty]\n"
        "       labyrinth --handbook\n"
        "       labyrinth --help | --version\n"
        "\n"
        "Opens the Labyrinth window: a random 50 x 50 maze, a start and a finish mark,\n"
        "and a shortest path between them found with Lee's wave algorithm. With FILE,\n"
        "the window opens that maze file (.labyrinth), as a double-click on it does.\n"
        "\n"
        "Options:\n"
        "  --seed N      Seed the first new maze with N, the marks with N + 1, and so on\n"
        "                in the order of the clicks (default: the tick counter); the\n"
        "                window then shows what 'labyrinth-cli run create=N place=N+1\n"
        "                solve' prints\n"
        "  --size WxH    Make every new maze W columns by H rows, 5 to 50 each (default\n"
        "                50x50), and start with one; 'Größe…' in the field's menu\n"
        "                chooses it in the window\n"
        "  --walls P     Make each interior cell of a new maze a wall at P percent, 0 to\n"
        "                60 (default 39)\n"
        "  --menu        Show the menu bar (Ctrl+M shows and hides it, and the window\n"
        "                keeps that choice)\n"
        "  --lesson      Start with a new maze, its marks joined by a way, solved, and\n"
        "                its lesson 'Schritt für Schritt' open\n"
        "  --empty       Start with an empty field to draw a maze on ('Leeres Feld')\n"
        "  --handbook    Show the handbook alone (F1 in the window)\n"
        "  -h, --help    Print this help and exit\n"
        "  --version     Print the version and licence and exit\n"
        "\n"
        "Once a maze is solved, a right click, the Menu key or Shift+F10 opens the\n"
        "field's menu: 'Welle zeigen' plays the solver's wave on the field, 'Schritt\n"
        "für Schritt…' opens the lesson, the whole solve step by step with its numbers,\n"
        "its rules and a sentence for each step (Left/Right step, Home/End jump, Space\n"
        "plays, Escape ends, F11 fills the screen).\n"
        "\n"
        "'Bearbeiten' in the menu edits the maze: a click or a drag on a cell toggles\n"
        "wall and floor, S and F are dragged to floor; after Tab to the field, the\n"
        "arrows move a cursor, Space toggles its cell, S and F put the marks there;\n"
        "Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes. 'Leeres Feld' and 'Feld aus\n"
        "Wänden' start a maze of your own; Ctrl+O opens a maze file, 'Labyrinth\n"
        "speichern…' saves one.\n"
        "\n"
        "Qt's own options (-platform, -style, -reverse, ...) work as usual. Ctrl+Q\n"
        "closes the window. labyrinth-cli runs the same operations without a window.\n");
}

// The options Qt 6 takes from the command line of a widget program (QCoreApplication,
// QGuiApplication, QApplication and the xcb platform), with and without a value. They are
// known here only so that they pass; Qt itself reads them when the application starts.
QList<QCommandLineOption> qtOptions() {
    QList<QCommandLineOption> options;
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style",
          "stylesheet", "qmljsdebugger", "display", "name", "visual"}) // -visual is refused
        options.append(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name :
         {"reverse", "testability", "widgetcount", "qdevel", "qdebug", "nograb", "dograb"})
        options.append(QCommandLineOption(QString::fromLatin1(name), QString()));
    return options;
}

[[noreturn]] void refuse(const QString& reason) {
    throw BadWindowArguments{reason + SeeHelp};
}

// The first argument that names the option, as it was typed ("-bogus", "--bogus=1" → "--bogus").
QString typedOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        const QString option = argument.section(u'=', 0, 0);
        if (option == u'-' + name || option == QStringLiteral("--") + name)
            return option;
    }
    return QStringLiteral("--") + name;
}

// Qt reads a style sheet given with -stylesheet whole, whatever it is: a device such as
// /dev/zero would fill the memory and never open the window. Only a plain file of a sane size
// is handed on.
constexpr qint64 MaxStyleSheetBytes = 1 << 20;

void checkStyleSheet(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        refuse(QStringLiteral("style sheet '%1' does not exist").arg(printable(path)));
    if (!file.isFile())
        refuse(QStringLiteral("style sheet '%1' is not a plain file").arg(printable(path)));
    if (file.size() > MaxStyleSheetBytes)
        refuse(QStringLiteral("style sheet '%1' is larger than 1 MiB").arg(printable(path)));
}

} // namespace

QString printable(const QString& text) {
    QString out;
    for (const char32_t code : text.toUcs4()) {
        // Besides controls and format characters, the separators that break a line.
        const auto category = QChar::category(code);
        const bool looksAsTyped = QChar::isPrint(code) && category != QChar::Separator_Line &&
                                  category != QChar::Separator_Paragraph;
        if (looksAsTyped)
            out += QString::fromUcs4(&code, 1);
        else
            out += code < 0x100 ? QStringLiteral("\\x%1").arg(uint(code), 2, 16, QChar(u'0'))
                                : QStringLiteral("\\u%1").arg(uint(code), 4, 16, QChar(u'0'));
    }
    return out;
}

std::variant<WindowOptions, WindowPrintout> parseWindowCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform offscreen), and so may ours be.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    const QCommandLineOption menu(QStringLiteral("menu"), QString());
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption walls(QStringLiteral("walls"), QString(), QStringLiteral("P"));
    const QCommandLineOption lesson(QStringLiteral("lesson"), QString());
    const QCommandLineOption empty(QStringLiteral("empty"), QString());
    const QCommandLineOption handbook(QStringLiteral("handbook"), QString());
    parser.addOptions({help, version, seed, size, walls, menu, lesson, empty, handbook});
    parser.addOptions(qtOptions());
    // --menu only switches the bar on: given a value, it is left out and the window starts as
    // without it.
    QStringList taken;
    QStringList leftOut;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--"))
            break;
        if (i > 0 && (argument.startsWith(QStringLiteral("--menu=")) ||
                      argument.startsWith(QStringLiteral("-menu="))))
            leftOut << argument;
    }
    for (const QString& argument : arguments)
        if (!leftOut.contains(argument))
            taken << argument;
    const bool parsed = parser.parse(taken);

    // Help and version answer a line that is otherwise right, as labyrinth-cli does: a slip
    // beside them is reported, not passed over.
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            refuse(QStringLiteral("unknown option ") +
                   printable(typedOption(arguments, unknown.front())));
        // The one other mistake the parser finds: an option left without its value.
        if (parser.errorText().startsWith(QStringLiteral("Missing value")))
            refuse(QStringLiteral("option %1 needs a value")
                       .arg(printable(parser.errorText().section(u'\'', 1, 1))));
        refuse(printable(parser.errorText()));
    }
    // One maze file at most, and none beside --help or --version.
    const QStringList files = parser.positionalArguments();
    const bool printing = parser.isSet(help) || parser.isSet(version);
    if (files.size() > (printing ? 0 : 1))
        refuse(QStringLiteral("unexpected argument '%1'").arg(printable(files.back())));
    // Everything given is checked before help or the version is printed.
    for (const QString& path : parser.values(QStringLiteral("stylesheet")))
        checkStyleSheet(path);
    if (parser.isSet(QStringLiteral("visual")))
        refuse(QStringLiteral("option %1 is not taken: Qt crashes on a visual the display does "
                              "not have")
                   .arg(typedOption(arguments, QStringLiteral("visual"))));

    // One way to start at most: a maze file, the lesson, an empty field or the handbook.
    int starts = files.isEmpty() ? 0 : 1;
    for (const QCommandLineOption* way : {&lesson, &empty, &handbook})
        starts += parser.isSet(*way) ? 1 : 0;
    if (starts > 1 && !printing)
        refuse(QStringLiteral("a maze file, --lesson, --empty and --handbook each start the "
                              "window another way: give one of them"));

    WindowOptions options;
    options.menuBar = parser.isSet(menu);
    options.lesson = parser.isSet(lesson);
    options.emptyField = parser.isSet(empty);
    options.handbook = parser.isSet(handbook);
    if (!leftOut.isEmpty())
        options.warnings << QStringLiteral("option --menu takes no value: '%1' is left out")
                                .arg(printable(leftOut.front()));
    if (!files.isEmpty())
        options.mazeFile = files.front();
    const auto once = [&](const QCommandLineOption& option) -> std::optional<QString> {
        const QStringList given = parser.values(option);
        if (given.size() > 1)
            refuse(
                QStringLiteral("option --%1 is given more than once").arg(option.names().front()));
        return given.isEmpty() ? std::nullopt : std::optional(given.front());
    };
    if (const auto text = once(size)) {
        options.size = maze::parseMazeSize(text->toStdString());
        if (!options.size)
            refuse(QStringLiteral("'%1' is not a size (WIDTHxHEIGHT, each 5 to 50, as 20x20)")
                       .arg(printable(*text)));
    }
    if (const auto text = once(walls)) {
        options.wallShare = maze::parseWallShare(text->toStdString());
        if (!options.wallShare)
            refuse(
                QStringLiteral("'%1' is not a wall share (0 to 60 percent)").arg(printable(*text)));
    }
    const QStringList seeds = parser.values(seed);
    if (seeds.size() > 1)
        refuse(QStringLiteral("option --seed is given more than once"));
    if (!seeds.isEmpty()) {
        bool ok = false;
        const QString& text = seeds.front();
        const std::uint32_t n = text.toUInt(&ok);
        if (!ok || text.startsWith(u'+') || text.trimmed() != text)
            refuse(QStringLiteral("'%1' is not a seed (a number from 0 to 4294967295)")
                       .arg(printable(text)));
        options.firstSeed = n;
    }
    if (parser.isSet(help))
        return WindowPrintout{helpText()};
    if (parser.isSet(version))
        return WindowPrintout{QStringLiteral("labyrinth " LABYRINTH_VERSION "\n"
                                             "License MIT: free to use, change and share; "
                                             "no warranty.\n")};
    return options;
}
