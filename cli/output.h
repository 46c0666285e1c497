#pragma once

#include <string_view>

namespace cli {

// Writes all of text to standard output and flushes it. On failure (a full disk, a closed
// descriptor) it prints "labyrinth-cli: cannot write output: <reason>" on standard error and
// returns false. A closed pipe ends the program by SIGPIPE, silently, as usual.
bool writeOutput(std::string_view text);

} // namespace cli
