#pragma once

#include <string>
#include <string_view>

namespace maze {

// Text from outside (a step typed, a file's name, a line of a file) as it may be echoed on a
// terminal or in a message: control characters, invisible ones and bytes that are no UTF-8
// shown by their code ("\x1b", "\xe2\x80\xae"), everything else as it is. Echoed raw, such
// text could move the cursor, retitle the terminal or turn the rest of the line around.
std::string printable(std::string_view text);

} // namespace maze
