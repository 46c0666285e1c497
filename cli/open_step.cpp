#include "open_step.h"

#include <maze/maze_file.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace cli {

Step openStep(std::string_view text, const std::string& command) {
    const std::string path(text.substr(OpenWord.size()));
    if (path.empty())
        throw InputError("'open=' needs a file: open=FILE", command);
    const std::string shown = printable(path);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw InputError(shown + ": cannot read it: " + std::strerror(errno), command);
    // One byte more than any maze file can have tells a file that is too large.
    std::string bytes(maze::MazeFileMostBytes + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad())
        throw InputError(shown + ": cannot read it: " + std::strerror(errno), command);
    bytes.resize(static_cast<std::size_t>(file.gcount()));

    auto read = maze::readMazeFile(bytes);
    if (const auto* error = std::get_if<maze::MazeFileError>(&read))
        throw InputError(shown + ": " + maze::describeEnglish(*error), command);
    Step step{};
    step.kind = Step::Kind::Maze;
    step.text = std::string(text);
    step.maze = std::make_shared<const maze::MazeFile>(std::get<maze::MazeFile>(std::move(read)));
    return step;
}

} // namespace cli
