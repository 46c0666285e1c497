// Writes the maze library's table of cell kinds as an ES module for the page, at build time, so
// that the page's cell texts, names and colours are the library's own.

#include <maze/cell_kinds.h>
#include <maze/cell_weights.h>

#include <cstdio>
#include <iterator>
#include <string>

namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text)
        out += ch == '"' || ch == '\\' ? std::string("\\") + ch : std::string(1, ch);
    return out + "\"";
}

} // namespace

int main() {
    std::printf("// Made from maze/cell_kinds.h when the page is built; do not edit.\n"
                "// The cell kinds by the library's code (wave numbers are positive and shown "
                "blank).\nexport const CellKinds = new Map([\n");
    for (const maze::CellKind& kind : maze::CellKinds)
        std::printf("  [%d, { text: %s, shown: %s, spoken: %s, fill: %s }],\n", kind.code,
                    quoted(kind.text).c_str(), quoted(std::string(1, kind.shown)).c_str(),
                    quoted(kind.spoken).c_str(),
                    quoted(kind.fill ? maze::hex(*kind.fill) : std::string()).c_str());
    std::printf("]);\n\n// The marks' codes by name.\nexport const Cell = Object.freeze({\n");
    const char* names[] = {"Empty", "Wall", "Block", "Start", "Finish", "Path"};
    static_assert(std::size(names) == maze::CellKinds.size());
    for (std::size_t i = 0; i < maze::CellKinds.size(); ++i)
        std::printf("  %s: %d,\n", names[i], maze::CellKinds[i].code);
    std::printf("});\n\nexport const WaveColours = [");
    for (std::size_t i = 0; i < maze::Colours.wave.size(); ++i)
        std::printf("%s%s", i == 0 ? "" : ", ", quoted(maze::hex(maze::Colours.wave[i])).c_str());
    std::printf("];\nexport const Ground = %s;\nexport const BlockColour = %s;\n"
                "export const FrontColour = %s;\nexport const WavePathColour = %s;\n"
                "export const BlockNameWhileEditing = %s;\n",
                quoted(maze::hex(maze::Colours.ground)).c_str(),
                quoted(maze::hex(maze::Colours.block)).c_str(),
                quoted(maze::hex(maze::Colours.front)).c_str(),
                quoted(maze::hex(maze::Colours.path)).c_str(),
                quoted(maze::BlockNameWhileEditing).c_str());
    // A floor cell's colour by its cost, 0 to 9: none ("") where it costs 1.
    std::printf("export const CostFills = [");
    for (int weight = 0; weight <= maze::MostWeight; ++weight)
        std::printf(
            "%s%s", weight == 0 ? "" : ", ",
            quoted(weight <= maze::LeastWeight ? std::string() : maze::hex(maze::costFill(weight)))
                .c_str());
    std::printf("];\n");
    return 0;
}
