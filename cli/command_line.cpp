#include "command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>
#include <sstream>
#include <string_view>

namespace cli {

namespace {

constexpr std::string_view Program = "labyrinth-cli";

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

    std::string make_usage(const CLI::App* app, std::string) const override {
        const auto line = [](const CLI::App* command, const std::string& arguments) {
            return std::string(Program) + " " + command->get_name() + " " + arguments + "\n";
        };
        std::string usage = "\nUsage: ";
        if (app->get_parent() != nullptr)
            return usage + line(app, usages.at(app));
        for (const CLI::App* command : app->get_subcommands({}))
            if (usages.count(command) != 0)
                usage += line(command, usages.at(command)) + "       ";
        return usage + std::string(Program) + " --help | --version\n";
    }

  private:
    std::map<const CLI::App*, std::string> usages;
};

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

// What CLI11's messages say, read in this one place (checked against CLI11 2.1.2): an option
// left without its value is named first in the message, before a colon.
std::string optionNamedIn(const CLI::ArgumentMismatch& e) {
    const std::string what = e.what();
    return what.substr(0, what.find(':'));
}

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The nearest of the candidates to a mistyped word, if any is near enough to be meant.
std::string nearest(std::string_view word, const std::vector<std::string>& candidates) {
    std::string best;
    std::size_t bestDistance = 3;
    for (const std::string& candidate : candidates) {
        const std::size_t d = editDistance(word, candidate);
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<std::string> commandNames(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands({}))
        names.push_back(command->get_name());
    return names;
}

std::vector<std::string> longOptionNames(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options())
        for (const std::string& name : option->get_lnames())
            names.push_back("--" + name);
    return names;
}

std::string unknownCommand(const CLI::App& app, const std::string& word) {
    const std::string message = "unknown command '" + printable(word) + "'";
    const std::vector<std::string> names = commandNames(app);
    if (const std::string meant = nearest(word, names); !meant.empty())
        return message + "; did you mean '" + meant + "'?";
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return message + " (the commands are " + list + ")";
}

// The command the line names, or none.
const CLI::App* parsedCommand(const CLI::App& app) {
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    return parsed.empty() ? nullptr : parsed.front();
}

std::string nameOf(const CLI::App* command) {
    return command ? command->get_name() : std::string();
}

// Arguments CLI11 could not place. An option of a command given before the command is the
// usual slip; a word where the command belongs is a misspelt command.
InputError unexpectedArguments(const CLI::App& app) {
    const std::vector<std::string> left = app.remaining(true);
    const std::string first = left.empty() ? std::string() : left.front();
    const bool isOption = first.rfind('-', 0) == 0;
    const CLI::App* command = parsedCommand(app);
    // The command given, or without one every command, may own the option.
    const std::vector<const CLI::App*> owners =
        command ? std::vector<const CLI::App*>{command} : app.get_subcommands({});
    for (const CLI::App* owner : owners)
        if (isOption && owner->get_option_no_throw(first) != nullptr)
            return InputError("option " + printable(first) + " belongs after the command, as in '" +
                                  std::string(Program) + " " + owner->get_name() + " " +
                                  printable(first) + " ...'",
                              owner->get_name());
    if (!command)
        return InputError(isOption ? "unknown option " + printable(first)
                                   : unknownCommand(app, first));
    const std::string& name = command->get_name();
    if (!isOption)
        return InputError("unexpected argument '" + printable(first) + "' for " + name, name);
    if (app.get_option_no_throw(first) != nullptr)
        return InputError("option " + printable(first) + " goes before the command, as in '" +
                              std::string(Program) + " " + printable(first) + "'",
                          name);
    std::string message = "unknown option " + printable(first) + " for " + name;
    if (const std::string meant = nearest(first, longOptionNames(*command)); !meant.empty())
        message += "; did you mean " + meant + "?";
    return InputError(message, name);
}

// A required argument of the command is missing: its positional names what.
InputError missingArgumentOf(const CLI::App& command) {
    for (const CLI::Option* option : command.get_options())
        if (option->get_positional())
            return InputError(command.get_name() + " needs " +
                                  (option->get_expected_max() > 1 ? "at least one " : "a ") +
                                  option->get_name(),
                              command.get_name());
    return InputError(command.get_name() + " needs more arguments", command.get_name());
}

// A required argument is missing. CLI11 reads a command after "--" too ("-- run create" runs),
// but does not report it as parsed when its arguments are missing ("-- run"); a word where the
// command belongs is a misspelt one.
InputError missingArgument(const CLI::App& app, int argc, const char* const* argv) {
    if (const CLI::App* command = parsedCommand(app))
        return missingArgumentOf(*command);
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--")
            continue;
        for (const CLI::App* command : app.get_subcommands({}))
            if (command->get_name() == word)
                return missingArgumentOf(*command);
        if (word.rfind('-', 0) != 0)
            return InputError(unknownCommand(app, argv[i]));
    }
    return InputError("a command is needed: run or stats");
}

