#pragma once

#include <picture/worksheet.h>

#include <QByteArray>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QWidget;

// The worksheet (picture/worksheet.h) on Qt's paged devices: the printer of the print dialog and
// its preview, and the PDF writer. The pages are drawn as labyrinth-cli sheet draws them.

// Each page on a page of `device`, which prints the whole paper (no margins of its own).
void paintWorksheet(QPagedPaintDevice& device, const std::vector<picture::SheetPage>& pages);

// The pages as a PDF document, titled.
QByteArray worksheetPdf(const std::vector<picture::SheetPage>& pages, const QString& title);

// A4, or Letter where the system's measures are American.
picture::Paper systemPaper();
