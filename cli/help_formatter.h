#pragma once

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <string_view>

namespace cli {

inline constexpr std::string_view Program = "labyrinth-cli";

// CLI11's help with the usage lines written out: "labyrinth-cli stats [--json] [--seed SEED]
// [--threads N] COUNT" rather than "labyrinth-cli stats [OPTIONS] COUNT".
class HelpFormatter : public CLI::Formatter {
  public:
    HelpFormatter() {
        column_width(20);
        label("Positionals", "Arguments");
        label("REQUIRED", "");
    }

    // The usage of one command: what follows its name.
    void setUsage(const CLI::App* command, std::string arguments) {
        usages[command] = std::move(arguments);
    }

    std::string make_usage(const CLI::App* app, std::string) const override;
    // CLI11 2.1.2 puts a blank line both after an option group and before the next: a group
    // after "Options" keeps one.
    std::string make_group(std::string group, bool isPositional,
                           std::vector<const CLI::Option*> options) const override {
        const bool later = !isPositional && group != "Options";
        std::string text = CLI::Formatter::make_group(std::move(group), isPositional, options);
        return later && !text.empty() && text.front() == '\n' ? text.substr(1) : text;
    }

  private:
    std::map<const CLI::App*, std::string> usages;
};

} // namespace cli
