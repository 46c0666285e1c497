#pragma once

#include "maze_file.h"
#include "session.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maze {

// A seed is a decimal number from 0 to 4294967295, digits only.
std::optional<std::uint32_t> parseSeed(std::string_view text);
// A wall share is a percentage from 0 to 60, one or two digits (walls=P, --walls P).
std::optional<int> parseWallShare(std::string_view text);

// One step as written in labyrinth-cli run and in the page's address:
//   create, create=SEED, place, place=SEED, solve   the window's buttons
//   perfect, perfect=SEED                            a perfect maze (perfect_maze.h)
//   joined, joined=SEED                              marks on two cells a way joins
//   clear                                            a solve's numbers and path taken off
//   empty, walls                                     a field of the ring alone, or of walls
//   maze=CODE                                        a whole maze (maze_code.h)
//   wall=ROW:COL  floor=ROW:COL                      one interior cell
//   start=ROW:COL  finish=ROW:COL                    a mark put on a floor cell
//   cost=ROW:COL:K                                   a floor cell costs K, 1 to 9
//   size=WxH, walls=P                                what the next new maze is: W × H cells
//                                                    (5 to 50 each), P % walls (0 to 60)
// ROW and COL count from 0, as the cells of labyrinth-cli run --json do. A maze file opened
// (labyrinth-cli's open=FILE) is a Maze step with the file's marks.
struct Step {
    using Kind = StepKind;
    Kind kind;
    std::optional<std::uint32_t> seed; // none: seed from the session's source
    int row = 0;
    int col = 0;
    int cost = 0;                         // of cost=ROW:COL:K, and the P of walls=P
    MazeSize size;                        // of size=WxH
    std::shared_ptr<const MazeFile> maze; // of maze=CODE, or of a file opened (its marks too)
    std::string text;                     // as written, for messages
};
std::optional<Step> parseStep(std::string_view text);
// Why a text parseStep refuses is no step, where more can be said than that: a maze=CODE whose
// code is damaged, and how (maze_code.h), a cost outside 1 to 9, a size or a wall share that is
// none, in English and in German. Empty for any other text.
std::string stepFault(std::string_view text);
std::string stepFaultGerman(std::string_view text);

// The first step refused on the way, and what it needs (Session::refusal()).
struct RefusedStep {
    std::size_t index;
    std::string needs;
};

// Runs the steps on the session in turn, up to the first that it refuses: none where all ran.
std::optional<RefusedStep> runSteps(Session& session, const std::vector<Step>& steps);

} // namespace maze
