#pragma once

// "Animation speichern…": the lesson's pictures, a frame a step, as labyrinth-cli run --gif or
// --apng writes them (animation/lesson_animation.h), from the lesson window and from the
// field's menu (the flood the wave view shows).

#include <animation/lesson_animation.h>
#include <maze/lesson.h>

#include <QString>

#include <functional>

class QWidget;

// Writes the animation of `lesson` to `path` whole: a GIF where the name ends in .gif, else an
// APNG. Why it failed, or empty.
QString writeLessonAnimation(const maze::Lesson& lesson, const QString& title,
                             const animation::AnimationOptions& options, const QString& path);

// The file dialog (GIF or APNG, `name` offered), `save` run on the name chosen under a waiting
// cursor, and a message box saying why where it returns a reason.
void saveAnimationFromDialog(QWidget* parent, const QString& name,
                             const std::function<QString(const QString&)>& save);
