// Writes the window's geometry (maze/window_layout.h) for the page at build time: as an ES
// module (layout.js) for its scripts, or with --css as custom properties (layout.css) for its
// style sheet, so that the page's sizes and places are the window's own.

#include <maze/window_layout.h>

#include <cstdio>
#include <cstring>

namespace {

namespace w = maze::window;

struct Named {
    const char* id;
    w::Place place;
};
constexpr Named Buttons[] = {{"cmd_CreateLab", w::CreateLabButton},
                             {"cmd_WorkLab", w::WorkLabButton},
                             {"cmd_CreateStarFin", w::CreateStarFinButton}};

void module() {
    std::printf("// Made from maze/window_layout.h when the page is built; do not edit.\n"
                "export const Layout = Object.freeze({\n"
                "  clientWidth: %d, clientHeight: %d,\n"
                "  cellPitch: %d, fieldOrigin: %d, fieldWidth: %d, fieldHeight: %d,\n"
                "  buttons: {\n",
                w::ClientWidth, w::ClientHeight, w::CellPitch, w::FieldOrigin, w::FieldWidth,
                w::FieldHeight);
    for (const Named& b : Buttons)
        std::printf("    %s: { left: %d, top: %d, width: %d, height: %d },\n", b.id, b.place.left,
                    b.place.top, b.place.width, b.place.height);
    std::printf("  },\n});\n");
}

void styleSheet() {
    std::printf("/* Made from maze/window_layout.h when the page is built; do not edit. */\n"
                ":root {\n  --client-width: %dpx;\n  --client-height: %dpx;\n"
                "  --field-origin: %dpx;\n  --field-side: %dpx;\n"
                "  --field-width: %dpx;\n  --field-height: %dpx;\n",
                w::ClientWidth, w::ClientHeight, w::FieldOrigin, 50 * w::CellPitch, w::FieldWidth,
                w::FieldHeight);
    for (const Named& b : Buttons)
        std::printf("  --%s-left: %dpx;\n  --%s-top: %dpx;\n  --%s-width: %dpx;\n"
                    "  --%s-height: %dpx;\n",
                    b.id, b.place.left, b.id, b.place.top, b.id, b.place.width, b.id,
                    b.place.height);
    std::printf("}\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--css") == 0)
        styleSheet();
    else
        module();
    return 0;
}