// --version belongs to the program, not to a command; after a command CLI11 would read it as
// a missing argument of that command instead.
void rejectVersionAfterCommand(const CLI::App& app, int argc, const char* const* argv) {
    const std::vector<std::string> commands = commandNames(app);
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (std::find(commands.begin(), commands.end(), word) == commands.end())
            continue;
        for (int j = i + 1; j < argc; ++j)
            if (std::string_view(argv[j]) == "--version")
                throw InputError(
                    "option --version goes before the command, as in 'labyrinth-cli --version'",
                    word);
        return;
    }
}

// "--json=0" would switch JSON off and "--help=x" be read as "--help": a flag takes no value.
// And "--threads= 10" would take the 10 as the thread count, so that COUNT were missing: an
// option written with "=" has its value there. CLI11 reads both otherwise, so they are
// refused here, by what CLI11 knows of each option.
void rejectMisplacedValues(const CLI::App& app, int argc, const char* const* argv) {
    const CLI::App* command = &app;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--")
            return;
        if (command == &app)
            for (const CLI::App* named : app.get_subcommands({}))
                if (named->get_name() == word)
                    command = named;
        const std::size_t equals = word.find('=');
        if (word.rfind("--", 0) != 0 || equals == std::string::npos)
            continue;
        const std::string name = word.substr(0, equals);
        const CLI::Option* option = command->get_option_no_throw(name);
        if (!option && command != &app)
            option = app.get_option_no_throw(name);
        if (!option)
            continue;
        const std::string commandName = command == &app ? std::string() : command->get_name();
        if (option->get_expected_max() == 0)
            throw InputError("option " + name + " takes no value: write '" + name + "' alone",
                             commandName);
        if (equals + 1 == word.size())
            throw InputError("option " + name + " needs a value after '='", commandName);
    }
}

