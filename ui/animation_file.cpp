/*
 * Encodes a lesson as an animation and writes it to disk, and separately runs the dialog that asks
 * for the name. The dialog passes the chosen path to the caller's function and takes a text back:
 * empty means success, anything else is shown as the reason.
 */
#include "animation_file.h"

#include "picture_file.h"
#include "plain_message.h"
#include "qt_translation.h"

#include <QApplication>
#include <QFileDialog>

#include <algorithm>
#include <thread>

QString writeLessonAnimation(const maze::Lesson& lesson, const QString& title,
                             const animation::AnimationOptions& options, const QString& path) {
    std::string error;
    // hardware_concurrency may return 0 where the count is unknown, so at least one is passed.
    const std::string bytes = animation::lessonAnimation(
        lesson, title.toStdString(), options,
        path.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive) ? animation::Format::Gif
                                                                   : animation::Format::Apng,
        std::max(1U, std::thread::hardware_concurrency()), error);
    // No bytes means the encoding failed; returning here leaves a file already at `path`
    // untouched.
    if (bytes.empty())
        return QString::fromStdString(error);
    return writeWholeFile(path, QByteArray::fromStdString(bytes));
}

void saveAnimationFromDialog(QWidget* parent, const QString& name,
                             const std::function<QString(const QString&)>& save) {
    loadQtTranslation();
    QFileDialog dialog(parent, QStringLiteral("Animation speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("GIF (*.gif)"), QStringLiteral("APNG (*.png)")});
    dialog.selectFile(name);
    dialog.setDefaultSuffix(QStringLiteral("gif"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         // The suffix is added only to a name typed without one, so it follows the
                         // filter: "maze" under APNG becomes "maze.png", which
                         // writeLessonAnimation encodes as APNG by its ending.
                         dialog.setDefaultSuffix(filter.startsWith(QStringLiteral("GIF"))
                                                     ? QStringLiteral("gif")
                                                     : QStringLiteral("png"));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString failure = save(dialog.selectedFiles().front());
    // Restored before the message box, which would otherwise open under the waiting cursor.
    QApplication::restoreOverrideCursor();
    if (!failure.isEmpty())
        warnPlainly(parent, QStringLiteral("Die Animation konnte nicht gespeichert werden: ") +
                                germanReason(failure));
}
