#pragma once

// Runs a program the way a shell would and collects what it printed and how it ended.

#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
    int exitStatus = -1; // -1 when it did not exit normally (a signal)
    std::string out;
    std::string err;
};

// Where the program's standard output goes: a pipe read into `out`, /dev/full (every write
// fails), or nowhere at all (the descriptor closed, as `>&-` leaves it).
enum class StandardOutput { Pipe, DevFull, Closed };

ProcessResult runProcess(const std::vector<std::string>& argv,
                         StandardOutput output = StandardOutput::Pipe);

} // namespace testing_support
