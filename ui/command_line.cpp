#include "command_line.h"

#include <QCommandLineParser>

namespace {

const QString SeedHelp = QStringLiteral("Seed the first new maze with N, the marks with N + 1, "
                                        "and so on in the order of the clicks");

QCommandLineOption seedOption() {
    return {QStringLiteral("seed"), SeedHelp, QStringLiteral("N")};
}

QString helpText() {
    return QStringLiteral(
        "Usage: labyrinth [--seed N] [QT OPTION...]\n"
        "       labyrinth --help | --version\n"
        "\n"
        "Opens the Labyrinth window: a random 50 x 50 maze, a start and a finish mark,\n"
        "and a shortest path between them found with Lee's wave algorithm.\n"
        "\n"
        "Options:\n"
        "  --seed N      Seed the first new maze with N, the marks with N + 1, and so on\n"
        "                in the order of the clicks (default: the tick counter); the\n"
        "                window then shows what 'labyrinth-cli run create=N place=N+1\n"
        "                solve' prints\n"
        "  -h, --help    Print this help and exit\n"
        "  --version     Print the version and licence and exit\n"
        "\n"
        "Qt's own options (-platform, -style, -reverse, ...) work as usual. Ctrl+Q\n"
        "closes the window. labyrinth-cli runs the same operations without a window.\n");
}

} // namespace

std::optional<QString> printoutAsked(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    parser.addOptions({help, version, seedOption()});
    // Qt's own options are not known yet and are passed over here.
    (void)parser.parse(arguments);
    if (parser.isSet(help))
        return helpText();
    if (parser.isSet(version))
        return QStringLiteral("labyrinth " LABYRINTH_VERSION "\n"
                              "License MIT: free to use, change and share; no warranty.\n");
    return std::nullopt;
}

WindowOptions parseWindowOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption seed = seedOption();
    parser.addOption(seed);
    if (!parser.parse(arguments))
        throw BadWindowArguments{parser.errorText() + QStringLiteral(" (see 'labyrinth --help')")};
    if (!parser.positionalArguments().isEmpty())
        throw BadWindowArguments{QStringLiteral("unexpected argument '%1' (see 'labyrinth --help')")
                                     .arg(parser.positionalArguments().front())};
    WindowOptions options;
    if (parser.isSet(seed)) {
        bool ok = false;
        const QString text = parser.value(seed);
        const std::uint32_t n = text.toUInt(&ok);
        if (!ok || text.startsWith(u'+'))
            throw BadWindowArguments{
                QStringLiteral("'%1' is not a seed (a number from 0 to 4294967295)").arg(text)};
        options.firstSeed = n;
    }
    return options;
}
