#pragma once

#include "session.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maze {

// A seed is a decimal number from 0 to 4294967295, digits only.
std::optional<std::uint32_t> parseSeed(std::string_view text);

// One step as written in labyrinth-cli run and in the page's address: create, create=SEED,
// place, place=SEED or solve.
struct Step {
    using Kind = StepKind;
    Kind kind;
    std::optional<std::uint32_t> seed; // none: seed from the session's source
    std::string text;                  // as written, for messages
};
std::optional<Step> parseStep(std::string_view text);

// The first step the order of steps refuses, and what it needs (refusal()); none where all may
// come in turn.
struct RefusedStep {
    std::size_t index;
    std::string_view needs;
};
std::optional<RefusedStep> firstRefusedStep(const std::vector<Step>& steps);

// Runs the steps on the session, which the order must allow.
void runSteps(Session& session, const std::vector<Step>& steps);

} // namespace maze
