// labyrinth-cli with a maze of one's own: edit steps, --maze, open=FILE, and every way a file
// can fail to be a maze, each named with the file, its line and its column.

#include "process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_support::ProcessResult;

ProcessResult cli(std::vector<std::string> args) {
    args.insert(args.begin(), LABYRINTH_CLI_PATH);
    return testing_support::runProcess(args, testing_support::StandardOutput::Pipe);
}

nlohmann::json jsonOf(const std::vector<std::string>& steps) {
    std::vector<std::string> args{"run", "--json"};
    args.insert(args.end(), steps.begin(), steps.end());
    const ProcessResult r = cli(args);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    // A failed run has been recorded by the line above; its output need not be JSON and parsing it
    // could throw, so a null value is returned instead.
    return r.exitStatus == 0 ? nlohmann::json::parse(r.out) : nlohmann::json();
}

// A folder of its own for each test, removed afterwards.
class CliMazeFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // processes from sharing a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("labyrinth-cli-maze-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    // Removes links themselves and not what they point to, and can delete the file without
    // permissions, since deleting needs rights on the folder only.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string path = (folder / name).string();
        // Binary mode keeps line ends and NUL bytes as given. The unnamed stream is closed at the
        // end of this statement, so the file is complete before the tool is started on it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path folder;
};

// The maze file of create=5 place=6, as the command writes it.
std::string fileOf(const std::vector<std::string>& steps) {
    std::vector<std::string> args{"run", "--maze"};
    args.insert(args.end(), steps.begin(), steps.end());
    const ProcessResult r = cli(args);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    return r.out;
}

TEST_F(CliMazeFile, WhatItWritesItOpensAsTheMazeAndMarksThatMadeIt) {
    for (const std::vector<std::string>& steps :
         {std::vector<std::string>{"create=5", "place=6", "solve"},
          {"create=12", "place=3", "wall=2:2", "floor=1:1", "start=1:1"},
          {"walls", "floor=1:1", "floor=1:2"},
          {"empty"}}) {
        const std::string bytes = fileOf(steps);
        ASSERT_EQ(bytes.rfind("labyrinth-maze 1\n", 0), 0u);
        // The header is 17 bytes with its line end, then come 50 rows of 50 cells and a line end:
        // 17 + 2550 = 2567 bytes. The offsets in the tests below rest on this layout.
        ASSERT_EQ(bytes.size(), 17u + 50u * 51u);
        const std::string path = write("maze.labyrinth", bytes);

        // The cells and marks of the steps, without their solve.
        std::vector<std::string> unsolved = steps;
        if (unsolved.back() == "solve")
            unsolved.pop_back();
        const nlohmann::json made = jsonOf(unsolved);
        const nlohmann::json opened = jsonOf({"open=" + path});
        EXPECT_EQ(opened["cells"], made["cells"]) << steps[0];
        EXPECT_EQ(opened["start"], made["start"]);
        EXPECT_EQ(opened["finish"], made["finish"]);
        // Writing the opened maze gives the same bytes again, so nothing is lost or added on the
        // way through a file.
        EXPECT_EQ(fileOf({"open=" + path}), bytes);

        // Solved again, it finds the same path as the steps that made it.
        if (steps.back() == "solve") {
            const nlohmann::json solved = jsonOf({"open=" + path, "solve"});
            const nlohmann::json original = jsonOf(steps);
            EXPECT_EQ(solved["cells"], original["cells"]);
            EXPECT_EQ(solved["path_cells"], original["path_cells"]);
        }
    }
}

TEST_F(CliMazeFile, EditsOfAnOpenedMazeAreStepsLikeAnyOther) {
    const std::string path = write("m.labyrinth", fileOf({"empty", "start=1:1", "finish=1:9"}));
    // The wall stands in the straight way along row 1, and the ring bars the way above it. One
    // shortest detour is 1:2 to 1:4, 2:4 to 2:6 and 1:6 to 1:8, three cells each.
    const nlohmann::json json = jsonOf({"open=" + path, "wall=1:5", "solve"});
    EXPECT_EQ(json["cells"][1][5], "#");
    EXPECT_EQ(json["solves"], nlohmann::json::array({"found"}));
    // Around the wall: down, along and up again, 7 cells between the marks and 2 more.
    EXPECT_EQ(json["path_cells"], nlohmann::json::array({9}));
    // Neither opening a file nor an edit takes a seed, so the list stays empty.
    EXPECT_EQ(json["seeds"], nlohmann::json::array());
}

