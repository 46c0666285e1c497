/*
 * Carries a maze shape between the command line and the steps of a run. The options write straight
 * into the caller's MazeShape, which must outlive parsing and keeps its own values where an option
 * is absent; shapeSteps goes the other way.
 */
#include "shape_options.h"

#include "parsed_into.h"

#include <maze/steps.h>

namespace cli {

void addShapeOptions(CLI::App* command, maze::MazeShape& shape) {
    command
        ->add_option_function<std::string>(
            "--size",
            parsedInto(shape.size, maze::parseMazeSize,
                       "a size (WIDTHxHEIGHT, each 5 to 50, as 20x20)"),
            "Each maze W columns by H rows, 5 to 50 each\n"
            "(default 50x50)")
        ->option_text("WxH");
    command
        ->add_option_function<std::string>(
            "--walls",
            parsedInto(shape.wallShare, maze::parseWallShare, "a wall share (0 to 60 percent)"),
            "Each interior cell a wall at P percent, 0 to 60\n"
            "(default 39)")
        ->option_text("P");
}

std::string shapeSteps(const maze::MazeShape& shape) {
    std::string steps;
    if (shape.size != maze::FullSize)
        steps += "size=" + maze::sizeText(shape.size);
    // The blank is needed only after a size: 20x20 at 45 percent gives "size=20x20 walls=45", the
    // full size at 45 percent just "walls=45".
    if (shape.wallShare != maze::DefaultWallShare)
        steps += (steps.empty() ? "walls=" : " walls=") + std::to_string(shape.wallShare);
    return steps;
}

} // namespace cli
