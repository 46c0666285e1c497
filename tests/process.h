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

ProcessResult runProcess(const std::vector<std::string>& argv);

} // namespace testing_support
