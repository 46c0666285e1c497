/*
 * Runs the built command-line program as a child process and checks its exit status, standard
 * output and standard error. Arguments go through cli(), which puts the program's path in front.
 * What comes back is split by lines() or parsed as JSON, then held against fixed text, the maze
 * library called in this process, or a second run of the program. Two tables feed the
 * parameterised tests: wrong command lines, which must end with status 2, and good ones whose
 * output cannot be written, which must end with status 1. The tests share no state, so they may
 * run in any order.
 */
#include "process.h"

#include <maze/operations.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using testing_support::ProcessResult;

using testing_support::StandardOutput;

// The list is taken by value, so putting the program's path in front leaves the caller's vector as
// it was, and a test can go on using its arguments in messages. With the default Pipe the result's
// out holds what the program printed; the other values of StandardOutput serve the tests of
// failing output.
ProcessResult cli(std::vector<std::string> args, StandardOutput output = StandardOutput::Pipe) {
    args.insert(args.begin(), LABYRINTH_CLI_PATH);
    return testing_support::runProcess(args, output);
}

// Only for messages, as nothing is quoted: an empty argument in the middle shows as two spaces, so
// {"--algorithms", "", "create=5"} gives "--algorithms  create=5". The space goes before an
// argument only once there is text, so the result has none at its end.
std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args)
        text += (text.empty() ? "" : " ") + arg;
    return text;
}

// std::getline drops the line break, and a break at the very end starts no further line: "a\nb\n"
// gives two lines, "a\n\n" gives "a" and an empty one, and empty text gives none. The line counts
// expected below rest on this.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// One wrong command line. The name becomes part of the GoogleTest name, so it must be unique in
// the table and made of letters and digits. The text in says need only occur somewhere in the
// message, so a row can hold just the part that tells its mistake from others.
struct BadInput {
    std::string name;
    std::vector<std::string> args;
    std::string says;
};

// Names the case by its command line, so test names stay the same from build to build.
void PrintTo(const BadInput& input, std::ostream* out) {
    *out << "labyrinth-cli " << joined(input.args);
}

class CliBadInput : public ::testing::TestWithParam<BadInput> {};

