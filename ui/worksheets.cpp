// Worksheets of the maze shown: printed through Qt's print dialog and its preview (Ctrl+P), or
// saved as PDF, as labyrinth-cli sheet writes them for the same steps.

#include "worksheets.h"

#include "picture_file.h"
#include "plain_message.h"
#include "qt_translation.h"
#include "sheet_dialog.h"
#include "worksheet_print.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#ifdef LABYRINTH_PRINTING
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

// The session is held by reference: it must outlive this object, and its later changes show in the
// next sheet.
Worksheets::Worksheets(const maze::Session& session, QWidget* window)
    : session(session), window(window) {}

std::vector<picture::SheetPage> Worksheets::pages(picture::Paper paper) const {
    if (!mayPrint())
        return {};
    // The key needs the wave: a maze shown unsolved is solved in a copy.
    maze::Session solved = session;
    // A wave already there is used as it is. Otherwise keepWaves() comes before solve(), so that
    // the copy keeps the wave it finds.
    if (!solved.wave()) {
        solved.keepWaves();
        solved.solve();
    }
    picture::SheetOptions options = choice_;
    options.paper = paper;
    return picture::worksheet({picture::sheetMaze(solved)}, options);
}

void Worksheets::setChoice(const picture::SheetOptions& choice) {
    choice_ = choice;
    // A negative count of fronts becomes 0; the rest is taken as given.
    choice_.fronts = std::max(choice_.fronts, 0);
}

// What the maze page asks and numbers for a start: asked before printing or saving.
bool Worksheets::askChoice() {
    // The dialog starts from the last choice, and cancelling leaves that choice as it was.
    SheetDialog dialog(choice_, window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setChoice(dialog.chosen());
    return true;
}

QString Worksheets::title() const {
    return QStringLiteral("Labyrinth: Arbeitsblatt, ") +
           QString::fromStdString(session.shareLine());
}

// Asks nothing: it uses the choice as it stands, and without both marks it returns before touching
// the path.
QString Worksheets::save(const QString& path) const {
    const std::vector<picture::SheetPage> sheet = pages(systemPaper());
    if (sheet.empty())
        return QStringLiteral("Das Labyrinth braucht S und F.");
    return writeWholeFile(path, worksheetPdf(sheet, title()));
}

void Worksheets::saveFromDialog() {
    if (!mayPrint())
        return;
    loadQtTranslation();
    // Cancelling here or in the file dialog writes nothing, but a choice accepted here stays for
    // the next time.
    if (!askChoice())
        return;
    QFileDialog dialog(window, QStringLiteral("Arbeitsblatt als PDF speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("PDF (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("arbeitsblatt.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().front();
    // A name without a suffix gets one, "blatt" becoming "blatt.pdf"; "blatt.txt" stays.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    if (const QString failure = save(path); !failure.isEmpty())
        warnPlainly(window, QStringLiteral("Das Arbeitsblatt konnte nicht gespeichert werden: ") +
                                germanReason(failure));
}

#ifdef LABYRINTH_PRINTING
void Worksheets::print(QPrinter& printer) const {
    // The paper is read from the printer on each call, as the preview can change it; a size other
    // than Letter gets the A4 layout.
    const bool letter = printer.pageLayout().pageSize().id() == QPageSize::Letter;
    // Puts the origin at the paper's corner instead of the printable area's, as the sheet's
    // millimetres count from there.
    printer.setFullPage(true);
    printer.setDocName(title());
    paintWorksheet(printer, pages(letter ? picture::Letter : picture::A4));
}

void Worksheets::printFromDialog() {
    if (!mayPrint())
        return;
    loadQtTranslation();
    if (!askChoice())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(
        QPageSize(systemPaper().name == picture::Letter.name ? QPageSize::Letter : QPageSize::A4));
    QPrintPreviewDialog preview(&printer, window);
    preview.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    // The preview asks again whenever it needs the pages, so each request lays them out anew for
    // the paper then set. Capturing this is sound because exec() returns only once the preview is
    // closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, window,
                     [this](QPrinter* shown) { print(*shown); });
    preview.exec();
}
#endif