TEST_F(CliMazeFile, AMazeWithOneMarkOrNoneOpensAgainToBeEditedOn) {
    // Each list of steps leaves out one mark or both, and the text beside it is what solve must
    // then ask for.
    for (const auto& [steps, solve] :
         {std::pair{std::vector<std::string>{"empty", "start=5:5"}, "a finish"},
          {{"empty", "finish=7:7"}, "a start"},
          {{"create=5"}, "marks"}}) {
        const std::string path = write("kept.labyrinth", fileOf(steps));
        const ProcessResult opened = cli({"run", "--maze", "open=" + path});
        EXPECT_EQ(opened.exitStatus, 0) << opened.err;
        EXPECT_EQ(opened.out, fileOf(steps));
        const ProcessResult solved = cli({"run", "open=" + path, "solve"});
        EXPECT_EQ(solved.exitStatus, 2);
        EXPECT_NE(solved.err.find(std::string("needs ") + solve), std::string::npos) << solved.err;
    }
    const std::string path = write("kept.labyrinth", fileOf({"empty", "start=5:5"}));
    const ProcessResult finished = cli({"run", "open=" + path, "finish=9:9", "solve"});
    EXPECT_EQ(finished.exitStatus, 0) << finished.err;
}

TEST_F(CliMazeFile, ABadFileIsNamedWithItsLineAndColumnAndNothingIsPrinted) {
    const std::string good = fileOf({"create=5", "place=6"});
    // Overwrites as many bytes as it is given and inserts none, so the file keeps its length. The
    // right-to-left character below is three bytes in UTF-8 and so takes the place of three cells.
    const auto changed = [&](std::size_t at, const std::string& with) {
        std::string bytes = good;
        bytes.replace(at, with.size(), with);
        return bytes;
    };
    const std::size_t row2 = 17 + 51 * 2; // where the third row of cells begins
    std::string secondStart = good;       // the start is at 43,46: another after it, at 46,3
    secondStart[17 + 51 * 46 + 3] = 'S';
    const struct {
        const char* name;
        std::string bytes;
        std::string says;
    } cases[] = {
        {"empty", "", "line 1: not a maze file (it begins \"labyrinth-maze 1\", this one \"\")"},
        {"other-text", "hello\n",
         "line 1: not a maze file (it begins \"labyrinth-maze 1\", "
         "this one \"hello\")"},
        {"newer", "labyrinth-maze 3\n" + good.substr(17),
         "line 1: \"labyrinth-maze 3\" is a later version of the maze file than this one reads"},
        {"short", good.substr(0, good.size() - 51), "line 51: 49 rows after the header, not 50"},
        {"long-row", std::string(good).insert(row2 + 49, "#"),
         "line 4, column 51: the row has 51 cells, not 50"},
        {"unknown-character", changed(row2 + 9, "?"), "line 4, column 10: unknown character \"?\""},
        {"open-ring", changed(row2, "."),
         "line 4, column 1: the outer ring must be walls (#), not \".\""},
        {"mark-on-ring", changed(row2 + 49, "F"), "line 4, column 50: F on the outer ring"},
        {"second-start", secondStart, "line 48, column 4: a second S"},
        {"binary", changed(row2 + 5, std::string(1, '\0')), "line 4, column 6: a NUL byte"},
        {"not-utf8", changed(row2 + 5, "\xff"), "line 4, column 6: bytes that are not UTF-8"},
        {"too-large", good + std::string(2000, '\n'), "larger than 4096 bytes"},
        // What the file holds is shown by its codes, never sent to the terminal as it is.
        {"escapes-in-header", "\x1b]0;PWNED\x07\x1b[2J\n" + good.substr(17),
         "this one \"\\x1b]0;PWNED\\x07\\x1b[2J\")"},
        {"escape-in-row", changed(row2 + 9, "\x1b"),
         "line 4, column 10: unknown character \"\\x1b\""},
        {"right-to-left-in-row", changed(row2 + 9, "\u202e"),
         "line 4, column 10: unknown character \"\\xe2\\x80\\xae\""},
    };
    for (const auto& c : cases) {
        const std::string path = write(std::string(c.name) + ".labyrinth", c.bytes);
        const ProcessResult r = cli({"run", "open=" + path, "solve"});
        EXPECT_EQ(r.exitStatus, 2) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.err.rfind("labyrinth-cli: " + path + ": ", 0), 0u) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // Neither the escape nor the bell character may reach the error output raw, whichever case
        // put it in the file.
        EXPECT_EQ(r.err.find_first_of("\x1b\x07"), std::string::npos) << c.name;
    }

    // A file that is not there, or no file, cannot be read; nor one its reader may not read.
    const std::string gone = (folder / "gone.labyrinth").string();
    const std::string denied = write("denied.labyrinth", good);
    ::chmod(denied.c_str(), 0);
    std::vector<std::pair<std::string, std::string>> unreadable = {
        {gone, "cannot read it: No such file or directory"},
        {folder.string(), "cannot read it: Is a directory"},
    };
    if (::geteuid() != 0) // root reads it all the same
        unreadable.emplace_back(denied, "cannot read it: Permission denied");
    // A pipe no one writes to, a link to it, and a device are refused before they are opened:
    // the pipe would keep the tool waiting for ever, the device give bytes without end.
    const std::string pipe = (folder / "pipe.labyrinth").string();
    // Checked, since without the pipe the run below would meet a missing file and test something
    // else.
    EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string link = (folder / "link.labyrinth").string();
    // The link must be judged by what it leads to: it gets the same message as the pipe itself.
    EXPECT_EQ(::symlink(pipe.c_str(), link.c_str()), 0);
    for (const std::string& path : {pipe, link, std::string("/dev/zero")})
        unreadable.emplace_back(path, "is not a regular file (a pipe, a device or a socket), so "
                                      "it is not read");
    for (const auto& [path, says] : unreadable) {
        const ProcessResult r = cli({"run", "open=" + path});
        EXPECT_EQ(r.exitStatus, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("labyrinth-cli: " + path + ": " + says, 0), 0u) << r.err;
    }
}

