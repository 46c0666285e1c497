#include "open_step.h"

#include <maze/maze_file.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace cli {

namespace {

// The file's bytes, one more than any maze file has at most, so that a larger one is told;
// read only where it is a regular file: a pipe would keep the program waiting for a writer,
// a device or a socket could give bytes without end or never.
std::string mazeFileBytes(const std::string& path, const std::string& shown,
                          const std::string& command) {
    const auto unreadable = [&](const std::string& why) {
        return InputError(shown + ": cannot read it: " + why, command);
    };
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        throw unreadable(error.message());
    if (std::filesystem::is_directory(status))
        throw unreadable(std::strerror(EISDIR));
    if (!std::filesystem::is_regular_file(status))
        throw InputError(shown + ": is not a regular file (a pipe, a device or a socket), so it "
                                 "is not read",
                         command);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw unreadable(std::strerror(errno));
    std::string bytes(maze::MazeFileMostBytes + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad())
        throw unreadable(std::strerror(errno));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

} // namespace

Step openStep(std::string_view text, const std::string& command) {
    const std::string path(text.substr(OpenWord.size()));
    if (path.empty())
        throw InputError("'open=' needs a file: open=FILE", command);
    const std::string shown = printable(path);
    const std::string bytes = mazeFileBytes(path, shown, command);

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
