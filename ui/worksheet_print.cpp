/*
 * Draws pages laid out in millimetres on a paged device, scaling each box and text by the device's
 * resolution. For a PDF, the page size is set first and the same drawing then runs into a buffer
 * in memory. Paper size must be settled before drawing, since the painter opens the first page at
 * once.
 */
#include "worksheet_print.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

void paintWorksheet(QPagedPaintDevice& device, const std::vector<picture::SheetPage>& pages) {
    QPainter painter(&device);
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    const auto px = [dotsPerMm](double mm) { return mm * dotsPerMm; };
    bool first = true;
    for (const picture::SheetPage& page : pages) {
        if (!first)
            device.newPage();
        first = false;
        for (const picture::SheetBox& box : page.boxes) {
            const QRectF r(px(box.x), px(box.y), px(box.width), px(box.height));
            // A negative fill means none; otherwise 0 is black and 1 white, so 0.5 gives grey 128.
            if (box.fill >= 0) {
                const int grey = static_cast<int>(std::lround(box.fill * 255));
                painter.fillRect(r, QColor(grey, grey, grey));
            }
            // Qt draws a pen of width 0 as a hairline, so a box without a line must skip this.
            if (box.line > 0) {
                painter.setPen(QPen(Qt::black, px(box.line)));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
        }
        painter.setPen(Qt::black);
        QFont font(QStringLiteral("DejaVu Sans"));
        // Letter by letter, as labyrinth-cli's sheet sets them: no "fi" or "ff" ligatures, so
        // that the page's text reads the same from both.
        font.setStyleStrategy(QFont::PreferNoShaping);
        for (const picture::SheetText& text : page.texts) {
            // Pixel sizes are whole and above 0: at 1200 dpi, 5 mm is 236.2 dots, set as 236.
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(px(text.size)))));
            font.setBold(text.bold);
            painter.setFont(font);
            const QString shown = QString::fromStdString(text.text);
            double x = px(text.x);
            // For centred text x is the middle, so half the width, measured at the device's
            // resolution, is taken off.
            if (text.align == picture::Align::Centre)
                x -= QFontMetricsF(font, &device).horizontalAdvance(shown) / 2;
            painter.drawText(QPointF(x, px(text.y)), shown);
        }
    }
}

QByteArray worksheetPdf(const std::vector<picture::SheetPage>& pages, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Labyrinth"));
        // The first page sizes the whole document; without pages the painter still leaves one
        // blank A4 page.
        const picture::Paper paper =
            pages.empty() ? picture::A4 : picture::Paper{"", pages[0].width, pages[0].height};
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(paper.width, paper.height), QPageSize::Millimeter),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        paintWorksheet(writer, pages);
    }
    return bytes;
}

picture::Paper systemPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? picture::Letter
                                                                              : picture::A4;
}
