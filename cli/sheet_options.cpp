// The sheet command: where its mazes come from (steps, seeds, files or a search), the paper and
// the fronts given.

#include "sheet_options.h"

#include "parsed_into.h"
#include "run_options.h"

namespace cli {

namespace {

// Cuts the text at each comma and hands the pieces to parseSeed one by one; the first piece it
// refuses spoils the whole list. For "5,17" the first turn takes "5" and drops two characters, the
// second finds no comma, takes "17" and returns both. An empty text or a trailing comma still
// makes an empty piece for parseSeed to judge. Order and duplicates are kept.
std::optional<std::vector<std::uint32_t>> parseSeedList(std::string_view text) {
    std::vector<std::uint32_t> seeds;
    while (true) {
        // Without a comma find gives npos; min turns that into the text's length, which marks the
        // last piece below.
        const std::size_t comma = std::min(text.find(','), text.size());
        const auto seed = parseSeed(text.substr(0, comma));
        // Tested before the seed is added, so a list of exactly MostSheetMazes (500) passes and a
        // 501st seed fails it.
        if (!seed || seeds.size() >= MostSheetMazes)
            return std::nullopt;
        seeds.push_back(*seed);
        if (comma == text.size())
            return seeds;
        text.remove_prefix(comma + 1);
    }
}

// 0 is allowed here, as it is the default of SheetOptions::fronts, whereas fronts=K in parseTask
// starts at 1.
std::optional<int> parseFronts(std::string_view text) {
    const auto fronts = parseDecimal<int>(text);
    if (!fronts || *fronts < 0 || *fronts > maze::CellCount)
        return std::nullopt;
    return fronts;
}

// "wave", "fronts=K" (K from 1), "trace", "reachable" or "expand=NAME" (an algorithm).
std::optional<SheetTaskChoice> parseTask(std::string_view text) {
    // The 0 fills upTo, which has a meaning for fronts=K alone; expand keeps the default
    // SheetTaskChoice gives it.
    if (text == "wave")
        return SheetTaskChoice{picture::SheetTask::Wave, 0};
    if (text == "trace")
        return SheetTaskChoice{picture::SheetTask::Trace, 0};
    if (text == "reachable")
        return SheetTaskChoice{picture::SheetTask::Reachable, 0};
    constexpr std::string_view Expand = "expand=";
    if (text.starts_with(Expand)) {
        // All after the prefix is the name, so "expand=astar" looks up "astar"; an unknown name
        // refuses the task instead of falling back to the default algorithm.
        const auto algorithm = maze::algorithmNamed(text.substr(Expand.size()));
        if (!algorithm)
            return std::nullopt;
        return SheetTaskChoice{picture::SheetTask::Expand, 0, *algorithm};
    }
    constexpr std::string_view Fronts = "fronts=";
    if (!text.starts_with(Fronts))
        return std::nullopt;
    const auto upTo = parseDecimal<int>(text.substr(Fronts.size()));
    // The test for no number comes first, as the other two read it. "fronts=0" is refused,
    // "fronts=5" becomes the task Fronts with upTo 5.
    if (!upTo || *upTo < 1 || *upTo > maze::CellCount)
        return std::nullopt;
    return SheetTaskChoice{picture::SheetTask::Fronts, *upTo};
}

} // namespace

// Ties the options to fields of `sheet`, which must outlive the parse, since CLI11 writes to them
// only then. Values are checked one option at a time here; which options may stand together is
// left to checkSheetOptions, after parsing. The command returned belongs to `app`.
CLI::App* addSheetCommand(CLI::App& app, HelpFormatter& formatter, SheetOptions& sheet) {
    CLI::App* command =
        app.add_subcommand("sheet", "Write worksheets with answer keys as PDF")->group("Commands");
    formatter.setUsage(command, "-o FILE.pdf [--paper PAPER] [--fronts K]\n"
                                "       (STEP... | --seeds A,B,... | --files FILE... | --find "
                                "[CRITERION...])");
    command
        ->add_option("-o,--output", sheet.output, "The PDF file to write (- for standard output)")
        ->option_text("FILE")
        ->required();
    command
        ->add_option_function<std::string>(
            "--paper", parsedInto(sheet.paper, picture::paperNamed, "a paper (a4 or letter)"),
            "a4 (default) or letter")
        ->option_text("PAPER");
    command
        ->add_option_function<std::string>(
            "--fronts",
            parsedInto(sheet.fronts, parseFronts,
                       "a number of fronts (0 to " + std::to_string(maze::CellCount) + ")"),
            "Number the first K fronts on each maze page (default 0)")
        ->option_text("K");
    // The K of fronts=K goes to sheet.task.upTo, apart from sheet.fronts, which --fronts sets.
    command
        ->add_option_function<std::string>(
            "--task",
            parsedInto(sheet.task, parseTask,
                       "a task (wave, fronts=K with K from 1 to " +
                           std::to_string(maze::CellCount) +
                           ", trace, reachable or expand=NAME with an algorithm)"),
            "What each maze page asks: wave (default: the wave and\n"
            "the way back), fronts=K (the fronts 1 to K only),\n"
            "trace (the wave given: the way back only) or reachable\n"
            "(does the wave reach F? yes or no) or expand=NAME\n"
            "(which cells one of Lee's relatives expands, as\n"
            "labyrinth-cli compare names them)")
        ->option_text("TASK");
    // The value arrives as one string, commas included, for parseSeedList to split; the message
    // names the same limit the parser keeps.
    command
        ->add_option_function<std::string>("--seeds",
                                           parsedInto(sheet.seeds, parseSeedList,
                                                      "a list of seeds (A,B,...: up to " +
                                                          std::to_string(MostSheetMazes) +
                                                          " numbers from 0 to 4294967295)"),
                                           "A class set: the maze create=N place=N+1 solve for\n"
                                           "each seed N")
        ->option_text("A,B,...")
        ->group("Mazes");
    // One --files takes several names, and TakeAll keeps those of a repeated --files too. Their
    // number is checked only in checkSheetOptions.
    command->add_option("--files", sheet.files, "A class set: each maze file, solved")
        ->option_text("FILE...")
        ->group("Mazes")
        ->take_all()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command
        ->add_flag("--find", sheet.find,
                   "A class set: the first --count seeds from --seed on\n"
                   "whose mazes meet the criteria, as labyrinth-cli find\n"
                   "chooses them")
        ->group("Mazes");
    command
        ->add_flag("--keep-no-way", sheet.keepNoWay,
                   "Keep the mazes without a way from S to F in a set from\n"
                   "--seeds or --find (each task then asks whether F can\n"
                   "be reached); without it they are left out, and\n"
                   "--seeds says which")
        ->group("Mazes");
    addStepArguments(command, sheet.steps, nullptr)->group("Mazes");
    addSearchOptions(command, sheet.search, "The search and its criteria, with --find", true);
    command->footer(
        "Each maze takes two pages: the maze with S and F (and with --fronts K its\n"
        "first K fronts numbered), then its key with every number and the path.\n\n"
        "Examples:\n"
        "  labyrinth-cli sheet -o maze.pdf create=5 place=6 solve\n"
        "  labyrinth-cli sheet -o start.pdf --fronts 5 --paper letter open=my.labyrinth\n"
        "  labyrinth-cli sheet -o class.pdf --seeds 5,17,40,41\n"
        "  labyrinth-cli sheet -o hard.pdf --find --path 80.. --shortest-paths 3.. "
        "--count 12");
    return command;
}

// Throws InputError for the first rule broken, so the order decides which message is seen:
// criteria without any source are told that the mazes are needed, not that --find is.
void checkSheetOptions(const SheetOptions& sheet) {
    // Each source given adds 1, and an empty list counts as not given: --seeds 5 with --find makes
    // 0 + 1 + 0 + 1 = 2 and is refused. Past the next two tests exactly one source is left.
    const int sources =
        !sheet.steps.empty() + !sheet.seeds.empty() + !sheet.files.empty() + sheet.find;
    if (sources == 0)
        throw InputError("the mazes are needed: STEP..., --seeds, --files or --find", "sheet");
    if (sources > 1)
        throw InputError("STEP..., --seeds, --files and --find exclude each other: choose one",
                         "sheet");
    if (anyCriterion(sheet.search) && !sheet.find)
        throw InputError("the criteria choose mazes for --find: give --find too", "sheet");
    // Seeds need no such test, as parseSeedList has already stopped at the same limit.
    if (sheet.find && sheet.search.count > MostSheetMazes)
        throw InputError("--count for a sheet is at most " + std::to_string(MostSheetMazes),
                         "sheet");
    // Reached with one source only, so this refuses the flag for STEP... and --files, whose mazes
    // are not left out for lack of a way.
    if (sheet.keepNoWay && sheet.seeds.empty() && !sheet.find)
        throw InputError("--keep-no-way is for a set from --seeds or --find", "sheet");
    if (sheet.files.size() > MostSheetMazes)
        throw InputError("a sheet takes at most " + std::to_string(MostSheetMazes) + " files",
                         "sheet");
}

} // namespace cli
