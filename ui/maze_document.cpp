/*
 * Each change of state updates the path or the unsaved flag first and then calls showTitle(),
 * which builds the window's title from both.
 */
#include "maze_document.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

MazeDocument::MazeDocument(QWidget* window) : window_(window), folder_(QDir::currentPath()) {}

void MazeDocument::edited() {
    if (unsaved_)
        return;
    unsaved_ = true;
    showTitle();
}

void MazeDocument::opened(const QString& path) {
    // Made absolute, so a later save reaches the same file even if the current directory changes.
    path_ = QFileInfo(path).absoluteFilePath();
    usedFolderOf(path_);
    unsaved_ = false;
    showTitle();
}

void MazeDocument::replaced() {
    if (path_.isEmpty() && !unsaved_)
        return;
    // Only the path goes; folder_ stays for the next dialog.
    path_.clear();
    unsaved_ = false;
    showTitle();
}

void MazeDocument::usedFolderOf(const QString& path) {
    folder_ = QFileInfo(path).absolutePath();
    folderChosen_ = true;
}

// "[*]" is where Qt shows the "*" of windowModified; the title without file or edit is the
// window's own.
void MazeDocument::showTitle() {
    if (path_.isEmpty())
        window_->setWindowTitle(unsaved_ ? QStringLiteral("Labyrinth[*]")
                                         : QStringLiteral("Labyrinth"));
    else
        window_->setWindowTitle(
            QStringLiteral("%1[*] – Labyrinth").arg(QFileInfo(path_).fileName()));
    // Comes after the title, since Qt warns when a window is marked modified without "[*]" in its
    // title.
    window_->setWindowModified(unsaved_);
}
