// The tool's command line: the program's options and its commands, each in a file of its
// own (run_options.cpp, stats_options.cpp, find_options.cpp, compare_options.cpp,
// sheet_options.cpp where the build
// has a PDF writer, help_command.cpp), and CLI11's
// errors in the tool's words (parse_errors.cpp).

#include "command_line.h"

#include "parse_errors.h"

#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

namespace cli {

namespace {

bool isHelpFlag(std::string_view word) {
    return word == "-h" || word == "--help";
}

// No option is required when the arguments are only read for slips. (A command's positionals
// stay as they are: CLI11 allows a second open-ended one beside a required one only. What a
// missing one hides is read from what the parse left over.)
// Nor is help there to be asked: what is left of it ("-h" run into other letters) is a slip.
void requireNothing(CLI::App& app) {
    app.set_help_flag();
    for (CLI::Option* option : app.get_options())
        if (option->nonpositional())
            option->required(false);
    for (CLI::App* command : app.get_subcommands({}))
        requireNothing(*command);
}

// besideHelp: the arguments left when --help is taken out, parsed only to find what is wrong in
// them; help beside a mistake is the mistake's status, not help's.
CommandLine parse(int argc, const char* const* argv, bool besideHelp);

CommandLine parseBesideHelp(int argc, const char* const* argv) {
    std::vector<const char*> rest;
    for (int i = 0; i < argc; ++i)
        if (i == 0 || !isHelpFlag(argv[i]))
            rest.push_back(argv[i]);
    return parse(static_cast<int>(rest.size()), rest.data(), true);
}

CommandLine parse(int argc, const char* const* argv, bool besideHelp) {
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
               "  labyrinth-cli stats --seed 1 20000\n"
               "  labyrinth-cli find --path 60..80 --shortest-paths 3.. --count 30\n"
               "  labyrinth-cli compare create=5 place=6"
#ifdef LABYRINTH_SHEETS
               "\n  labyrinth-cli sheet -o maze.pdf --fronts 3 create=5 place=6 solve"
#endif
    );

    RunOptions run;
    const CLI::App* runCommand = addRunCommand(app, *formatter, run);
    StatsOptions stats;
    const CLI::App* statsCommand = addStatsCommand(app, *formatter, stats);
    FindOptions find;
    const CLI::App* findCommand = addFindCommand(app, *formatter, find);
    CompareOptions compare;
    const CLI::App* compareCommand = addCompareCommand(app, *formatter, compare);
#ifdef LABYRINTH_SHEETS
    SheetOptions sheet;
    const CLI::App* sheetCommand = addSheetCommand(app, *formatter, sheet);
#endif
    const CLI::App* helpCommand = addHelpCommand(app, *formatter);
    if (auto help = helpAsked(app, *helpCommand, argc, argv))
        return *help;

    rejectVersionAfterCommand(app, argc, argv);
    rejectMisplacedValues(app, argc, argv);
    if (besideHelp)
        requireNothing(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        if (besideHelp) // no help flag is left to call it; never asked twice
            return Printout{};
        std::ostringstream out, err;
        app.exit(e, out, err);
        (void)parseBesideHelp(argc, argv);
        return Printout{out.str()};
    } catch (const CLI::CallForVersion& e) {
        // CLI11 answers --version as soon as it reads it; anything beside it is a slip.
        for (int i = 1; i < argc; ++i)
            if (std::string_view(argv[i]) != "--version")
                throw InputError("unexpected argument '" + printable(argv[i]) + "' for --version");
        return Printout{std::string(e.what()) + "\n"};
    } catch (const CLI::RequiredError& e) {
        if (!besideHelp)
            throw inputErrorFrom(e, app, argc, argv);
        if (!app.remaining(true).empty())
            throw unexpectedArguments(app);
        return Printout{};
    } catch (const CLI::ParseError& e) {
        throw inputErrorFrom(e, app, argc, argv);
    }
    if (besideHelp)
        return Printout{};

    if (*runCommand) {
        rejectRepeatedOptions(*runCommand);
        checkRunOptions(run);
        return run;
    }
    if (*statsCommand) {
        rejectRepeatedOptions(*statsCommand);
        return stats;
    }
    if (*findCommand) {
        rejectRepeatedOptions(*findCommand);
        return find;
    }
    if (*compareCommand) {
        rejectRepeatedOptions(*compareCommand);
        return compare;
    }
#ifdef LABYRINTH_SHEETS
    if (*sheetCommand) {
        rejectRepeatedOptions(*sheetCommand);
        for (const char* option : {"--seed", "--count", "--within", "--threads"})
            if (!sheet.find && sheetCommand->count(option) > 0)
                throw InputError(std::string(option) + " is for the search: give --find too",
                                 "sheet");
        checkSheetOptions(sheet);
        return sheet;
    }
#endif
    throw InputError("a command is needed: " + commandList(app));
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    return parse(argc, argv, false);
}

} // namespace cli
