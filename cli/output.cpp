/*
 * Writes text to standard output and flushes it, as buffered output may fail only then; errno is
 * cleared first so that no older error is given as the reason.
 */
#include "output.h"

#include "report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace cli {

bool writeOutput(std::string_view text) {
    errno = 0;
    const bool written =
        std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    if (written)
        return true;
    const int reason = errno;
    report(std::string("cannot write output: ") +
               (reason != 0 ? std::strerror(reason) : "unknown error"),
           1);
    return false;
}

} // namespace cli
