// The help command: "labyrinth-cli help [COMMAND]".

#include "help_command.h"

#include "parse_errors.h"

namespace cli {

CLI::App* addHelpCommand(CLI::App& app, HelpFormatter& formatter) {
    // Listed with the commands, and read here before CLI11 parses: everything after "help" is
    // its topic, even the name of another command.
    CLI::App* helpCommand =
        app.add_subcommand("help", "Print the help of the program or of a command")
            ->group("Commands");
    formatter.setUsage(helpCommand, "[COMMAND]");
    helpCommand
        ->add_option("COMMAND",
                     "run, stats, find, compare, sheet or help; without\none, the program's help")
        ->type_name("");
    helpCommand->footer("Examples:\n"
                        "  labyrinth-cli help\n"
                        "  labyrinth-cli help stats");
    return helpCommand;
}

std::optional<Printout> helpAsked(const CLI::App& app, const CLI::App& helpCommand, int argc,
                                  const char* const* argv) {
    if (argc > 1 && argv[1] == helpCommand.get_name()) {
        if (argc == 2)
            return Printout{app.help()};
        if (argc > 3)
            throw InputError("unexpected argument '" + printable(argv[3]) + "' for help", "help");
        const std::string_view asked = argv[2];
        if (asked == "-h" || asked == "--help")
            return Printout{helpCommand.help()};
        for (const CLI::App* command : app.get_subcommands({}))
            if (command->get_name() == asked)
                return Printout{command->help()};
        throw InputError(unknownCommand(app, argv[2]), "help");
    }

    return std::nullopt;
}

} // namespace cli
