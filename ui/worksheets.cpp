// Worksheets of the maze shown: printed through Qt's print dialog and its preview (Ctrl+P), or
// saved as PDF, as labyrinth-cli sheet writes them for the same steps.

#include "Unit1.h"

#include "picture_file.h"
#include "qt_translation.h"
#include "worksheet_print.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#ifdef LABYRINTH_PRINTING
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

// Turns the maze of the session into worksheet pages and sends them to a PDF file or to a printer.
// Both ways from a dialog run in the same order: check that a worksheet may be made, load Qt's
// translation, ask for the number of fronts, then choose the target. The answer stays in
// worksheetFronts, which worksheetPages reads whenever it builds the pages, so it must be set
// before they are built.
std::vector<picture::SheetPage> TLabyrinth::worksheetPages(picture::Paper paper) const {
    if (!mayPrintWorksheet())
        return {};
    // The key needs the wave: a maze shown unsolved is solved in a copy.
    maze::Session solved = session;
    if (!solved.wave()) {
        // Asked for before solve(), so that the copy still holds its wave when sheetMaze reads it.
        solved.keepWaves();
        solved.solve();
    }
    return picture::worksheet({picture::sheetMaze(solved)},
                              {.paper = paper, .fronts = worksheetFronts});
}

void TLabyrinth::setWorksheetFronts(int fronts) {
    // A negative count becomes 0, so -3 numbers no front; the upper limit is set only by the
    // question's range.
    worksheetFronts = std::max(fronts, 0);
}

// How many fronts the maze page numbers for a start: asked before printing or saving.
bool TLabyrinth::askWorksheetFronts() {
    bool ok = false;
    // The box opens with the number given last; cancelling leaves that number as it was and
    // returns false, which ends the caller.
    const int fronts = QInputDialog::getInt(
        this, QStringLiteral("Arbeitsblatt"),
        QStringLiteral("Wie viele Wellen sollen schon eingetragen sein? (0: keine)"),
        worksheetFronts, 0, maze::CellCount, 1, &ok);
    if (ok)
        setWorksheetFronts(fronts);
    return ok;
}

QString TLabyrinth::worksheetTitle() const {
    return QStringLiteral("Labyrinth: Arbeitsblatt, ") +
           QString::fromStdString(session.shareLine());
}

// Returns an empty string on success, else the reason in words for the caller to show.
QString TLabyrinth::saveWorksheet(const QString& path) const {
    const std::vector<picture::SheetPage> pages = worksheetPages(systemPaper());
    if (pages.empty())
        return QStringLiteral("Das Labyrinth braucht S und F.");
    return writeWholeFile(path, worksheetPdf(pages, worksheetTitle()));
}

void TLabyrinth::saveWorksheetFromDialog() {
    if (!mayPrintWorksheet())
        return;
    loadQtTranslation();
    if (!askWorksheetFronts())
        return;
    QFileDialog dialog(this, QStringLiteral("Arbeitsblatt als PDF speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("PDF (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("arbeitsblatt.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().front();
    // A bare name such as "blatt" becomes "blatt.pdf", while "blatt.txt" keeps its ending.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    if (const QString failure = saveWorksheet(path); !failure.isEmpty())
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QStringLiteral("Das Arbeitsblatt konnte nicht gespeichert werden: ") +
                                 failure);
}

#ifdef LABYRINTH_PRINTING
void TLabyrinth::printWorksheet(QPrinter& printer) const {
    // Read at each painting, since the paper can be changed in the preview; sizes other than
    // Letter get the A4 pages.
    const bool letter = printer.pageLayout().pageSize().id() == QPageSize::Letter;
    // Puts the origin at the paper's corner, as paintWorksheet expects a device without margins.
    printer.setFullPage(true);
    printer.setDocName(worksheetTitle());
    paintWorksheet(printer, worksheetPages(letter ? picture::Letter : picture::A4));
}

void TLabyrinth::printFromDialog() {
    if (!mayPrintWorksheet())
        return;
    loadQtTranslation();
    if (!askWorksheetFronts())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(
        QPageSize(systemPaper().name == picture::Letter.name ? QPageSize::Letter : QPageSize::A4));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    // The preview emits this whenever it needs the pages, so they are built anew each time, but
    // the fronts are asked for only once, before it opens.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* shown) { printWorksheet(*shown); });
    preview.exec();
}
#endif
