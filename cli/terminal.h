#pragma once

namespace cli {

// Standard error is a terminal that can redraw a line in place: not a file or pipe, and not a
// terminal that calls itself dumb.
bool errorsGoToTerminal();

// Columns of the terminal standard error shows on, or 80 when it cannot be told.
int terminalWidth();

} // namespace cli