TEST_F(CliMazeFile, TheAcceptedVariantsOpenAsThePlainFile) {
    const std::string plain = fileOf({"create=7", "place=8"});
    std::string crlf;
    // Gives each of the 51 line ends one more byte, 2618 in all, still under the limit of 4096.
    for (const char c : plain)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const nlohmann::json wanted = jsonOf({"open=" + write("plain.labyrinth", plain)});
    // A byte order mark in front, CRLF line ends and a missing last line end must each leave the
    // whole JSON equal to the plain file's.
    for (const auto& [name, bytes] :
         {std::pair<std::string, std::string>{"bom", "\xEF\xBB\xBF" + plain},
          {"crlf", crlf},
          {"no-last-end", plain.substr(0, plain.size() - 1)}})
        EXPECT_EQ(jsonOf({"open=" + write(name + ".labyrinth", bytes)}), wanted) << name;
}

TEST(CliEdits, AreRefusedWithWhatTheyNeed) {
    // Row 0 is on the grid, so wall=0:3 is read as a step and refused for its place; row 50 is
    // past the last row, 49, so wall=50:1 is not taken as a step at all. The whole code of 768
    // characters is 48 × 48 inner cells, three to a character.
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"run", "wall=3:3"},
         "step 1 'wall=3:3' needs a maze: put 'create', 'empty', 'walls' or 'maze=CODE' before it"},
        {{"run", "empty", "wall=0:3"},
         "step 2 'wall=0:3' needs a cell inside the ring: rows and columns 1 to 48, not 0:3"},
        {{"run", "walls", "start=4:4"}, "step 2 'start=4:4' needs a floor cell: 4:4 holds a wall"},
        {{"run", "empty", "start=4:4", "wall=4:4"},
         "step 3 'wall=4:4' needs a cell without a mark: 4:4 holds the start; move it first"},
        {{"run", "empty", "start=4:4", "solve"},
         "step 3 'solve' needs a finish: put 'finish=ROW:COL' before it"},
        {{"run", "empty", "wall=50:1"}, "'wall=50:1' is not a step"},
        {{"run", "maze=ABC"},
         "'maze=ABC': the maze code is damaged: it has 3 characters, a whole code 768"},
        {{"run", "open="}, "'open=' needs a file: open=FILE"},
        {{"run", "--maze", "--svg", "create"}, "--maze and --svg exclude each other"},
        {{"run", "--json", "--maze", "create"}, "--json and --maze exclude each other"},
    };
    for (const auto& c : cases) {
        const ProcessResult r = cli(c.args);
        EXPECT_EQ(r.exitStatus, 2) << c.says;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(CliEdits, CopiedStepsOfAnEditedMazeMakeItAgain) {
    // The maze=CODE form of an edited maze, as the window and the page give it, makes the same
    // cells as the edits did.
    const ProcessResult drawn = cli({"run", "--maze", "create=9", "floor=1:1", "floor=1:2"});
    // Stops the test here on failure, because the loop below reads the output by fixed offsets and
    // needs the whole file.
    ASSERT_EQ(drawn.exitStatus, 0);
    // The place step comes in here and not in the run above, so the drawn file has no marks, which
    // the coding below has no value for.
    const nlohmann::json edited = jsonOf({"create=9", "floor=1:1", "floor=1:2", "place=4"});
    std::string code;
    for (int row = 1; row <= 48; ++row) // three cells to a character, as the page codes them
        for (int col = 1; col <= 48; col += 3) {
            // Three cells make a number in base 4, the first cell the highest digit: # is 1, : is
            // 2 and anything else 0. The cells #.: give 1 × 16 + 0 × 4 + 2 = 18, the letter S.
            int value = 0;
            for (int k = 0; k < 3; ++k) {
                const char c = drawn.out[17 + 51 * row + col + k];
                value = value * 4 + (c == '#' ? 1 : c == ':' ? 2 : 0);
            }
            code += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"[value];
        }
    // The same seed on the same cells must put the marks in the same places, so the marks are
    // compared along with the walls.
    const nlohmann::json again = jsonOf({"maze=" + code, "place=4"});
    EXPECT_EQ(again["cells"], edited["cells"]);
}

} // namespace
