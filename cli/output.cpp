#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cli {

bool writeOutput(std::string_view text) {
    errno = 0;
    const bool written =
        std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    if (written)
        return true;
    const int reason = errno;
    std::fprintf(stderr, "labyrinth-cli: cannot write output: %s\n",
                 reason != 0 ? std::strerror(reason) : "unknown error");
    return false;
}

} // namespace cli
