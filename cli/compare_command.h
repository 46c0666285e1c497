#pragma once

#include "compare_options.h"

#include <string>

namespace cli {

// The comparison compare prints: a table, a line an algorithm, or one JSON object.
std::string compareOutput(const CompareOptions& options);

} // namespace cli
