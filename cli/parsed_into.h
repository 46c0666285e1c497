#pragma once

#include "arguments.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

namespace cli {

// Turns an option's text into its value once, with a plain message for text that does not
// parse; `what` names what the text should have been ("a seed (0 to 4294967295)").
template <typename Target, typename Parse>
std::function<void(const std::string&)> parsedInto(Target& target, Parse parse, std::string what) {
    return [&target, parse, what = std::move(what)](const std::string& text) {
        const auto value = parse(text);
        if (!value)
            throw CLI::ValidationError("'" + printable(text) + "' is not " + what);
        target = *value;
    };
}

} // namespace cli
