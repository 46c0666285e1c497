/*
 * Draws worksheet pages measured in millimetres into a PDF held in memory. cairo hands its output
 * piece by piece to a callback that appends it to one string, while the pages are sized, drawn and
 * shown in turn on a single context. The string is returned only after the surface is finished and
 * reports success.
 */
#include "worksheet_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

namespace pdf {

namespace {

// A point is 1/72 inch and an inch 25.4 mm, so 210 mm become about 595.3 points.
constexpr double PointsPerMm = 72.0 / 25.4;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// One context serves all pages, so the scale is undone at the end; otherwise it would multiply
// from page to page. Within it, positions, line widths and font sizes are all in millimetres.
void draw(cairo_t* cr, const picture::SheetPage& page) {
    cairo_save(cr);
    cairo_scale(cr, PointsPerMm, PointsPerMm);
    for (const picture::SheetBox& box : page.boxes) {
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        if (box.fill >= 0) {
            cairo_set_source_rgb(cr, box.fill, box.fill, box.fill);
            // A plain fill consumes the path, so it is preserved where the outline still has to be
            // stroked.
            if (box.line > 0)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (box.line > 0) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, box.line);
            cairo_stroke(cr);
        }
        // A box with neither fill nor line leaves its rectangle in the path, where the next box
        // would paint it too.
        cairo_new_path(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const picture::SheetText& text : page.texts) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               text.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, text.size);
        double x = text.x;
        if (text.align == picture::Align::Centre) {
            cairo_text_extents_t extents;
            cairo_text_extents(cr, text.text.c_str(), &extents);
            // A text 30 mm wide centred on x = 100 starts at 85.
            x -= extents.x_advance / 2;
        }
        cairo_move_to(cr, x, text.y);
        cairo_show_text(cr, text.text.c_str());
    }
    cairo_restore(cr);
}

} // namespace

std::string worksheetPdf(const std::vector<picture::SheetPage>& pages, const std::string& title,
                         std::string& error, const std::atomic<bool>* stop) {
    // Declared before the surface, so destroyed after it: cairo may still write here while the
    // surface is torn down, also on the early returns.
    std::string bytes;
    if (pages.empty()) {
        error = "no pages";
        return {};
    }
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(append, &bytes, pages[0].width * PointsPerMm,
                                            pages[0].height * PointsPerMm),
        cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "labyrinth-cli");
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()),
                                                                cairo_destroy);
    for (const picture::SheetPage& page : pages) {
        if (stop && stop->load(std::memory_order_relaxed))
            return {};
        // The size has to be set before anything is drawn on the page.
        cairo_pdf_surface_set_size(surface.get(), page.width * PointsPerMm,
                                   page.height * PointsPerMm);
        draw(cr.get(), page);
        cairo_show_page(cr.get());
    }
    // Finishing writes out the rest of the document, so `bytes` is complete only after this, and
    // write errors show in the status.
    cairo_surface_finish(surface.get());
    if (const cairo_status_t status = cairo_surface_status(surface.get());
        status != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(status);
        return {};
    }
    return bytes;
}

} // namespace pdf
