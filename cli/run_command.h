#pragma once

#include "arguments.h"

#include <maze/lesson.h>
#include <maze/session.h>
#include <picture/lesson_picture.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Runs the steps in order on a fresh maze, as the window does; throws InputError, before
// anything has run, for steps out of the window's order: 'create' first, 'place' once on each
// new maze, 'solve' on marks. The first step without a seed takes the tick counter, each later
// one the seed before it + 1.
// With `keepWave`, the session keeps the last solve's wave (Session::wave()); the last maze
// must then be solved.
// `command` is the one whose help an error points to.
maze::Session runCheckedSteps(const std::vector<Step>& steps, bool keepWave = false,
                              const std::string& command = "run");

// What a cell looks like in the window: '#', 'S', 'F', 'X', or ' ' for everything else.
char pictureChar(maze::CellCode c);

// The picture as the window shows it: a line of W characters for each of the H rows (50 × 50),
// blanks for every cell that is not "#", "S", "F" or "X".
std::string renderPicture(const maze::LabState& state);

nlohmann::json toJson(const maze::Session& run);

// The maze as a maze file, without the numbers and path of a solve.
std::string mazeFileOf(const maze::Session& run);

// The lesson's picture of the run's last solve at step `step` (its last step without one), as
// run --svg --wave --step K draws it; InputError for a step beyond the lesson's last.
std::string lessonPicture(const maze::Session& run, std::string_view title, std::optional<int> step,
                          maze::LessonPace pace, picture::LessonPictureOptions options);

// The lesson of the run's last solve, every step: "Schritt K von N: SENTENCE", a line each; as
// JSON, each step's counter, sentence, line of the rules (its number and its words) and counters.
std::string lessonText(const maze::Session& run, maze::LessonPace pace);
nlohmann::json lessonJson(const maze::Session& run, maze::LessonPace pace);

} // namespace cli