// Runs once for each row of the table. Status 2 sets a mistake in the command line apart from
// output that cannot be written, which is status 1. The control character check leaves out the
// last byte, as that is the line break which ends the message.
TEST_P(CliBadInput, GetsOneLineOnStandardErrorAndStatusTwo) {
    const ProcessResult r = cli(GetParam().args);
    EXPECT_EQ(r.exitStatus, 2);
    // Standard output must stay empty, so that a program reading the tool's output through a pipe
    // never takes part of an error for a result.
    EXPECT_EQ(r.out, "");
    // Fatal, unlike the checks around it: with no line or several, what follows about the form of
    // a single message would only add noise.
    ASSERT_EQ(lines(r.err).size(), 1u) << r.err;
    // Searching backwards from position 0 can match at position 0 only, so this asks whether the
    // text starts with the prefix without looking through the rest.
    EXPECT_EQ(r.err.rfind("labyrinth-cli: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
    // Nothing typed reaches the terminal as a control character.
    for (std::size_t i = 0; i + 1 < r.err.size(); ++i)
        EXPECT_TRUE(static_cast<unsigned char>(r.err[i]) >= 0x20 && r.err[i] != 0x7f)
            << "byte " << i << " of " << r.err;
    // Every error says where to read more.
    const std::string tail = r.err.substr(r.err.rfind(" (see 'labyrinth-cli ") + 1);
    // The tail starts at the bracket of the hint, either the program's own or a command's, as
    // "(see 'labyrinth-cli run --help')". The length is tested first so that size() - 10 cannot
    // wrap below zero; 10 is the length of " --help')" with its line break. Without a hint rfind
    // gives npos, npos + 1 wraps to 0, and the whole message is looked at instead.
    EXPECT_TRUE(tail == "(see 'labyrinth-cli --help')\n" ||
                (tail.size() > 27 && tail.compare(tail.size() - 10, 10, " --help')\n") == 0))
        << r.err;
}

#ifdef LABYRINTH_SHEETS
// The list of commands depends on the build: sheet is among them only where LABYRINTH_SHEETS is
// defined. The text runs on to the closing hint, so a "did you mean" between the two would fail
// the test. A new command has to be added to both variants.
constexpr const char* UnknownCommandSays =
    "unknown command 'draw' (the commands are run, stats, find, compare, sheet and help) "
    "(see 'labyrinth-cli --help')";
#else
constexpr const char* UnknownCommandSays =
    "unknown command 'draw' (the commands are run, stats, find, compare and help) "
    "(see 'labyrinth-cli --help')";
#endif

// The arguments reach the program without a shell, so control characters and broken UTF-8 arrive
// as written. The maze codes are built to have one fault each: 10 + 1 + 757 and 767 + 1 characters
// both make the whole 768, so only the odd character is wrong, while 700 is wrong in length alone.
// Literals such as "\x8b" "ate" are split because a hex escape swallows every hex digit after it,
// and 'a' is one. For the 12x8 maze the cells inside the ring are rows 1 to 6 and columns 1 to 10,
// each side less its two border cells.
INSTANTIATE_TEST_SUITE_P(
    Table, CliBadInput,
    ::testing::Values(
        BadInput{"NoCommand", {}, "a command is needed"},
        BadInput{"UnknownCommand", {"draw"}, UnknownCommandSays},
        BadInput{
            "MisspeltCommand", {"stat", "100"}, "unknown command 'stat'; did you mean 'stats'?"},
        BadInput{"MisspeltRun", {"rnu", "create"}, "did you mean 'run'?"},
        BadInput{"JsonBeforeTheCommand",
                 {"--json", "run", "create"},
                 "option --json belongs after the command, as in 'labyrinth-cli run --json ...'"},
        BadInput{"SeedBeforeTheCommand",
                 {"--seed", "3", "stats", "5"},
                 "option --seed belongs after the command, as in 'labyrinth-cli stats --seed ...'"},
        BadInput{"OptionOfAnotherCommand",
                 {"run", "--threads", "create"},
                 "unknown option --threads for run (see 'labyrinth-cli run --help')"},
        BadInput{"JsonAlone", {"--json"}, "option --json belongs after the command"},
        BadInput{"RunWithoutSteps", {"run"}, "run needs at least one STEP"},
        BadInput{"UnknownStep", {"run", "jump"}, "'jump' is not a step"},
        BadInput{"StepInGerman", {"run", "create", "lösen"}, "'lösen' is not a step"},
        // A maze code cut short, as a link copied in part gives it, or with a wrong character:
        // said to be damaged and how, shown by its first characters only.
        BadInput{"MazeCodeCutShort",
                 {"run", "maze=" + std::string(700, 'A')},
                 "'maze=AAAAAAAAAAAAAAA…': the maze code is damaged: it has 700 characters, a "
                 "whole code 768 (see 'labyrinth-cli run --help')"},
        BadInput{"MazeCodeWrongCharacter",
                 {"run", "maze=" + std::string(10, 'A') + "=" + std::string(757, 'A')},
                 "'maze=AAAAAAAAAA=AAAA…': the maze code is damaged: character 11 ('=') is none "
                 "of a code"},
        BadInput{"MazeCodeForNoCells",
                 {"run", "maze=" + std::string(767, 'A') + "_"},
                 "character 768 ('_') stands for no cells"},
        BadInput{"ControlCharacter", {"run", "create\x1b[2J"}, "'create\\x1b[2J' is not a step"},
        BadInput{"UnknownOption",
                 {"run", "--fast", "create"},
                 "unknown option --fast for run (see 'labyrinth-cli run --help')"},
        BadInput{"MisspeltOption",
                 {"stats", "--thread", "2", "5"},
                 "unknown option --thread for stats; did you mean --threads? "
                 "(see 'labyrinth-cli stats --help')"},
        BadInput{"MisspeltFlag", {"run", "--jso", "create"}, "did you mean --json?"},
        BadInput{"VersionAfterCommand",
                 {"run", "--version"},
                 "option --version goes before the command, as in 'labyrinth-cli --version'"},
        BadInput{"JsonAndSvg", {"run", "--json", "--svg", "create"}, "exclude each other"},
        BadInput{"WaveWithoutSvg",
                 {"run", "--wave", "create=1", "place=2", "solve"},
                 "--wave draws into the SVG picture: give --svg too"},
        BadInput{"WaveOnAnUnsolvedMaze",
                 {"run", "--svg", "--wave", "create=1", "place=2", "solve", "create=3"},
                 "--wave needs the last maze solved: end the steps with 'solve'"},
        BadInput{"LessonStepWithoutTheWave",
                 {"run", "--svg", "--step", "3", "create=5", "place=6", "solve"},
                 "--step draws the lesson's picture: give --svg --wave too"},
        BadInput{"NumbersWithoutAPicture",
                 {"run", "--numbers", "create=5", "place=6", "solve"},
                 "--numbers draws the lesson's picture: give --svg --wave too"},
        BadInput{"LessonStepBeyondTheLast",
                 {"run", "--svg", "--wave", "--step", "249", "create=5", "place=6", "solve"},
                 "--step 249: this lesson has steps 0 to 248"},
        BadInput{"CompareAnUnknownAlgorithm",
                 {"compare", "--algorithms", "lee,dfs", "create=5", "place=6"},
                 "'lee,dfs' is not a list of algorithms"},
        BadInput{"CompareAnAlgorithmTwice",
                 {"compare", "--algorithms", "astar,astar", "create=5", "place=6"},
                 "'astar,astar' is not a list of algorithms"},
        BadInput{"CompareNoAlgorithm",
                 {"compare", "--algorithms", "", "create=5", "place=6"},
                 "'' is not a list of algorithms"},
        BadInput{"CompareWithoutMarks", {"compare", "create=5"}, "the maze needs S and F"},
        BadInput{"SizeTooSmall",
                 {"run", "size=4x4", "create"},
                 "'size=4x4': a side is 5 to 50 cells, not 4"},
        BadInput{"SizeTooWide",
                 {"run", "size=51x10", "create"},
                 "'size=51x10': a side is 5 to 50 cells, not 51"},
        BadInput{"SizeNought", {"run", "size=0x0", "create"}, "a side is 5 to 50 cells, not 0"},
        BadInput{"SizeOneSide",
                 {"run", "size=20", "create"},
                 "'size=20': a size is WIDTHxHEIGHT, as 20x20"},
        BadInput{"SizeWithoutHeight", {"run", "size=20x", "create"}, "a size is WIDTHxHEIGHT"},
        BadInput{"SizeWithoutWidth", {"run", "size=x20", "create"}, "a size is WIDTHxHEIGHT"},
        BadInput{"SizeOfThree", {"run", "size=20x20x2", "create"}, "a size is WIDTHxHEIGHT"},
        BadInput{"WallShareTooHigh",
                 {"run", "walls=61", "create"},
                 "'walls=61': a wall share is 0 to 60 percent, not 61"},
        BadInput{"WallShareNegative",
                 {"run", "walls=-1", "create"},
                 "a wall share is 0 to 60 percent, not -1"},
        BadInput{"WallShareNoNumber",
                 {"run", "walls=abc", "create"},
                 "a wall share is 0 to 60 percent, not abc"},
        BadInput{"AnEditOutsideASmallMaze",
                 {"run", "size=12x8", "create=5", "wall=7:3"},
                 "step 3 'wall=7:3' needs a cell inside the ring: rows 1 to 6 and columns 1 to "
                 "10, not 7:3"},
        BadInput{"ACostOutOfRange",
                 {"compare", "create=5", "place=6", "cost=1:3:10"},
                 "'cost=1:3:10': a cell costs 1 to 9, not 10"},
        BadInput{"ACostOnAWall",
                 {"compare", "create=5", "place=6", "cost=1:1:5"},
                 "step 3 'cost=1:1:5' needs a floor cell: 1:1 is a wall, which costs nothing"},
        BadInput{"ACostOnAMark",
                 {"run", "create=5", "place=6", "cost=43:46:5"},
                 "needs a cell without a mark: 43:46 holds the start; move it first"},
        BadInput{"StatsAnUnknownAlgorithm",
                 {"stats", "--algorithm", "greedy", "100"},
                 "'greedy' is not an algorithm"},
        BadInput{"RunAnUnknownAlgorithm",
                 {"run", "--svg", "--algorithm", "dfs", "create=5"},
                 "'dfs' is not an algorithm"},
        BadInput{"RunAnAlgorithmWithoutSvg",
                 {"run", "--algorithm", "bfs", "create=5", "place=6"},
                 "--algorithm draws into the SVG picture: give --svg too"},
        BadInput{"RunAnAlgorithmWithoutMarks",
                 {"run", "--svg", "--algorithm", "bfs", "create=5"},
                 "the maze needs S and F"},
        BadInput{"LessonStepNotANumber",
                 {"run", "--svg", "--wave", "--step", "-1", "create=5", "place=6", "solve"},
                 "'-1' is not a step of the lesson (K, or A..B with A <= B, from 0 to 1000000)"},
        BadInput{"LessonOnAnUnsolvedMaze",
                 {"run", "--svg", "--wave", "--legend", "create=5", "place=6"},
                 "--wave needs the last maze solved: end the steps with 'solve'"},
        BadInput{"VersionWithAStrayWord",
                 {"--version", "extra"},
                 "unexpected argument 'extra' for --version"},
        BadInput{"OptionAfterTheMarkIsAStep",
                 {"run", "create", "--", "--json"},
                 "'--json' is not a step"},
        BadInput{
            "CountAfterTheCount", {"stats", "5", "--", "6"}, "unexpected argument '6' for stats"},
        BadInput{"HelpOnAnUnknownCommand", {"help", "stat"}, "did you mean 'stats'?"},
        // Help beside a mistake is the mistake.
        BadInput{"HelpBesideAnUnknownOption", {"--help", "--bogus"}, "--bogus"},
        BadInput{"HelpOfAnUnknownCommand", {"bogus", "--help"}, "unknown command 'bogus'"},
        BadInput{"CommandHelpBesideAnUnknownOption", {"run", "--help", "--bogus"}, "--bogus"},
        BadInput{"CommandHelpBesideABadValue", {"stats", "--seed", "x", "-h"}, "'x'"},
        BadInput{"FindFromTheLastSeed",
                 {"find", "--seed", "4294967295"},
                 "a first seed (a number from 0 to 4294967294)"},
        BadInput{"NegativeSeed", {"run", "create=-1"}, "'create=-1' is not a step"},
        BadInput{"SeedTooLarge", {"run", "create=4294967296"}, "4294967296"},
        BadInput{"SeedWithLetters", {"run", "place=12x"}, "'place=12x'"},
        BadInput{"EmptySeed", {"run", "create="}, "'create='"},
        BadInput{"SolveWithSeed", {"run", "solve=3", "place"}, "'solve=3'"},
        BadInput{"SolveFirst",
                 {"run", "solve"},
                 "step 1 'solve' needs a maze and marks: put 'create' and 'place' before it"},
        BadInput{"PlaceFirst", {"run", "place=3"}, "step 1 'place=3' needs a maze"},
        BadInput{"SolveBeforePlace",
                 {"run", "create=1", "solve", "place=2"},
                 "step 2 'solve' needs marks: put 'place' after the last 'create'"},
        BadInput{"SolveOnANewMaze",
                 {"run", "create=1", "place=2", "create=3", "solve"},
                 "step 4 'solve' needs marks: put 'place' after the last 'create'"},
        BadInput{"PlaceTwice",
                 {"run", "create", "place", "solve", "place"},
                 "step 4 'place' needs a new maze: put 'create' before it"},
        BadInput{"JoinedMarksTwice",
                 {"run", "create", "joined", "solve", "joined=4"},
                 "step 4 'joined=4' needs a new maze: put 'create' before it"},
        BadInput{"JoinedMarksWithoutAWay",
                 {"run", "walls", "floor=3:3", "floor=5:5", "joined"},
                 "step 4 'joined' needs two floor cells inside the ring that a way joins"},
        BadInput{"ClearWithASeed", {"run", "create", "place", "solve", "clear=1"}, "'clear=1'"},
        BadInput{"RepeatedFlag",
                 {"run", "--json", "--json", "create"},
                 "option --json is given more than once"},
        BadInput{"NonUtf8Seed", {"run", "create=\xff\xfe"}, "'create=\\xff\\xfe'"},
        BadInput{"StatsWithoutCount", {"stats"}, "stats needs a COUNT"},
        BadInput{"CountZero", {"stats", "0"}, "'0' is not a count"},
        BadInput{"CountNegative", {"stats", "-3"}, "'-3' is not a count"},
        BadInput{"CountFraction", {"stats", "2.5"}, "'2.5' is not a count"},
        BadInput{"CountOverflow", {"stats", "99999999999999999999999"}, "is not a count"},
        BadInput{"SeedWithoutValue", {"stats", "--seed"}, "option --seed needs a value"},
        BadInput{"SeedNotANumber", {"stats", "--seed", "x1", "5"}, "'x1' is not a seed"},
        BadInput{"SeedNegativeOption", {"stats", "--seed", "-1", "5"}, "'-1' is not a seed"},
        BadInput{"RepeatedSeed",
                 {"stats", "--seed", "1", "--seed", "2", "5"},
                 "option --seed is given more than once"},
        BadInput{"ZeroThreads", {"stats", "--threads", "0", "5"}, "thread count"},
        BadInput{"ExtraArgument", {"stats", "5", "6"}, "unexpected argument '6' for stats"},
        // A command after "--" is still the command.
        BadInput{"RunAfterTheMark", {"--", "run"}, "run needs at least one STEP"},
        BadInput{"StatsAfterTheMark", {"--", "stats"}, "stats needs a COUNT"},
        BadInput{"StepBeforeTheMark", {"create", "--", "run"}, "unknown command 'create'"},
        BadInput{"FlagWithAValue", {"run", "--json=0", "create=1"}, "option --json takes no value"},
        BadInput{"FlagWithTrue", {"run", "--svg=true", "create=1"}, "option --svg takes no value"},
        BadInput{"FlagWithAnEscape",
                 {"run", "--wave=\x1b[31mX", "create"},
                 "option --wave takes no value"},
        BadInput{"HelpWithAValue", {"--help=x"}, "option --help takes no value"},
        BadInput{"VersionWithAValue", {"--version=0"}, "option --version takes no value"},
        BadInput{"EmptyValueAfterEquals",
                 {"stats", "--threads=", "10"},
                 "option --threads needs a value after '='"},
        BadInput{"ZeroWidthSpaceInAStep",
                 {"run", "cre\xe2\x80\x8b"
                         "ate"},
                 "'cre\\xe2\\x80\\x8bate' is not a step"},
        BadInput{"ByteOrderMarkBeforeAStep",
                 {"run", "\xef\xbb\xbf"
                         "create"},
                 "'\\xef\\xbb\\xbfcreate' is not a step"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

// A command line that is right in itself, so that the only thing to go wrong is the writing. There
// is no expected text per row, as the message depends on the kind of broken output and not on the
// command.
struct BadOutput {
    std::string name;
    std::vector<std::string> args;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as BadOutput. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadOutput& output, std::ostream* out) {
    *out << "labyrinth-cli " << joined(output.args);
}

class CliBadOutput : public ::testing::TestWithParam<BadOutput> {};

// Output that cannot be written is a failure, said on standard error, never a silent success.
TEST_P(CliBadOutput, IsReportedWithItsReasonAndStatusOne) {
    // The first element names std::pair and so fixes the type of the list; the bare braces after
    // it are converted to that type. The reasons are the system's own texts for a full device and
    // for a descriptor that is not open, so they follow the platform's wording.
    for (const auto& [output, reason] :
         {std::pair{StandardOutput::DevFull, "No space left on device"},
          {StandardOutput::Closed, "Bad file descriptor"}}) {
        const ProcessResult r = cli(GetParam().args, output);
        EXPECT_EQ(r.exitStatus, 1) << reason;
        // The whole of standard error is compared, line break included, so a second message or a
        // repeated one fails as well.
        EXPECT_EQ(r.err, std::string("labyrinth-cli: cannot write output: ") + reason + "\n");
    }
}

// The rows cover the different kinds of output: the drawn maze, JSON, figures, both sorts of help
// and the version. A command with a way of printing of its own needs a row here, or a failed write
// in it goes untested.
INSTANTIATE_TEST_SUITE_P(
    Table, CliBadOutput,
    ::testing::Values(BadOutput{"Run", {"run", "create=1", "place=2", "solve"}},
                      BadOutput{"RunJson", {"run", "--json", "create=1"}},
                      BadOutput{"Stats", {"stats", "--seed", "1", "50"}},
                      BadOutput{"Help", {"--help"}}, BadOutput{"CommandHelp", {"stats", "--help"}},
                      BadOutput{"Version", {"--version"}}),
    [](const ::testing::TestParamInfo<BadOutput>& info) { return info.param.name; });

// The tool's picture and JSON are compared with the maze library run on the same seeds.
maze::LabState libraryRun(std::uint32_t create, std::uint32_t place, maze::SolveResult* result) {
    // Starts from a fresh state, which matches a run with a single create step; a run with more of
    // them works on the grid the earlier ones left. The order is fixed: marks need a maze, and
    // solving needs marks. The check on the marks is an EXPECT because GoogleTest's ASSERT macros
    // cannot be used in a function that returns a value.
    maze::LabState state;
    maze::CreateLab(state, create);
    EXPECT_TRUE(maze::CreateStarFin(state, place));
    *result = maze::WorkLab(state);
    return state;
}

// The program solves twice while the library solves once, and yet the cells must be equal. That
// also shows that solving a solved maze changes no cell and gives the same answer again. The last
// pair places with 4294967295, the largest seed 32 bits can hold.
TEST(CliRun, JsonHoldsEveryCellTextThePositionsAndTheResults) {
    for (const auto& [create, place] : {std::pair{1u, 2u}, {5u, 6u}, {100u, 4294967295u}}) {
        const ProcessResult r = cli({"run", "--json", "create=" + std::to_string(create),
                                     "place=" + std::to_string(place), "solve", "solve"});
        // Fatal, since after a failure there would be no JSON to read, and parse throws on text
        // that is not JSON; the message of the program tells more than that exception would.
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        const auto json = nlohmann::json::parse(r.out);

        maze::SolveResult result{};
        const maze::LabState expected = libraryRun(create, place, &result);
        const std::string word = result == maze::SolveResult::Found ? "found" : "no solution";
        EXPECT_EQ(json["solves"], nlohmann::json::array({word, word}));
        EXPECT_EQ(json["start"], nlohmann::json::array({expected.StartRow, expected.StartCol}));
        EXPECT_EQ(json["finish"], nlohmann::json::array({expected.FinRow, expected.FinCol}));
        // The sizes are asserted before anything is indexed, because reading past the end of a
        // constant JSON array is undefined in nlohmann::json, not an exception.
        ASSERT_EQ(json["cells"].size(), 50u);
        // A wrong maze could differ in up to 2500 cells, so the comparison inside stops at the
        // first one and names its row and column.
        for (int row = 0; row < 50; ++row) {
            ASSERT_EQ(json["cells"][row].size(), 50u);
            for (int col = 0; col < 50; ++col)
                ASSERT_EQ(json["cells"][row][col], expected.LabGrid.text(row, col))
                    << row << ", " << col;
        }
    }
}

// compare --json: each algorithm asked, in the order asked, with a path of neighbouring cells
// from S to F as run --json places the marks; Lee's path is the solve's "X" cells, and the
// shortest ones are as long as the solve's.
TEST(CliCompare, JsonGivesEachAlgorithmsPathAndFigures) {
    const ProcessResult solved = cli({"run", "--json", "create=5", "place=6", "solve"});
    // The order asked for is the order of the indexes used from here on: 0 is soukup, 1 is lee and
    // 2 is astar. Changing the list means changing those too.
    const ProcessResult r =
        cli({"compare", "--json", "--algorithms", "soukup,lee,astar", "create=5", "place=6"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const auto run = nlohmann::json::parse(solved.out);
    const auto json = nlohmann::json::parse(r.out);
    ASSERT_EQ(json["algorithms"].size(), 3u);
    const std::vector<std::string> names{"soukup", "lee", "astar"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& a = json["algorithms"][i];
        EXPECT_EQ(a["name"], names[i]);
        const auto& path = a["path"];
        // Guards the length check below: the sizes are unsigned, so size() - 2 would wrap to a
        // huge number for a path of fewer than two cells.
        ASSERT_GE(path.size(), 2u);
        EXPECT_EQ(path.front(), run["start"]);
        EXPECT_EQ(path.back(), run["finish"]);
        // The path holds both marks, the length counts only the cells between them: a path of 10
        // entries has length 8. This is the same count as path_cells of run, so the two can be
        // compared directly.
        EXPECT_EQ(a["length"], path.size() - 2);
        // The row and column distances must add up to exactly 1. A step from 3:4 to 3:5 gives 0 +
        // 1, while a diagonal step gives 2 and a repeated cell 0, so both fail.
        for (std::size_t j = 1; j < path.size(); ++j)
            EXPECT_EQ(std::abs(path[j][0].get<int>() - path[j - 1][0].get<int>()) +
                          std::abs(path[j][1].get<int>() - path[j - 1][1].get<int>()),
                      1);
        // Only the type is checked here, as these figures differ from one algorithm to the next.
        for (const char* key : {"cost", "visited", "expanded", "scanned", "queue", "bits"})
            EXPECT_TRUE(a[key].is_number()) << key;
    }
    // Index 0 is the first solve of the run. Only lee and astar are held to its length; soukup is
    // left out because its way may be longer than the shortest.
    EXPECT_EQ(json["algorithms"][1]["length"], run["path_cells"][0]);
    EXPECT_EQ(json["algorithms"][2]["length"], run["path_cells"][0]);
    EXPECT_EQ(json["algorithms"][1]["bits"], 30000);
    const auto& lee = json["algorithms"][1]["path"];
    // The first and the last entry are skipped, because those cells keep their "S" and "F" when
    // the path is drawn.
    for (std::size_t j = 1; j + 1 < lee.size(); ++j)
        EXPECT_EQ(run["cells"][lee[j][0].get<int>()][lee[j][1].get<int>()], "X");
    // run --svg --algorithm: its path as "X" squares over a square for each cell it visited.
    const ProcessResult picture =
        cli({"run", "--svg", "--algorithm", "astar", "create=5", "place=6"});
    ASSERT_EQ(picture.exitStatus, 0) << picture.err;
    // Counts the squares from the opening of the named group to the next closing tag, so it is
    // right only for a group with no other group inside. A missing group gives -1, which no count
    // in the JSON equals, so it is not mistaken for an empty one.
    const auto squaresIn = [&](const std::string& group) {
        const std::size_t begin = picture.out.find("<g id=\"" + group + "\"");
        const std::size_t end = picture.out.find("</g>", begin);
        if (begin == std::string::npos)
            return -1;
        int n = 0;
        // The condition moves on to the next square and then compares. When there is none left,
        // npos is larger than the end found for the group and stops the loop. The increment steps
        // off the match, or the same square would be found forever.
        for (std::size_t at = begin; (at = picture.out.find("<rect", at)) < end; ++at)
            ++n;
        return n;
    };
    // The picture comes from run and the figures from compare, two separate processes given the
    // same seeds, so this also shows that both commands search the same maze.
    EXPECT_EQ(squaresIn("visited"), json["algorithms"][2]["visited"].get<int>());
    EXPECT_EQ(squaresIn("path"), json["algorithms"][2]["length"].get<int>());
    // Without --json, a table: a line for each algorithm after its heading.
    // Lee's wave in fewer bits: 12, 3 and 2 bits a cell, each traced back to the same path.
    ASSERT_EQ(json["codes"].size(), 3u);
    // The bits are for the whole grid of 50 x 50 = 2500 cells: 2500 * 12 = 30000, 2500 * 3 = 7500
    // and 2500 * 2 = 5000. The order of the codes in the JSON is checked along with them.
    const std::vector<std::pair<std::string, int>> codes{
        {"full", 30000}, {"mod3", 7500}, {"akers", 5000}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(json["codes"][i]["code"], codes[i].first);
        EXPECT_EQ(json["codes"][i]["bits"], codes[i].second);
        EXPECT_EQ(json["codes"][i]["same_path"], true);
    }
    const ProcessResult text = cli({"compare", "create=5", "place=6"});
    // Counts the whole output with its heading, so a line more or less in the table changes this
    // number.
    EXPECT_EQ(lines(text.out).size(), 13u) << text.out;
    EXPECT_EQ(text.out.rfind("algorithm ", 0), 0u);
}

// Cells that cost more: Lee's way walks through the six dear cells put on it (8 more each), the
// queue's too, Dijkstra's goes round them and costs less; the path lengths stay. run --svg
// --algorithm draws the dear cells as a group of their cost.
TEST(CliCompare, DijkstraWeighsTheCostsTheStepsGive) {
    // A first run without costs, needed to learn which cells Lee's way takes; the costs are then
    // put on that very way.
    const auto plain = nlohmann::json::parse(
        cli({"compare", "--json", "--algorithms", "lee", "create=5", "place=6"}).out);
    const auto& way = plain["algorithms"][0]["path"];
    // The loop below uses entries 2 to 7. With at least 11 entries these lie well between S at the
    // front and F at the back; a cost on a mark would be refused by the program.
    ASSERT_GT(way.size(), 10u);
    // The first four words are replaced further down to turn the same list into a run command, so
    // their number and order matter.
    std::vector<std::string> steps{"compare",          "--json",   "--algorithms",
                                   "lee,bfs,dijkstra", "create=5", "place=6"};
    // Takes the six entries 2 to 7 and gives each the highest cost allowed, written as row, column
    // and cost: a cell at row 4, column 9 becomes "cost=4:9:9".
    for (std::size_t i = 2; i < 8; ++i)
        steps.push_back("cost=" + std::to_string(way[i][0].get<int>()) + ":" +
                        std::to_string(way[i][1].get<int>()) + ":9");
    const ProcessResult r = cli(steps);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    const int plainCost = plain["algorithms"][0]["cost"].get<int>();
    // Lee does not weigh costs, so it takes the same way and pays 6 * 8 = 48 more for it.
    EXPECT_EQ(json["algorithms"][0]["cost"], plainCost + 6 * 8);
    EXPECT_EQ(json["algorithms"][0]["length"], plain["algorithms"][0]["length"]);
    // Strictly less, which needs a maze with a cheaper way round the dear cells. Seeds 5 and 6
    // give one; other seeds may not, so they cannot be changed freely.
    EXPECT_LT(json["algorithms"][2]["cost"].get<int>(), plainCost + 6 * 8);
    // Raising costs makes no way cheaper, so the best way now cannot cost less than the best one
    // did before.
    EXPECT_GE(json["algorithms"][2]["cost"].get<int>(), plainCost);
    EXPECT_TRUE(json["algorithms"][2]["shortest"]);

    // Keeps create, place and the six cost steps as they are and changes only the command in front
    // of them, so the picture is of the maze just measured.
    steps[0] = "run";
    steps[1] = "--svg";
    steps[2] = "--algorithm";
    steps[3] = "dijkstra";
    const ProcessResult picture = cli(steps);
    ASSERT_EQ(picture.exitStatus, 0) << picture.err;
    // The group's name carries the cost, and its colour is part of the text searched for, so a
    // change to the palette of the picture has to be made here too.
    const std::size_t group = picture.out.find("<g id=\"cost-9\" fill=\"#b57a2c\">");
    ASSERT_NE(group, std::string::npos) << picture.out.substr(0, 600);
    int squares = 0;
    for (std::size_t at = group;
         (at = picture.out.find("<rect", at)) < picture.out.find("</g>", group); ++at)
        ++squares;
    EXPECT_EQ(squares, 6);
    EXPECT_EQ(picture.out.find("<g id=\"cost-"), group); // no other cost
}

// stats --algorithm NAME over the mazes plain stats solves: every one finds exactly the mazes
// with a way, the shortest ones with as many path cells in all; the figures the same on one
// thread as on four.
TEST(CliStats, EachRelativeFindsTheMazesStatsSolves) {
    // The reference for the whole loop below: the same first seed and count, without an algorithm
    // named.
    const auto plain = nlohmann::json::parse(cli({"stats", "--json", "--seed", "3", "3000"}).out);
    for (const char* name :
         {"lee", "bfs", "bidirectional", "hadlock", "astar", "soukup", "dijkstra"}) {
        // Adds the algorithm's name to the message of a check that fails in this round; without it
        // the line number alone would not tell which of the seven it was.
        SCOPED_TRACE(name);
        const ProcessResult one =
            cli({"stats", "--json", "--algorithm", name, "--threads", "1", "--seed", "3", "3000"});
        const ProcessResult four =
            cli({"stats", "--json", "--algorithm", name, "--threads", "4", "--seed", "3", "3000"});
        ASSERT_EQ(one.exitStatus, 0) << one.err;
        // The outputs are compared as whole text, which works only as long as this JSON holds no
        // measure of time. Plain stats does report mazes_per_second, so its runs are compared key
        // by key instead.
        EXPECT_EQ(one.out, four.out);
        const auto json = nlohmann::json::parse(one.out);
        EXPECT_EQ(json["mazes"], 3000);
        EXPECT_EQ(json["found"], plain["solvable"]);
        // Turns the mean back into a total. With 2000 mazes found and a mean of 40.25 it is 80500
        // cells. The total is a whole number, so the tolerance of 0.5 absorbs the rounding of the
        // mean and still notices a single cell too many.
        const double cells = json["mean_length"].get<double>() * json["found"].get<double>();
        // Soukup's search finds a way where there is one, but not always a shortest one, so its
        // total has only a lower bound. For the others the total must match, and every way found
        // must count as a shortest one.
        if (std::string(name) == "soukup") {
            EXPECT_GE(cells, plain["path_cells"].get<double>() - 0.5);
        } else {
            EXPECT_NEAR(cells, plain["path_cells"].get<double>(), 0.5);
            EXPECT_EQ(json["shortest"], json["found"]);
        }
    }
    const ProcessResult text = cli({"stats", "--algorithm", "astar", "--seed", "3", "100"});
    EXPECT_EQ(text.out.rfind("algorithm: astar\nmazes: 100\n", 0), 0u) << text.out;
}

// Goes through seeds from 10 until it has met both a maze with a way and one without, at most 20
// mazes. Each is compared in full with the library's grid, so both wordings of the first line are
// covered.
TEST(CliRun, PrintsOneLinePerSolveThenThePictureAsTheWindowShowsIt) {
    int foundSeen = 0, noSolutionSeen = 0;
    for (std::uint32_t seed = 10; seed < 30 && (foundSeen == 0 || noSolutionSeen == 0); ++seed) {
        const ProcessResult r = cli({"run", "create=" + std::to_string(seed),
                                     "place=" + std::to_string(seed + 1), "solve"});
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        const auto out = lines(r.out);
        // One line for the single solve and 50 for the rows of the maze. The row in the picture is
        // therefore one behind its index in the output.
        ASSERT_EQ(out.size(), 51u);

        maze::SolveResult result{};
        const maze::LabState expected = libraryRun(seed, seed + 1, &result);
        const int pathCells = countCells(expected.LabGrid, maze::cell::Path);
        if (result == maze::SolveResult::Found) {
            // The noun follows the count, so a path of one cell must read "1 cell".
            EXPECT_EQ(out[0], "path found: " + std::to_string(pathCells) +
                                  (pathCells == 1 ? " cell" : " cells"));
            ++foundSeen;
        } else {
            EXPECT_EQ(out[0], "no path: the finish cannot be reached");
            ++noSolutionSeen;
        }
        for (int row = 0; row < 50; ++row) {
            // The full width is required, so the spaces at the end of a row must be printed and
            // not trimmed.
            ASSERT_EQ(out[row + 1].size(), 50u);
            for (int col = 0; col < 50; ++col) {
                const std::string text = expected.LabGrid.text(row, col);
                // Walls, marks and the path are printed as they are; any other text in a cell,
                // such as the number of a wave, must come out as a space.
                const bool shown = text == "#" || text == "S" || text == "F" || text == "X";
                ASSERT_EQ(out[row + 1][col], shown ? text[0] : ' ') << row << ", " << col;
            }
        }
    }
    // Without these two checks the test would still pass if one of the outcomes never turned up,
    // and its wording would go unchecked.
    EXPECT_GT(foundSeen, 0);
    EXPECT_GT(noSolutionSeen, 0);
}

// Marks are reported only while the maze shown has them: not before a placement, and not after
// a new maze replaced the marked one.
TEST(CliRun, JsonHasNoMarksWhereTheMazeHasNone) {
    // The two ways of having no marks: never placed, and placed on a maze that a later create
    // replaced. The second is the harder one, as the program has to forget positions it already
    // knew.
    for (const std::vector<std::string>& steps :
         {std::vector<std::string>{"create=5"}, {"create=1", "place=2", "solve", "create=3"}}) {
        std::vector<std::string> args{"run", "--json"};
        args.insert(args.end(), steps.begin(), steps.end());
        const ProcessResult r = cli(args);
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        const auto json = nlohmann::json::parse(r.out);
        EXPECT_TRUE(json["start"].is_null()) << joined(steps);
        EXPECT_TRUE(json["finish"].is_null()) << joined(steps);
        // The positions and the grid are checked apart, since a mark left over in a cell would not
        // show in the null values above.
        for (const auto& row : json["cells"])
            for (const auto& cell : row)
                ASSERT_TRUE(cell != "S" && cell != "F") << joined(steps);
    }
}

// The seeds differ from run to run, so only the form of the output can be checked. A solve prints
// one line whether or not it finds a way, so 51 lines come out for any maze.
TEST(CliRun, SeedsFromTheClockWithoutASeed) {
    const ProcessResult clock = cli({"run", "create", "place", "solve"});
    ASSERT_EQ(clock.exitStatus, 0) << clock.err;
    EXPECT_EQ(lines(clock.out).size(), 51u);
}

// Callers give only the options and the count. A failed run is recorded with the program's own
// message before parse throws on the missing JSON, so the reason still appears in the report.
nlohmann::json stats(std::vector<std::string> args) {
    args.insert(args.begin(), {"stats", "--json"});
    const ProcessResult r = cli(args);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

// --size and --walls: each cycle is the maze run makes with size= and walls= before its steps,
// every cycle but the first on the ring the one before closed; the figures are the same on any
// number of threads and say the shape.
TEST(CliStats, ASizeAndAShareAreTheMazesRunMakesOfThem) {
    const std::vector<std::string> shape{"--size", "12x9", "--walls", "25", "--seed", "11"};
    // A copy, so that the same shape can start the second list of arguments as well.
    auto args = shape;
    args.insert(args.end(), {"--threads", "1", "6"});
    const auto one = stats(args);
    args = shape;
    args.insert(args.end(), {"--threads", "3", "6"});
    const auto three = stats(args);
    EXPECT_EQ(one["width"], 12);
    EXPECT_EQ(one["height"], 9);
    EXPECT_EQ(one["walls_percent"], 25);
    // Speed is left out of the keys, since it changes from one run to the next.
    for (const char* key : {"mazes", "solvable", "path_cells", "wall_share", "floor_share"})
        EXPECT_EQ(one[key], three[key]) << key;
    int solvable = 0, pathCells = 0;
    // Replays each cycle of stats as a run of its own, with seeds counted on from 11. For i = 3
    // the steps are create=15, create=17 and place=18. Just one maze before is enough, not the
    // whole chain, because only its ring carries over; the first cycle has none before it.
    for (int i = 0; i < 6; ++i) {
        std::vector<std::string> run{"run", "--json", "size=12x9", "walls=25"};
        if (i > 0) // the maze before, whose ring this cycle's generation reads
            run.push_back("create=" + std::to_string(11 + 2 * (i - 1)));
        run.push_back("create=" + std::to_string(11 + 2 * i));
        run.push_back("place=" + std::to_string(12 + 2 * i));
        run.push_back("solve");
        const ProcessResult r = cli(run);
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        const auto json = nlohmann::json::parse(r.out);
        // The comparison counts as 1 or 0, so this adds up the mazes with a way.
        solvable += json["solves"][0] == "found";
        pathCells += json["path_cells"][0].get<int>();
    }
    EXPECT_EQ(one["solvable"], solvable);
    EXPECT_EQ(one["path_cells"], pathCells);
    const ProcessResult table = cli({"stats", "--size", "12x9", "--seed", "1", "3"});
    // No share is given here, so the table must name the 39 percent drawn by default. The spaces
    // between the label and the value are part of the match.
    EXPECT_NE(table.out.find("maze                  12x9, 39 % walls drawn"), std::string::npos)
        << table.out;
}

TEST(CliStats, CyclesAreTheRunStepsWithSeedsCountingOnModulo2To32) {
    // Starts two below 2 to the 32, so the seeds wrap after the first cycle: 4294967294 and
    // 4294967295, then 0 and 1, then 2 and 3. A sum kept in more than 32 bits would give other
    // mazes from the second cycle on.
    const auto json = stats({"--seed", "4294967294", "3"});
    // Cycle i creates with SEED + 2i and places with SEED + 2i + 1, all on one grid.
    const ProcessResult run =
        cli({"run", "--json", "create=4294967294", "place=4294967295", "solve", "create=0",
             "place=1", "solve", "create=2", "place=3", "solve"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto expected = nlohmann::json::parse(run.out);
    int solvable = 0;
    long pathCells = 0;
    // The run's lists have one entry per solve, so entry i belongs to cycle i, and their sums must
    // be the totals stats reports.
    for (std::size_t i = 0; i < 3; ++i) {
        solvable += expected["solves"][i] == "found";
        pathCells += expected["path_cells"][i].get<long>();
    }
    EXPECT_EQ(json["mazes"], 3);
    EXPECT_EQ(json["seed"], 4294967294u);
    EXPECT_EQ(json["solvable"], solvable);
    EXPECT_EQ(json["path_cells"], pathCells);
}

// 3001 divides evenly by neither 2 nor 7, so sharing the mazes out in equal parts would leave a
// rest: 1 with two threads and 5 with seven. The count of mazes shows whether that rest was done.
TEST(CliStats, FiguresDoNotDependOnTheNumberOfThreads) {
    const auto one = stats({"--seed", "77", "--threads", "1", "3001"});
    const auto two = stats({"--seed", "77", "--threads", "2", "3001"});
    const auto many = stats({"--seed", "77", "--threads", "7", "3001"});
    // The shares are compared for exact equality though they are fractions, so they must not
    // depend on the order in which the threads' results are added up.
    for (const char* key : {"mazes", "solvable", "path_cells", "wall_share", "floor_share",
                            "block_cells_per_maze", "seed"}) {
        EXPECT_EQ(one[key], two[key]) << key;
        EXPECT_EQ(one[key], many[key]) << key;
    }
    EXPECT_EQ(one["mazes"], 3001);
    // Wide bounds on purpose: a wall share of 0.36 to 0.38, and 19 to 21 block cells a maze below.
    // They catch a generator that draws differently as a whole, while single mazes are compared
    // cell by cell elsewhere.
    EXPECT_NEAR(one["wall_share"].get<double>(), 0.37, 0.01);
    EXPECT_NEAR(one["block_cells_per_maze"].get<double>(), 20.0, 1.0);
    EXPECT_GT(one["mazes_per_second"].get<double>(), 0.0);
}

TEST(CliStats, ReadableTableWithoutJson) {
    const ProcessResult r = cli({"stats", "--seed", "1", "10"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    // The line break belongs to the match, so 100 or 1000 would not pass for 10.
    EXPECT_NE(r.out.find("mazes                 10\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("wall share"), std::string::npos);
}

TEST(CliRun, JsonNamesTheSeedsThatRepeatTheRun) {
    const ProcessResult given = cli({"run", "--json", "create=7", "place=8", "solve", "create=9"});
    ASSERT_EQ(given.exitStatus, 0) << given.err;
    // One seed for each step that draws, in the order of the steps; solve draws nothing and adds
    // none.
    EXPECT_EQ(nlohmann::json::parse(given.out)["seeds"], nlohmann::json::array({7, 8, 9}));

    // Seeds from the tick counter are reported too, and running with them gives the same cells.
    const ProcessResult ticked = cli({"run", "--json", "create", "place", "solve", "create"});
    ASSERT_EQ(ticked.exitStatus, 0) << ticked.err;
    const auto json = nlohmann::json::parse(ticked.out);
    ASSERT_EQ(json["seeds"].size(), 3u);
    // Read as 32 bits without a sign, since a seed from the counter may be above 2147483647 and
    // would not fit an int.
    const auto seed = [&](int i) { return std::to_string(json["seeds"][i].get<std::uint32_t>()); };
    const ProcessResult again = cli(
        {"run", "--json", "create=" + seed(0), "place=" + seed(1), "solve", "create=" + seed(2)});
    ASSERT_EQ(again.exitStatus, 0) << again.err;
    // The whole documents must agree, so besides the cells this covers the marks, the results and
    // the seeds themselves.
    EXPECT_EQ(nlohmann::json::parse(again.out), json);
}

// The tick counter stands still within a millisecond: only the first step without a seed reads
// it, each later one counts on from the seed before it, so no two steps of a run draw alike.
TEST(CliRun, StepsWithoutASeedCountOnFromTheFirst) {
    const auto seedsOf = [](std::vector<std::string> steps) {
        steps.insert(steps.begin(), {"run", "--json"});
        const ProcessResult r = cli(steps);
        EXPECT_EQ(r.exitStatus, 0) << r.err;
        return nlohmann::json::parse(r.out)["seeds"].get<std::vector<std::uint32_t>>();
    };
    const std::vector<std::uint32_t> ticked =
        seedsOf({"create", "place", "solve", "create", "place", "solve"});
    // Six steps but four seeds, as the two solves take none. Checked before the indexes below are
    // used.
    ASSERT_EQ(ticked.size(), 4u);
    // The sum is in unsigned 32 bits and wraps as the seeds do: if the first were 4294967295, the
    // next is expected to be 0.
    for (std::uint32_t i = 1; i < 4; ++i)
        EXPECT_EQ(ticked[i], ticked[0] + i);

    // A given seed is taken as it is, and a later step without one counts on from it.
    const std::vector<std::uint32_t> mixed = seedsOf({"create", "place=4294967295", "create"});
    // The first seed comes from the counter and can be anything, so only the other two have known
    // values: 4294967295 as given, then 0, which is one more with the wrap.
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[1], 4294967295u);
    EXPECT_EQ(mixed[2], 0u);
}

TEST(CliHelp, EachCommandsHelpShowsItsUsageOptionsAndExamplesInPlainWords) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> says;
    };
    // The spaces around a word are part of the match: "  --json  " is found only where the option
    // stands in its own column, not where a sentence mentions it. The texts with line breaks also
    // fix what follows what, such as the first example right under its heading.
    const Case cases[] = {
        {{"--help"},
         {"Usage: labyrinth-cli run [--json | --maze | --svg [--wave [LESSON]]] STEP...\n",
          "       labyrinth-cli stats [--json] [--seed SEED] [--threads N] COUNT\n",
          "Commands:", "Examples:\n  labyrinth-cli run create place solve\n"}},
        {{"run", "--help"},
         {"Usage: labyrinth-cli run [--json | --maze | --svg [--wave [LESSON]]] STEP...\n",
          "  STEP ...  ", "  --json  ", "  --svg  ",
          "\n\nLesson options, with --svg --wave, --gif or --apng:\n  --step K|A..B  ",
          "Examples:\n  labyrinth-cli run create place solve\n"}},
        {{"stats", "-h"},
         {"Usage: labyrinth-cli stats [--json] [--seed SEED] [--threads N] COUNT\n",
          "  COUNT             How many mazes, from 1 to 1000000000000\n", "  --seed SEED  ",
          "  --threads N  ", "Examples:\n  labyrinth-cli stats 100000\n"}},
        {{"help", "help"},
         {"Usage: labyrinth-cli help [COMMAND]\n", "  COMMAND  ",
          "Examples:\n  labyrinth-cli help\n"}},
    };
    for (const Case& c : cases) {
        const ProcessResult r = cli(c.args);
        EXPECT_EQ(r.exitStatus, 0) << joined(c.args);
        EXPECT_EQ(r.err, "");
        for (const std::string& text : c.says)
            EXPECT_NE(r.out.find(text), std::string::npos) << text << "\nin\n" << r.out;
        // Placeholder words that must not reach the reader. The colon in ":STEP" and ":COUNT"
        // matters, as STEP and COUNT by themselves belong in the usage lines.
        for (const char* jargon : {"TEXT", "REQUIRED", ":STEP", ":COUNT", "[SUBCOMMAND]"})
            EXPECT_EQ(r.out.find(jargon), std::string::npos) << jargon << "\nin\n" << r.out;
        // The width is counted in bytes, so a character outside ASCII takes up more than one of
        // the 80.
        for (const std::string& line : lines(r.out))
            EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(CliHelp, HelpCommandPrintsTheHelpOfTheProgramOrOfACommand) {
    // Each pair gives two ways to ask for the same help, the last one for the help of help itself.
    for (const auto& [asked, same] :
         {std::pair{std::vector<std::string>{"help"}, std::vector<std::string>{"--help"}},
          {{"help", "run"}, {"run", "--help"}},
          {{"help", "stats"}, {"stats", "--help"}},
          {{"help", "help"}, {"help", "--help"}}}) {
        const ProcessResult r = cli(asked);
        EXPECT_EQ(r.exitStatus, 0) << joined(asked);
        EXPECT_EQ(r.out, cli(same).out) << joined(asked);
        // Two empty outputs would be equal too, so this makes sure that help was printed at all.
        EXPECT_NE(r.out.find("Usage: "), std::string::npos);
    }
}

// "--" ends the options: what follows are the command's arguments.
TEST(CliRun, WordsAfterADoubleDashAreSteps) {
    // The mark is tried in three places: between two steps, straight after the command and, for
    // stats, between the options and the count. The seeds are given, so the first output can be
    // compared as whole text with that of the run without the mark.
    const ProcessResult marked = cli({"run", "--json", "create=1", "--", "place=2", "solve"});
    const ProcessResult plain = cli({"run", "--json", "create=1", "place=2", "solve"});
    ASSERT_EQ(marked.exitStatus, 0) << marked.err;
    EXPECT_EQ(marked.out, plain.out);
    const ProcessResult first = cli({"run", "--", "create=1", "place=2"});
    EXPECT_EQ(first.exitStatus, 0) << first.err;
    const ProcessResult count = cli({"stats", "--json", "--seed", "1", "--", "10"});
    ASSERT_EQ(count.exitStatus, 0) << count.err;
    EXPECT_EQ(nlohmann::json::parse(count.out)["mazes"], 10);
}

TEST(CliHelp, VersionNamesTheLicenceOnItsSecondLine) {
    const ProcessResult version = cli({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    const auto out = lines(version.out);
    ASSERT_EQ(out.size(), 2u) << version.out;
    // The whole line must match, so nothing may follow the version, which comes from the build
    // through LABYRINTH_VERSION. The licence line is checked by its beginning only and may go on
    // after it.
    EXPECT_EQ(out[0], std::string("labyrinth-cli ") + LABYRINTH_VERSION);
    EXPECT_EQ(out[1].rfind("License MIT", 0), 0u) << out[1];
}

} // namespace
