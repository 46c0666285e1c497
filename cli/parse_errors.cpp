// CLI11's exceptions and what it leaves over turned into the tool's one-line messages: what is
// wrong, in words, with the nearest option or command where one was mistyped.

#include "parse_errors.h"

#include "help_formatter.h"

#include <algorithm>
#include <string_view>

namespace cli {

namespace {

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

// A required argument of the command is missing: its positional names what.
InputError missingArgumentOf(const CLI::App& command);

} // namespace

std::string commandList(const CLI::App& app) {
    std::vector<std::string> names = commandNames(app);
    std::erase(names, "help");
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return list;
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

namespace {

InputError missingArgumentOf(const CLI::App& command) {
    for (const CLI::Option* option : command.get_options())
        if (option->get_positional())
            return InputError(command.get_name() + " needs " +
                                  (option->get_expected_max() > 1 ? "at least one " : "a ") +
                                  option->get_name(),
                              command.get_name());
    return InputError(command.get_name() + " needs more arguments", command.get_name());
}

} // namespace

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
    return InputError("a command is needed: " + commandList(app));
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
        if (!option->get_positional() && option->count() > 1 &&
            option->get_multi_option_policy() != CLI::MultiOptionPolicy::TakeAll)
            throw InputError("option " + option->get_name() + " is given more than once",
                             command.get_name());
}

InputError inputErrorFrom(const CLI::ParseError& e, const CLI::App& app, int argc,
                          const char* const* argv) {
    if (dynamic_cast<const CLI::ExtrasError*>(&e))
        return unexpectedArguments(app);
    if (dynamic_cast<const CLI::RequiredError*>(&e))
        return missingArgument(app, argc, argv);
    // The only mismatch left is an option without its value.
    if (const auto* mismatch = dynamic_cast<const CLI::ArgumentMismatch*>(&e))
        return InputError("option " + printable(optionNamedIn(*mismatch)) + " needs a value",
                          nameOf(parsedCommand(app)));
    // CLI11's own words may quote what was typed.
    return InputError(printable(e.what()), nameOf(parsedCommand(app)));
}

} // namespace cli
