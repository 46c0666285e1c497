#pragma once

#include "compare_options.h"

#include <maze/session.h>

#include <string>

namespace cli {

// The comparison compare prints: a table, a line an algorithm, or one JSON object.
std::string compareOutput(const CompareOptions& options);

// run --svg --algorithm NAME: the picture of the maze as `algorithm` searches it, its path over
// the cells it labelled; InputError where the maze has no marks.
std::string searchPicture(const maze::Session& run, maze::Algorithm algorithm,
                          const std::string& title);

} // namespace cli
