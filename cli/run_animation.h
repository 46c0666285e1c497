#pragma once

#include "run_options.h"

#include <maze/session.h>

#include <string>

namespace cli {

// The lesson of the run's last solve as the animation run --gif or --apng asks for: the bytes
// of the file, a frame for each step asked (InputError for steps beyond the lesson's last).
std::string runAnimation(const RunOptions& options, const maze::Session& run,
                         const std::string& title);

// Writes the animation to the file --gif or --apng names, or to standard output for "-"; an
// existing file only with --force. Throws std::runtime_error with the reason where it cannot.
void writeAnimation(const RunOptions& options, const std::string& bytes);

} // namespace cli
