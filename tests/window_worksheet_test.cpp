// Worksheets from the real window on Qt's offscreen platform: saved as PDF and printed to Qt's
// PDF printer, each read back with pdftotext and held against labyrinth-cli sheet for the same
// steps, text for text, with its pages and paper; a maze without marks has none to give.

#include "window_clicks.h"
#include "window_support.h"

#include <sheet_dialog.h>
#include <worksheets.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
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

// Runs `answer` on the worksheet dialog once it is open, from inside its own event loop.
void answerSheetDialog(QObject& context, std::function<void(SheetDialog&)> answer) {
    QTimer::singleShot(0, &context, [answer = std::move(answer)] {
        auto* dialog = qobject_cast<SheetDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
    });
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

        // The dialog's choices, as sheet --task and --fronts make them: the first fronts
        // numbered for a start, the fronts task, the trace, whether F is reached, which cells A*
        // expands. A cancelled
        // dialog keeps the choice before it.
        struct Choice {
            QString task;
            int given, upTo;
            QStringList cli;
            QString says;
        };
        const QList<Choice> choices{
            {"Die ganze Welle und den Rückweg",
             4,
             1,
             {"--fronts", "4"},
             "Die Wellen 1 bis 4 sind schon eingetragen."},
            {"Nur die ersten Wellen",
             2,
             6,
             {"--task", "fronts=6", "--fronts", "2"},
             "Schreibe die Wellen 1 bis 6 in die Felder"},
            {"Nur den Rückweg (die Welle ist eingetragen)",
             0,
             1,
             {"--task", "trace"},
             "Die Welle ist schon eingetragen."},
            {"Ist F erreichbar? (ja oder nein)",
             0,
             1,
             {"--task", "reachable"},
             "Erreicht die Welle von S aus das Ziel F?"},
            {"Welche Felder erweitert A*?",
             0,
             1,
             {"--task", "expand=astar"},
             "Welche Felder erweitert A* (Manhattan-Abstand)"},
        };
        for (const Choice& choice : choices) {
            answerSheetDialog(window, [&choice](SheetDialog& dialog) {
                dialog.taskBox()->setCurrentText(choice.task);
                QCOMPARE(dialog.taskBox()->currentText(), choice.task);
                QCOMPARE(dialog.upToBox()->isEnabled(), choice.cli.contains("fronts=6"));
                dialog.givenBox()->setValue(choice.given);
                dialog.upToBox()->setValue(choice.upTo);
                dialog.accept();
            });
            QVERIFY(window.worksheets().askChoice());
            const QString chosen = dir.filePath("chosen.pdf");
            QCOMPARE(window.worksheets().save(chosen), QString());
            QCOMPARE(cliSheet(dir.filePath("cli-chosen.pdf"),
                              choice.cli + QStringList{"create=5", "place=6", "solve"}),
                     0);
            QVERIFY2(textOf(chosen).contains(choice.says), qPrintable(choice.task));
            QCOMPARE(textOf(chosen), textOf(dir.filePath("cli-chosen.pdf")));
        }
        answerSheetDialog(window, [](SheetDialog& dialog) {
            dialog.taskBox()->setCurrentIndex(0);
            dialog.reject();
        });
        QVERIFY(!window.worksheets().askChoice());
        QCOMPARE(window.worksheets().choice().task, picture::SheetTask::Expand);
        window.worksheets().setChoice({});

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
