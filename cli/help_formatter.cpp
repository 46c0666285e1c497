/*
 * Writes the usage part of the help from the lines stored with setUsage, for one command or for
 * the whole program.
 */
#include "help_formatter.h"

namespace cli {

std::string HelpFormatter::make_usage(const CLI::App* app, std::string) const {
    const auto line = [](const CLI::App* command, const std::string& arguments) {
        return std::string(Program) + " " + command->get_name() + " " + arguments + "\n";
    };
    std::string usage = "\nUsage: ";
    // at() throws for a command without a stored line, so setUsage must come before its help.
    if (app->get_parent() != nullptr)
        return usage + line(app, usages.at(app));
    for (const CLI::App* command : app->get_subcommands({}))
        if (usages.count(command) != 0)
            usage += line(command, usages.at(command)) + "       ";
    return usage + std::string(Program) + " --help | --version\n";
}

} // namespace cli
