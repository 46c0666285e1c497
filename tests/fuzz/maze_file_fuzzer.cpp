// Fuzz target: reads any bytes as a maze file. The reader must end without a fault of memory or
// arithmetic; a fault it reports has a place inside the file and a message in both languages;
// a file it accepts has its ring of walls and both marks or none, and written back it reads
// again to the same maze.

#include <maze/maze_file.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "maze_file_fuzzer: %s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = maze::readMazeFile(bytes);
    if (const auto* error = std::get_if<maze::MazeFileError>(&read)) {
        const int lines = 2 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
        if (error->line < 0 || error->line > lines || error->column < 0 ||
            (error->kind != maze::MazeFileError::Kind::TooLarge &&
             error->kind != maze::MazeFileError::Kind::Utf16 && error->line == 0))
            fail("a fault outside the file: line " + std::to_string(error->line));
        if (maze::describeEnglish(*error).empty() || maze::describeGerman(*error).empty())
            fail("a fault without a message");
        return 0;
    }
    const maze::MazeFile& file = std::get<maze::MazeFile>(read);
    file.grid.forEachCell([&](int row, int col, maze::CellCode code) {
        if (maze::isRing(file.grid, row, col) && code != maze::cell::Wall)
            fail("an open ring accepted");
    });
    const auto holds = [&](const std::optional<std::pair<int, int>>& mark, maze::CellCode code) {
        return mark ? file.grid.at(mark->first, mark->second) == code : true;
    };
    if (!holds(file.start, maze::cell::Start) || !holds(file.finish, maze::cell::Finish))
        fail("a mark's place that does not hold it");
    const auto again = maze::readMazeFile(maze::writeMazeFile(file.grid));
    if (!std::holds_alternative<maze::MazeFile>(again) ||
        std::get<maze::MazeFile>(again).grid != file.grid)
        fail("a maze written back does not read as itself");
    return 0;
}
