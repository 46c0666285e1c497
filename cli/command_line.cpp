#include "command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

namespace cli {

namespace {

struct CommandHelp {
    std::string_view name;
    std::string_view usage;
};
constexpr std::array<CommandHelp, 2> Commands{{
    {"run", "labyrinth-cli run [--json] STEP..."},
    {"stats", "labyrinth-cli stats [--json] [--seed SEED] [--threads N] COUNT"},
}};

// CLI11's help with the usage lines written out, and without its type names and markers:
// "--seed SEED", not "--seed TEXT:SEED REQUIRED".
class HelpFormatter : public CLI::Formatter {
  public:
    HelpFormatter() { column_width(20); }

    std::string make_usage(const CLI::App* app, std::string) const override {
        std::string usage = "\nUsage: ";
        for (const CommandHelp& command : Commands) {
            if (app->get_name() == command.name)
                return usage.append(command.usage).append("\n");
            if (app->get_parent() == nullptr)
                usage.append(command.usage).append("\n       ");
        }
        return usage.append("labyrinth-cli --help | --version\n");
    }

    std::string make_positionals(const CLI::App* app) const override {
        const auto positionals =
            app->get_options([](const CLI::Option* opt) { return opt->get_positional(); });
        return positionals.empty() ? std::string{} : make_group("Arguments", true, positionals);
    }

    std::string make_option_opts(const CLI::Option* opt) const override {
        if (opt->get_positional())
            return opt->get_items_expected_max() > 1 ? "..." : "";
        return opt->get_type_size() == 0 ? "" : " " + opt->get_type_name();
    }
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

std::string unknownCommand(const std::string& word) {
    std::string message = "unknown command '" + printable(word) + "'";
    for (const CommandHelp& command : Commands)
        if (editDistance(word, command.name) <= 2)
            return message + "; did you mean '" + std::string(command.name) + "'?";
    return message + " (the commands are run and stats)";
}

// Where to read more: the help of the command given, or of the program.
std::string seeHelp(const CLI::App& app) {
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    return " (see labyrinth-cli " + (parsed.empty() ? "" : parsed.front()->get_name() + " ") +
           "--help)";
}

// Arguments CLI11 could not place. An option of a command given before the command is the
// usual slip; a word where the command belongs is a misspelt command.
std::string unexpectedArguments(const CLI::App& app) {
    const std::vector<std::string> left = app.remaining(true);
    const std::string first = left.empty() ? std::string() : left.front();
    const bool isOption = first.rfind('-', 0) == 0;
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    // The command given, or without one every command, may own the option.
    const std::vector<const CLI::App*> owners =
        parsed.empty() ? app.get_subcommands({})
                       : std::vector<const CLI::App*>(parsed.begin(), parsed.end());
    for (const CLI::App* command : owners) {
        if (isOption && command->get_option_no_throw(first) != nullptr)
            return "option " + printable(first) + " belongs after the command, as in '" +
                   "labyrinth-cli " + command->get_name() + " " + printable(first) + " ...'";
    }
    if (parsed.empty())
        return isOption ? "unknown option " + printable(first) : unknownCommand(first);
    const std::string& name = parsed.front()->get_name();
    return (isOption ? "unknown option " + printable(first) + " for " + name
                     : "unexpected argument '" + printable(first) + "' for " + name) +
           seeHelp(app);
}

std::string missingArgument(const CLI::App& app) {
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    if (!parsed.empty() && parsed.front()->get_name() == "run")
        return "run needs at least one STEP: create, place or solve (see labyrinth-cli run --help)";
    return "stats needs a COUNT, the number of mazes (see labyrinth-cli stats --help)";
}

void rejectRepeatedOptions(const CLI::App& command) {
    for (const CLI::Option* option : command.get_options())
        if (!option->get_positional() && option->count() > 1)
            throw InputError("option " + option->get_name() + " is given more than once");
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Random 50 x 50 mazes, marked with a start and a finish and solved by\n"
                 "Lee's wave algorithm, as in the Labyrinth window.",
                 "labyrinth-cli"};
    app.formatter(std::make_shared<HelpFormatter>());
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.set_version_flag("--version",
                         std::string("labyrinth-cli ") + LABYRINTH_VERSION +
                             "\nLicense MIT: free to use, change and share; no warranty.",
                         "Print the version and licence and exit");
    // Repeated options are reported after parsing, naming the option.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.footer("Run 'labyrinth-cli COMMAND --help' for the steps and options of a command.\n\n"
               "Examples:\n"
               "  labyrinth-cli run create place solve\n"
               "  labyrinth-cli run --json create=5 place=6 solve\n"
               "  labyrinth-cli stats --seed 1 20000");

    RunOptions run;
    CLI::App* runCommand = app.add_subcommand("run", "Run steps on a fresh grid and print the maze")
                               ->group("Commands");
    runCommand->add_flag("--json", run.json, "Print one JSON object: cells, marks, solves, seeds");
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
            "create, create=SEED, place, place=SEED or solve;\n"
            "SEED is 0 to 4294967295, the tick counter without one")
        ->required();
    runCommand->footer("Examples:\n"
                       "  labyrinth-cli run create place solve\n"
                       "  labyrinth-cli run create=1 place=2 solve\n"
                       "  labyrinth-cli run --json create=5 place=6 solve solve");

    StatsOptions stats;
    CLI::App* statsCommand =
        app.add_subcommand("stats", "Run COUNT maze cycles and report figures")->group("Commands");
    statsCommand->add_flag("--json", stats.json, "Print the figures as one JSON object");
    statsCommand
        ->add_option_function<std::string>(
            "--seed", parsedInto(stats.seed, parseSeed, "a seed (a number from 0 to 4294967295)"),
            "First seed (default: the tick counter); cycle i creates\n"
            "with SEED + 2i and places with SEED + 2i + 1")
        ->type_name("SEED");
    statsCommand
        ->add_option_function<std::string>(
            "--threads", parsedInto(stats.threads, parseThreads, "a thread count (1 to 1024)"),
            "Threads to share the cycles (default: all cores);\n"
            "the figures stay the same")
        ->type_name("N");
    statsCommand
        ->add_option_function<std::string>(
            "COUNT",
            parsedInto(stats.count, parseCount,
                       "a count (a whole number from 1 to " + std::to_string(MaxCount) + ")"),
            "How many mazes")
        ->required();
    statsCommand->footer("Examples:\n"
                         "  labyrinth-cli stats 100000\n"
                         "  labyrinth-cli stats --seed 1 20000\n"
                         "  labyrinth-cli stats --json --seed 7 --threads 1 5000");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::ostringstream out, err;
        app.exit(e, out, err);
        return Printout{out.str()};
    } catch (const CLI::CallForVersion& e) {
        return Printout{std::string(e.what()) + "\n"};
    } catch (const CLI::ExtrasError&) {
        throw InputError(unexpectedArguments(app));
    } catch (const CLI::RequiredError&) {
        throw InputError(missingArgument(app));
    } catch (const CLI::ArgumentMismatch& e) {
        // The only mismatch left is an option without its value; CLI11 names it first.
        const std::string what = e.what();
        throw InputError("option " + what.substr(0, what.find(':')) + " needs a value" +
                         seeHelp(app));
    } catch (const CLI::ParseError& e) {
        throw InputError(e.what() + seeHelp(app));
    }

    if (*runCommand) {
        rejectRepeatedOptions(*runCommand);
        return run;
    }
    if (*statsCommand) {
        rejectRepeatedOptions(*statsCommand);
        return stats;
    }
    throw InputError("a command is needed: run or stats (see labyrinth-cli --help)");
}

} // namespace cli
