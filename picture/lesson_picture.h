#pragma once

#include <maze/lesson.h>
#include <maze/session.h>

#include <string>
#include <string_view>

namespace picture {

struct LessonPictureOptions {
    bool numbers = false; // each numbered cell's number in its cell
    bool legend = false;  // what the colours mean, beneath the field
};

// The lesson at step k as a standalone SVG 1.1 document, as every edition saves it: a caption of
// two lines (`title`, then "Schritt K von N: " and the step's sentence), the field at 20 units a
// cell in the lesson's colours (the front just written black, the path yellow, the cell the
// step tests outlined), with numbers and legend as asked.
std::string lessonSvg(const maze::Lesson& lesson, int k, std::string_view title,
                      LessonPictureOptions options);

// The lesson picture's title, in the lesson's German: "Labyrinth: labyrinth-cli run create=5
// place=6 solve (Startwerte 5, 6): Weg gefunden: 66 Felder" (the command stays as it is typed).
std::string lessonTitle(const maze::Session& session, std::string_view steps);

} // namespace picture
