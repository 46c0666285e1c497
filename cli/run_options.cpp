// The run command: its options, its steps, and the checks of the two together.

#include "run_options.h"

#include "open_step.h"
#include "parsed_into.h"

#include <maze/steps.h>

namespace cli {

namespace {

// A long step as a message shows it: its first 20 characters, then "…" (a maze step has 773).
std::string shortened(const std::string& text) {
    // A text of exactly 20 characters is shown whole; one of 21 loses its last character to the
    // ellipsis. The cut comes before printable, so whatever printable changes does not alter how
    // much of the step is shown.
    constexpr std::size_t Shown = 20;
    return text.size() <= Shown ? printable(text) : printable(text.substr(0, Shown)) + "…";
}

} // namespace

namespace {
// CLI11 lists options with the same group text under one heading of the help, so the options that
// belong together share this constant; a differing text would open a second heading.
constexpr const char* LessonOptions = "Lesson options, with --svg --wave, --gif or --apng";
constexpr const char* AnimationOptions = "Animation (the lesson's pictures, a frame a step)";
} // namespace

// The callback keeps a reference to steps, and CLI11 one to unused, so both must outlive the
// parsing of the command line. The words are appended to steps in the order they were typed, which
// is the order they are run in. The option is returned so that the caller can go on to mark it
// required.
CLI::Option* addStepArguments(CLI::App* command, std::vector<Step>& steps,
                              std::vector<std::string>* unused) {
    CLI::Option* option =
        command
            ->add_option_function<std::vector<std::string>>(
                "STEP",
                [&steps](const std::vector<std::string>& texts) {
                    // One Step serves all the words: each pass of the loop overwrites it, or
                    // throws, before it is pushed, so nothing of one word carries over into the
                    // next.
                    Step step{};
                    // The long text is the description of what would have been accepted, used when
                    // parseStep refuses a word. It lists the steps by hand, so a new kind of step
                    // or a changed range has to be entered here and in the help text below as
                    // well.
                    const auto parse = parsedInto(
                        step, parseStep,
                        "a step (create, create=SEED, place, place=SEED, solve, perfect, "
                        "perfect=SEED, joined, joined=SEED, clear, empty, walls, maze=CODE, "
                        "open=FILE, wall=ROW:COL, "
                        "floor=ROW:COL, start=ROW:COL, finish=ROW:COL, cost=ROW:COL:K, size=WxH "
                        "or walls=P; SEED from 0 to 4294967295, ROW and COL from 0 to 49, K from "
                        "1 to 9, W and H from 5 to 50, P from 0 to 60)");
                    for (const std::string& text : texts) {
                        // open=FILE is picked out first because openStep handles it; it reaches
                        // neither stepFault nor parseStep. Next stepFault gets the chance to give
                        // a reason of its own, quoted with the shortened step. A word it has
                        // nothing to say about goes to the general parser, which either fills step
                        // or refuses the word with the list above.
                        if (text.starts_with(OpenWord))
                            step = openStep(text);
                        else if (const std::string fault = maze::stepFault(text); !fault.empty())
                            throw CLI::ValidationError("'" + shortened(text) + "': " + fault);
                        else
                            parse(text);
                        // Reached only with a step that parsed. Whether the steps fit one another,
                        // such as place before create, is not decided here but in runCheckedSteps.
                        steps.push_back(step);
                    }
                },
                "create, create=SEED, place, place=SEED or solve, in\n"
                "the window's order: create first, place once on each\n"
                "new maze, solve after place; SEED is 0 to 4294967295,\n"
                "the tick counter without one. perfect or\n"
                "perfect=SEED in place of create: a perfect maze, one\n"
                "way between any two floor cells. joined or\n"
                "joined=SEED in place of place: marks a way joins.\n"
                "clear takes a solve's numbers and path off again.\n"
                "A maze of one's own:\n"
                "empty (the ring alone), walls (walls everywhere),\n"
                "maze=CODE (a whole maze, as Schritte kopieren gives\n"
                "it), open=FILE (a maze file, its marks too);\n"
                "wall=ROW:COL and floor=ROW:COL set a cell inside the\n"
                "ring, start=ROW:COL and finish=ROW:COL put a mark on\n"
                "floor, cost=ROW:COL:K makes entering a floor cell cost\n"
                "K (1 to 9; only dijkstra weighs it); ROW and COL count\n"
                "from 0; size=WxH and walls=P set what the next create,\n"
                "perfect, empty and walls make (5 to 50 cells a side,\n"
                "0 to 60 % walls)")
            ->type_name("");
    // CLI11 2.1.2 ends a command at "--" once its positionals have all they need, and the steps
    // after it are left over; a positional that never fills (STEP takes every word) keeps "--"
    // inside the command, so that what follows it are steps, whatever they look like.
    // (CLI11 allows that second positional beside a required STEP only.)
    if (unused)
        command->add_option("STEPS-AFTER-MARK", *unused)->group("");
    return option;
}

// Ties each option to a field of run and reads nothing yet: the fields are filled when app parses,
// so run must live until then. Options that exclude or need one another are accepted here and
// sorted out by checkRunOptions, which has to be called after parsing and before run is used.
CLI::App* addRunCommand(CLI::App& app, HelpFormatter& formatter, RunOptions& run) {
    CLI::App* runCommand = app.add_subcommand("run", "Run steps on a fresh grid and print the maze")
                               ->group("Commands");
#ifdef LABYRINTH_ANIMATION
    // The usage line follows the same switch as the options further down: a build without
    // LABYRINTH_ANIMATION has no --gif, --apng, --delay or --force and must not advertise them.
    // There gif and apng stay empty, so animated() is false.
    formatter.setUsage(runCommand, "[--json | --maze | --svg [--wave [LESSON]]] STEP...\n"
                                   "       labyrinth-cli run (--gif | --apng) FILE [LESSON] "
                                   "[--delay MS] STEP...");
#else
    formatter.setUsage(runCommand, "[--json | --maze | --svg [--wave [LESSON]]] STEP...");
#endif
    runCommand->add_flag("--json", run.json,
                         "Print one JSON object: cells, marks, solves, seeds, and\n"
                         "the measures of a maze the last step solved");
    runCommand->add_flag("--maze", run.maze,
                         "Print the final maze as a maze file (labyrinth-maze 1),\n"
                         "without the numbers and path of a solve");
    runCommand->add_flag("--svg", run.svg, "Print the final picture as an SVG document");
    runCommand->add_flag("--wave", run.wave,
                         "With --svg: draw the last solve's wave under the path,\n"
                         "each front in the colour of its wave number");
    // The field is an optional, so leaving the option out differs from naming lee, and
    // checkRunOptions can tell whether it was given.
    runCommand
        ->add_option_function<std::string>(
            "--algorithm",
            parsedInto(run.algorithm, maze::algorithmNamed,
                       "an algorithm (lee, bfs, bidirectional, hadlock, astar, soukup or "
                       "dijkstra)"),
            "With --svg: the maze as this relative of Lee's\n"
            "searches it, its path over the cells it labelled\n"
            "(see labyrinth-cli compare)")
        ->option_text("NAME");
    // The lesson's picture: what the window's and the page's lesson show at one step.
    runCommand
        ->add_option_function<std::string>(
            "--step",
            [&run](const std::string& text) {
                // One word fills two fields, so it is parsed into a local pair first and then
                // shared out.
                LessonSteps steps{};
                parsedInto(steps, parseLessonSteps,
                           "a step of the lesson (K, or A..B with A <= B, from 0 to " +
                               std::to_string(MaxLessonStep) + ")")(text);
                // --step 40 sets step to 40 and leaves stepLast empty; --step 0..67 sets them to 0
                // and 67. A filled stepLast is how checkRunOptions knows a range, which only an
                // animation can show.
                run.step = steps.first;
                run.stepLast = steps.last;
            },
            "The lesson at step K (\"Schritt K von N\"), its last\n"
            "step without --step; with --gif or --apng the steps\n"
            "A to B (every step without --step)")
        ->option_text("K|A..B")
        ->group(LessonOptions);
    runCommand->add_flag("--numbers", run.numbers, "Each numbered cell's number written in it")
        ->group(LessonOptions);
    runCommand->add_flag("--legend", run.legend, "What the colours mean, beneath the field")
        ->group(LessonOptions);
    // Listed with the picture options, but --lesson takes it as well, since it changes the steps
    // themselves and not only how they are drawn.
    runCommand->add_flag("--cells", run.cells, "Steps cell by cell within each pass")
        ->group(LessonOptions);
#ifdef LABYRINTH_ANIMATION
    // No flag goes with the file name: an empty string means the option was not given, and
    // animated() and the choice of format rest on that.
    runCommand
        ->add_option("--gif", run.gif,
                     "Write the lesson as an animated GIF, a frame a step\n"
                     "(- for standard output)")
        ->option_text("FILE")
        ->group(AnimationOptions);
    runCommand
        ->add_option("--apng", run.apng,
                     "Write the lesson as an animated PNG, a frame a step\n"
                     "(- for standard output)")
        ->option_text("FILE")
        ->group(AnimationOptions);
    runCommand
        ->add_option_function<std::string>(
            "--delay",
            [&run](const std::string& text) {
                // The helper is built and called at once, so that delayGiven can be set in the
                // same callback.
                parsedInto(run.delayMs, parseDelay,
                           "a frame's time (10 to " + std::to_string(MostDelayMs) + " ms)")(text);
                // delayMs starts at 200, so its value alone cannot tell --delay 200 from no
                // --delay; checkRunOptions needs to know in order to refuse the option without an
                // animation.
                run.delayGiven = true;
            },
            "Each frame's time in milliseconds (default 200)")
        ->option_text("MS")
        ->group(AnimationOptions);
    runCommand->add_flag("--force", run.force, "Replace the animation's file where it exists")
        ->group(AnimationOptions);
#endif
    runCommand->add_flag("--lesson", run.lessonWords,
                         "Print the last solve's lesson in words, a line a\n"
                         "step (\"Schritt K von N: ...\"), --cells for cell by\n"
                         "cell; with --json each step's sentence, line of the\n"
                         "rules and counters");
    // STEP must be required for CLI11 to accept the second positional that unused brings along;
    // that one stays empty and out of the help.
    addStepArguments(runCommand, run.steps, &run.unused)->required();
    runCommand->footer("Examples:\n"
                       "  labyrinth-cli run create place solve\n"
                       "  labyrinth-cli run create=1 place=2 solve\n"
                       "  labyrinth-cli run --json create=5 place=6 solve solve\n"
                       "  labyrinth-cli run empty wall=5:1 wall=5:2 start=1:1 finish=9:1 solve\n"
                       "  labyrinth-cli run --maze create=5 place=6 > my.labyrinth\n"
                       "  labyrinth-cli run open=my.labyrinth floor=3:4 solve\n"
                       "  labyrinth-cli run --svg create=5 place=6 solve > maze.svg\n"
                       "  labyrinth-cli run --svg --wave create=5 place=6 solve > wave.svg\n"
                       "  labyrinth-cli run --svg --wave --numbers --legend --step 40 \\\n"
                       "      create=5 place=6 solve > lesson.svg\n"
                       "  labyrinth-cli run --lesson --cells create=5 place=6 solve\n"
                       "  labyrinth-cli run --gif flood.gif --numbers --step 0..67 \\\n"
                       "      create=5 place=6 solve");

    return runCommand;
}

// Throws InputError at the first combination that does not fit and changes nothing. The order
// matters: each check relies on those before it, and the animation and --lesson branches return
// early because the later rules are for the SVG picture.
void checkRunOptions(const RunOptions& run) {
    // The flags add up as 0 or 1, so a sum above 1 means at least two were given. The message
    // names two of them: --json with --maze gives that pair, --maze with --svg gives that pair,
    // and all three give --json and --svg. Without --json both others must be set, so the two
    // names never coincide.
    if (run.json + run.svg + run.maze > 1)
        throw InputError(std::string(run.json ? "--json" : "--maze") + " and " +
                             (run.svg ? "--svg" : "--maze") + " exclude each other: choose one",
                         "run");
    // An animation takes the lesson options and a range of steps without --svg --wave, so it is
    // settled here and must not reach the checks below, which would refuse them.
    if (run.animated()) {
        // The first conflict in this order is named. With both file names set the message reads
        // --gif and --apng; with only --apng set that first case is false, so the option is not
        // set against itself.
        const char* other = !run.gif.empty() && !run.apng.empty() ? "--apng"
                            : run.json                            ? "--json"
                            : run.maze                            ? "--maze"
                            : run.svg                             ? "--svg"
                            : run.lessonWords                     ? "--lesson"
                            : run.algorithm                       ? "--algorithm"
                                                                  : nullptr;
        if (other)
            throw InputError(std::string(run.gif.empty() ? "--apng" : "--gif") + " and " + other +
                                 " exclude each other: choose one",
                             "run");
        return;
    }
    // Only runs without an animation get here, so --delay and --force would have no effect; they
    // are refused, not silently dropped. Where both are given, --delay is named.
    if (run.delayGiven || run.force)
        throw InputError(std::string(run.delayGiven ? "--delay" : "--force") +
                             " is for an animation: give --gif or --apng too",
                         "run");
    // A still picture shows one step. Past this check step alone says which, and stepLast is
    // empty.
    if (run.stepLast)
        throw InputError("--step A..B is for an animation: give --gif or --apng, or --step K",
                         "run");
    if (run.wave && !run.svg)
        throw InputError("--wave draws into the SVG picture: give --svg too", "run");
    if (run.algorithm && !run.svg)
        throw InputError("--algorithm draws into the SVG picture: give --svg too", "run");
    // The lesson options count along with --wave because they too shape the picture of the wave,
    // while --algorithm draws a different search in its place.
    if (run.algorithm && (run.wave || run.lesson()))
        throw InputError("--algorithm and --wave exclude each other: choose one", "run");
    // --json is not refused: together with --lesson it selects the JSON form of the words.
    // --algorithm cannot be present either, as it needs --svg, which is refused here.
    if (run.lessonWords) {
        if (run.svg || run.maze)
            throw InputError(std::string("--lesson and ") + (run.svg ? "--svg" : "--maze") +
                                 " exclude each other: choose one",
                             "run");
        // --cells is left out on purpose: it changes the steps that are put into words, while
        // these three only affect a drawing.
        if (run.step || run.numbers || run.legend)
            throw InputError(std::string(run.step      ? "--step"
                                         : run.numbers ? "--numbers"
                                                       : "--legend") +
                                 " draws the lesson's picture: give --svg --wave, not --lesson",
                             "run");
        // Leaves before the last check, which would otherwise ask --lesson --cells for --svg
        // --wave.
        return;
    }
    // --wave without --svg was refused above, so what fails here is a lesson option without
    // --wave, with or without --svg.
    if (run.lesson() && !(run.svg && run.wave)) {
        // lesson() is true for one of four fields; when the first three are unset it must be
        // --cells.
        const std::string option = run.step      ? "--step"
                                   : run.numbers ? "--numbers"
                                   : run.legend  ? "--legend"
                                                 : "--cells";
        throw InputError(option + " draws the lesson's picture: give --svg --wave too", "run");
    }
}

} // namespace cli
