// Worksheets from the real window on Qt's offscreen platform: saved as PDF and printed to Qt's
// PDF printer, each read back with pdftotext and held against labyrinth-cli sheet for the same
// steps, text for text, with its pages and paper; a maze without marks has none to give.

#include "window_clicks.h"
#include "window_support.h"

#include <worksheets.h>

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using window_clicks::walk;
using window_support::seedList;

QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()) +
           QString::fromUtf8(process.readAllStandardError());
}

QString textOf(const QString& pdf) {
    return run(QStringLiteral("pdftotext"), {"-raw", pdf, "-"});
}

QString infoOf(const QString& pdf) {
    return run(QStringLiteral("pdfinfo"), {pdf});
}

// labyrinth-cli sheet's status: 0 where it wrote the file.
int cliSheet(const QString& path, const QStringList& args) {
    QProcess cli;
    cli.start(QStringLiteral(LABYRINTH_CLI), QStringList{"sheet", "-o", path} + args);
    cli.waitForFinished(60000);
    return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
}

class WindowWorksheetTest : public QObject {
    Q_OBJECT

  private slots:
    void savesAndPrintsTheSheetTheCliWrites() {
        QTemporaryDir dir;
        TLabyrinth window(seedList({5, 6}));
        QVERIFY(window_support::showExposed(window));
        const QString none = dir.filePath("none.pdf");
        walk(window, {"create"});
        QVERIFY(!window.mayPrintWorksheet());
        QVERIFY(!window.worksheets().save(none).isEmpty());
        QVERIFY(!QFile::exists(none));
        QMenu* menu = window_clicks::openMenu(window);
        QVERIFY(menu);
        QVERIFY(!window_clicks::entry(*menu, "Arbeitsblatt als PDF…")->isEnabled());
#ifdef LABYRINTH_PRINTING
        QVERIFY(!window_clicks::entry(*menu, "Drucken…")->isEnabled());
#endif
        menu->close();

        // Marked, not solved: the window solves a copy for the key, and stays unsolved.
        walk(window, {"place"});
        const QString marked = dir.filePath("marked.pdf");
        QCOMPARE(window.worksheets().save(marked), QString());
        QVERIFY(!window.mayShowWave());
        QCOMPARE(cliSheet(dir.filePath("cli-marked.pdf"), {"create=5", "place=6"}), 0);
        QCOMPARE(textOf(marked), textOf(dir.filePath("cli-marked.pdf")));

        walk(window, {"solve"});
        const QString solved = dir.filePath("solved.pdf");
        QCOMPARE(window.worksheets().save(solved), QString());
        QCOMPARE(cliSheet(dir.filePath("cli.pdf"), {"create=5", "place=6", "solve"}), 0);
        const QString text = textOf(solved);
        QVERIFY2(text.contains("Labyrinth: Lösung") && text.contains("create=5 place=6 solve"),
                 qPrintable(text.left(400)));
        QCOMPARE(text, textOf(dir.filePath("cli.pdf")));
        QVERIFY(infoOf(solved).contains(QRegularExpression("Pages: +2\n")));
        QVERIFY(infoOf(solved).contains("(A4)"));

        // The first fronts numbered for a start, as sheet --fronts numbers them.
        window.worksheets().setFronts(4);
        const QString started = dir.filePath("started.pdf");
        QCOMPARE(window.worksheets().save(started), QString());
        QCOMPARE(cliSheet(dir.filePath("cli-started.pdf"),
                          {"--fronts", "4", "create=5", "place=6", "solve"}),
                 0);
        QVERIFY(textOf(started).contains("Die Wellen 1 bis 4 sind schon eingetragen."));
        QCOMPARE(textOf(started), textOf(dir.filePath("cli-started.pdf")));
        window.worksheets().setFronts(0);

#ifdef LABYRINTH_PRINTING
        // The print dialog's printer, here Qt's PDF printer on Letter.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString printed = dir.filePath("printed.pdf");
        printer.setOutputFileName(printed);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        window.worksheets().print(printer);
        QCOMPARE(cliSheet(dir.filePath("cli-letter.pdf"),
                          {"--paper", "letter", "create=5", "place=6", "solve"}),
                 0);
        QCOMPARE(textOf(printed), textOf(dir.filePath("cli-letter.pdf")));
        QVERIFY2(infoOf(printed).contains("612 x 792 pts (letter)"), qPrintable(infoOf(printed)));
#endif
    }
};

} // namespace

QTEST_MAIN(WindowWorksheetTest)
#include "window_worksheet_test.moc"
