/*
 * Parses an SVG with librsvg, renders it with cairo into an image of its own pixel size and
 * repacks that as three-byte pixels over white. A failed parse, size query or rendering gives an
 * empty frame and a text in `error`.
 */
#include "svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace animation {

Frame rasterSvg(std::string_view svg, std::string& error) {
    GError* failure = nullptr;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(),
                                  &failure),
        g_object_unref);
    // `failure` stays null where librsvg gives no reason, as with a size below one pixel; the
    // fixed text is used then.
    const auto failed = [&] {
        error = failure ? failure->message : "librsvg cannot draw it";
        if (failure)
            g_error_free(failure);
        return Frame{};
    };
    if (!handle)
        return failed();
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) || w < 1 || h < 1)
        return failed();
    // Rounded up to whole pixels: a width of 100.2 gives 101, and the viewport below takes the
    // rounded sides.
    Frame frame{static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)), {}};
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(frame.width),
                                 static_cast<double>(frame.height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &failure))
        return failed();
    // Pending drawing must reach the image's memory before it is read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    frame.rgb.resize(static_cast<std::size_t>(frame.width) *
                     static_cast<std::size_t>(frame.height) * 3);
    std::uint8_t* out = frame.rgb.data();
    for (int y = 0; y < frame.height; ++y) {
        // Rows lie `stride` bytes apart, which may be more than four times the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < frame.width; ++x) {
            // Premultiplied over white: what shows where the picture leaves the ground bare.
            const std::uint32_t p = row[x];
            // A premultiplied channel is at most alpha, so the sum stays within 255: half-covered
            // red (alpha 128, red 128) gives 255, 127, 127, and a bare pixel gives white.
            const std::uint32_t a = p >> 24;
            for (const int shift : {16, 8, 0})
                *out++ = static_cast<std::uint8_t>(((p >> shift) & 0xff) + (255 - a));
        }
    }
    return frame;
}

} // namespace animation
