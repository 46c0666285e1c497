#pragma once

#include "arguments.h"

#include <string>
#include <string_view>

namespace cli {

// open=FILE: the maze file's walls and marks as a step (maze/steps.h), read at once. Throws
// InputError naming the file, and the line and column of what is wrong in it, for a file that
// cannot be read or is no maze file; the error points to the help of the command that read it.
inline constexpr std::string_view OpenWord = "open=";
Step openStep(std::string_view text, const std::string& command = "run");

} // namespace cli
