/*
 * Reads maze files and runs the dialogs for choosing them, with errors worded in German for the
 * user. Reading passes through checks of the path, the opening, the bytes and the contents, and
 * the first failure returns its message in place of a maze. The dialogs merely return a path, so
 * reading or writing it is left to the caller.
 */
#include "maze_file_io.h"

#include "plain_message.h"
#include "qt_translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString Filter = QStringLiteral("Labyrinthe (*.labyrinth)");
const QString AllFiles = QStringLiteral("Alle Dateien (*)");

} // namespace

// A path where nothing exists passes both kind checks and fails at open, whose error supplies the
// reason.
std::variant<maze::MazeFile, QString> readMazeFileAt(const QString& path) {
    QFile file(path);
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("%1 ist ein Ordner, keine Datei").arg(shownPath(path));
    // A pipe, a device or a socket is not opened: opening a pipe waits for a writer, and the
    // window with it.
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein "
                              "Socket) und wird nicht gelesen")
            .arg(shownPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 kann nicht gelesen werden: %2")
            .arg(shownPath(path), germanReason(file.errorString()));
    // One byte more than any maze file has tells a file that is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(maze::MazeFileMostBytes) + 1);
    // A failed read can return few or no bytes, which looks just like a short file, so the error
    // state is asked before parsing.
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("%1 kann nicht gelesen werden: %2")
            .arg(shownPath(path), germanReason(file.errorString()));
    // The view borrows the bytes and gives their length, so a zero byte in the file does not cut
    // the text short.
    auto read = maze::readMazeFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const auto* error = std::get_if<maze::MazeFileError>(&read))
        return QStringLiteral("%1, %2").arg(shownPath(path),
                                            QString::fromStdString(maze::describeGerman(*error)));
    return std::get<maze::MazeFile>(std::move(read));
}

QString askMazeToOpen(QWidget* parent, const QString& folder) {
    // Loaded before the dialog is built, so that its texts are found in German.
    loadQtTranslation();
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Labyrinth öffnen"), folder,
                                        Filter + QStringLiteral(";;") + AllFiles);
}

QString askMazeToSave(QWidget* parent, const QString& suggested) {
    loadQtTranslation();
    QFileDialog dialog(parent, QStringLiteral("Labyrinth speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({Filter});
    dialog.setDefaultSuffix(QStringLiteral("labyrinth"));
    // The suggestion is split in two: its folder is where the dialog starts, its last part fills
    // the name field.
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().front();
    // Covers a dialog that did not apply the default suffix: "maze" becomes "maze.labyrinth",
    // while "maze.txt" keeps its ending.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".labyrinth");
    return path;
}

// The flag picks the opening half of the sentence, so the reason is passed without a heading of
// its own.
void tellMazeFileFailed(QWidget* parent, bool saving, const QString& why) {
    warnPlainly(parent, (saving ? QStringLiteral("Das Labyrinth konnte nicht gespeichert werden: ")
                                : QStringLiteral("Das Labyrinth konnte nicht geöffnet werden: ")) +
                            germanReason(why));
}
