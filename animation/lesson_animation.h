#pragma once

#include <maze/lesson.h>
#include <picture/lesson_picture.h>

#include <string>
#include <string_view>

namespace animation {

enum class Format { Gif, Apng };

struct AnimationOptions {
    int first = 0; // the lesson's steps from `first` to `last`, a frame each
    int last = 0;
    int delayMs = 200;
    picture::LessonPictureOptions picture;
};

// The lesson's pictures of steps first … last, exactly as its SVG of each step draws them
// (drawn on up to `threads` threads), as a GIF or an APNG file's bytes; empty with the reason
// in `error`.
std::string lessonAnimation(const maze::Lesson& lesson, std::string_view title,
                            const AnimationOptions& options, Format format, unsigned threads,
                            std::string& error);

} // namespace animation
