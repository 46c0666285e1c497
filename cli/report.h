#pragma once

#include <string_view>

namespace cli {

// Prints one line "labyrinth-cli: MESSAGE" on standard error (line breaks in the message become
// blanks) and returns status, for main to exit with.
int report(std::string_view message, int status);

} // namespace cli
