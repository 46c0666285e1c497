#include "Unit1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>

#include <cstdint>
#include <optional>

namespace {

// --seed N: generation and placement take the seeds N, N + 1, N + 2, … in the order they are
// clicked, so that a maze seen once can be seen again. Without it they seed from the clock.
std::optional<std::uint32_t> firstSeed(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    parser.addOption(seed);
    (void)parser.parse(arguments); // options it does not know are passed over, as before
    bool ok = false;
    const std::uint32_t n = parser.value(seed).toUInt(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Every size of the icon the resources carry; Qt reads each image's size from its file.
    QIcon icon;
    for (const QFileInfo& image : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(image.filePath());
    application.setWindowIcon(icon);

    TLabyrinth::SeedSource seeds;
    if (const auto first = firstSeed(QCoreApplication::arguments()))
        seeds = [next = *first]() mutable { return next++; };
    TLabyrinth window(seeds);
    window.show();
    return application.exec();
}
