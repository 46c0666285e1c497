#include "shape_options.h"

#include "parsed_into.h"

#include <charconv>

namespace cli {

std::optional<maze::MazeSize> parseSize(std::string_view text) {
    return maze::parseMazeSize(text);
}

std::optional<int> parseWallShare(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || text.size() > 2 || error != std::errc{} || stop != end || value < 0 ||
        value > maze::MostWallShare)
        return std::nullopt;
    return value;
}

void addShapeOptions(CLI::App* command, maze::MazeShape& shape) {
    command
        ->add_option_function<std::string>(
            "--size",
            parsedInto(shape.size, parseSize, "a size (WIDTHxHEIGHT, each 5 to 50, as 20x20)"),
            "Each maze W columns by H rows, 5 to 50 each\n"
            "(default 50x50)")
        ->option_text("WxH");
    command
        ->add_option_function<std::string>(
            "--walls",
            parsedInto(shape.wallShare, parseWallShare, "a wall share (0 to 60 percent)"),
            "Each interior cell a wall at P percent, 0 to 60\n"
            "(default 39)")
        ->option_text("P");
}

std::string shapeSteps(const maze::MazeShape& shape) {
    std::string steps;
    if (shape.size != maze::FullSize)
        steps += "size=" + maze::sizeText(shape.size);
    if (shape.wallShare != maze::DefaultWallShare)
        steps += (steps.empty() ? "walls=" : " walls=") + std::to_string(shape.wallShare);
    return steps;
}

} // namespace cli