void rejectRepeatedOptions(const CLI::App& command) {
    for (const CLI::Option* option : command.get_options())
        if (!option->get_positional() && option->count() > 1)
            throw InputError("option " + option->get_name() + " is given more than once",
                             command.get_name());
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Random 50 x 50 mazes, marked with a start and a finish and solved by\n"
                 "Lee's wave algorithm, as in the Labyrinth window.",
                 std::string(Program)};
    auto formatter = std::make_shared<HelpFormatter>();
    app.formatter(formatter);
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.set_version_flag("--version",
                         std::string(Program) + " " + LABYRINTH_VERSION +
                             "\nLicense MIT: free to use, change and share; no warranty.",
                         "Print the version and licence and exit");
    // Repeated options are reported after parsing, naming the option.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.footer("Run 'labyrinth-cli help COMMAND' for the steps and options of a command.\n\n"
               "Examples:\n"
               "  labyrinth-cli run create place solve\n"
               "  labyrinth-cli run --json create=5 place=6 solve\n"
               "  labyrinth-cli stats --seed 1 20000");

    RunOptions run;
    CLI::App* runCommand = app.add_subcommand("run", "Run steps on a fresh grid and print the maze")
                               ->group("Commands");
    formatter->setUsage(runCommand, "[--json | --svg [--wave]] STEP...");
    runCommand->add_flag("--json", run.json, "Print one JSON object: cells, marks, solves, seeds");
    runCommand->add_flag("--svg", run.svg, "Print the final picture as an SVG document");
    runCommand->add_flag("--wave", run.wave,
                         "With --svg: draw the last solve's wave under the path,\n"
                         "each front in the colour of its wave number");
    runCommand
        ->add_option_function<std::vector<std::string>>(
            "STEP",
            [&run](const std::vector<std::string>& texts) {
                Step step{};
                const auto parse = parsedInto(step, parseStep,
                                              "a step (create, create=SEED, place, place=SEED or "
                                              "solve; SEED from 0 to 4294967295)");
                for (const std::string& text : texts) {
                    parse(text);
                    run.steps.push_back(step);
                }
            },
            "create, create=SEED, place, place=SEED or solve, in\n"
            "the window's order: create first, place once on each\n"
            "new maze, solve after place; SEED is 0 to 4294967295,\n"
            "the tick counter without one")
        ->type_name("")
        ->required();
    // CLI11 2.1.2 ends a command at "--" once its positionals have all they need, and the steps
    // after it are left over; a positional that never fills (STEP takes every word) keeps "--"
    // inside the command, so that what follows it are steps, whatever they look like.
    runCommand->add_option("STEPS-AFTER-MARK", run.unused)->group("");
    runCommand->footer("Examples:\n"
                       "  labyrinth-cli run create place solve\n"
                       "  labyrinth-cli run create=1 place=2 solve\n"
                       "  labyrinth-cli run --json create=5 place=6 solve solve\n"
                       "  labyrinth-cli run --svg create=5 place=6 solve > maze.svg\n"
                       "  labyrinth-cli run --svg --wave create=5 place=6 solve > wave.svg");

    StatsOptions stats;
    CLI::App* statsCommand =
        app.add_subcommand("stats", "Run COUNT maze cycles and report figures")->group("Commands");
    formatter->setUsage(statsCommand, "[--json] [--seed SEED] [--threads N] COUNT");
    statsCommand->add_flag("--json", stats.json, "Print the figures as one JSON object");
    statsCommand
        ->add_option_function<std::string>(
            "--seed", parsedInto(stats.seed, parseSeed, "a seed (a number from 0 to 4294967295)"),
            "First seed (default: the tick counter); cycle i creates\n"
            "with SEED + 2i and places with SEED + 2i + 1")
        ->option_text("SEED");
    statsCommand
        ->add_option_function<std::string>(
            "--threads", parsedInto(stats.threads, parseThreads, "a thread count (1 to 1024)"),
            "Threads to share the cycles (default: the CPUs this\n"
            "process may use); the figures stay the same")
        ->option_text("N");
    statsCommand
        ->add_option_function<std::string>(
            "COUNT",
            parsedInto(stats.count, parseCount,
                       "a count (a whole number from 1 to " + std::to_string(MaxCount) + ")"),
            "How many mazes, from 1 to " + std::to_string(MaxCount))
        ->type_name("")
        ->required();
    statsCommand->footer("Examples:\n"
                         "  labyrinth-cli stats 100000\n"
                         "  labyrinth-cli stats --seed 1 20000\n"
                         "  labyrinth-cli stats --json --seed 7 --threads 1 5000");

    // Listed with the commands, and read here before CLI11 parses: everything after "help" is
    // its topic, even the name of another command.
    CLI::App* helpCommand =
        app.add_subcommand("help", "Print the help of the program or of a command")
            ->group("Commands");
    formatter->setUsage(helpCommand, "[COMMAND]");
    std::string topic;
    helpCommand->add_option("COMMAND", topic, "run, stats or help; without one, the program's help")
        ->type_name("");
    helpCommand->footer("Examples:\n"
                        "  labyrinth-cli help\n"
                        "  labyrinth-cli help stats");
    if (argc > 1 && argv[1] == helpCommand->get_name()) {
        if (argc == 2)
            return Printout{app.help()};
        if (argc > 3)
            throw InputError("unexpected argument '" + printable(argv[3]) + "' for help", "help");
        const std::string_view asked = argv[2];
        if (asked == "-h" || asked == "--help")
            return Printout{helpCommand->help()};
        for (const CLI::App* command : {runCommand, statsCommand, helpCommand})
            if (command->get_name() == asked)
                return Printout{command->help()};
        throw InputError(unknownCommand(app, argv[2]), "help");
    }

    rejectVersionAfterCommand(app, argc, argv);
    rejectMisplacedValues(app, argc, argv);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::ostringstream out, err;
        app.exit(e, out, err);
        return Printout{out.str()};
    } catch (const CLI::CallForVersion& e) {
        // CLI11 answers --version as soon as it reads it; anything beside it is a slip.
        for (int i = 1; i < argc; ++i)
            if (std::string_view(argv[i]) != "--version")
                throw InputError("unexpected argument '" + printable(argv[i]) + "' for --version");
        return Printout{std::string(e.what()) + "\n"};
    } catch (const CLI::ExtrasError&) {
        throw unexpectedArguments(app);
    } catch (const CLI::RequiredError&) {
        throw missingArgument(app, argc, argv);
    } catch (const CLI::ArgumentMismatch& e) {
        // The only mismatch left is an option without its value.
        throw InputError("option " + printable(optionNamedIn(e)) + " needs a value",
                         nameOf(parsedCommand(app)));
    } catch (const CLI::ParseError& e) {
        // CLI11's own words may quote what was typed.
        throw InputError(printable(e.what()), nameOf(parsedCommand(app)));
    }

    if (*runCommand) {
        rejectRepeatedOptions(*runCommand);
        if (run.json && run.svg)
            throw InputError("--json and --svg exclude each other: choose one", "run");
        if (run.wave && !run.svg)
            throw InputError("--wave draws into the SVG picture: give --svg too", "run");
        return run;
    }
    if (*statsCommand) {
        rejectRepeatedOptions(*statsCommand);
        return stats;
    }
    throw InputError("a command is needed: " + runCommand->get_name() + " or " +
                     statsCommand->get_name());
}

} // namespace cli
