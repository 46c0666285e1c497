#pragma once

#include "run_command.h"

#include <string>
#include <vector>

namespace cli {

// The final picture of a run as a standalone SVG 1.1 document: the 50 × 50 field at 10 units a
// cell on an opaque white ground, walls as dark squares, start, finish and path in colours of
// their own, the start and finish lettered "S" and "F", and a title naming the steps, the seeds
// they used and the outcome of the last solve.
std::string renderSvg(const RunOutcome& outcome, const std::vector<Step>& steps);

} // namespace cli
