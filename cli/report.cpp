/*
 * Writes an error as one line on standard error; the message is copied first, since a string_view
 * need not end in the null that %s reads up to.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace cli {

int report(std::string_view message, int status) {
    std::string line(message);
    std::replace_if(
        line.begin(), line.end(), [](char ch) { return ch == '\n' || ch == '\r'; }, ' ');
    std::fprintf(stderr, "labyrinth-cli: %s\n", line.c_str());
    return status;
}

} // namespace cli
