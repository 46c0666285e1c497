#pragma once

#include <QString>

class QWidget;

// The window's maze as a document: the file it came from or was last saved to, whether it has
// edits not saved since, and the folder the next file dialog starts in. The window's title
// shows it: "Labyrinth" as long as there is neither file nor edit, "c78.labyrinth – Labyrinth"
// for a file, and a "*" while edits are unsaved (Qt's windowModified).
//
// Only edits count as changes: a maze made by "Labyrinth Erzeugen" is made again from its
// seed, and its marks and solve by the buttons, so closing it asks nothing.
class MazeDocument {
  public:
    explicit MazeDocument(QWidget* window);

    const QString& path() const { return path_; }
    bool unsaved() const { return unsaved_; }
    // Where the next dialog starts: the folder of the file last opened or saved, else the
    // current folder.
    QString folder() const { return folder_; }
    // Whether a file was opened, saved or chosen since the window opened.
    bool folderChosen() const { return folderChosen_; }

    void edited();                          // the maze was edited: unsaved
    void opened(const QString& path);       // read from `path`, or written to it
    void replaced();                        // a new maze of the buttons: no file, nothing unsaved
    void usedFolderOf(const QString& path); // a dialog chose a file there

  private:
    void showTitle();

    QWidget* window_;
    QString path_;
    QString folder_;
    bool unsaved_ = false;
    bool folderChosen_ = false;
};
