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

  private:
    std::map<const CLI::App*, std::string> usages;
};

} // namespace cli
