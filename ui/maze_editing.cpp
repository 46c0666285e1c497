// The main window's edit mode and maze files: the pointer's strokes, the edit keys, undo and
// redo, a new field, opening, dropping and saving maze files, and the live solve that keeps an
// open wave view or lesson up to date with every edit.

#include "LabField.h"
#include "Unit1.h"
#include "lesson_window.h"
#include "maze_file_io.h"
#include "picture_file.h"
#include "wave_player.h"

#include <maze/lesson.h>
#include <picture/lesson_picture.h>
#include <picture/svg_picture.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <QUrl>

namespace {

// The one local file a drop carries, or nothing.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

} // namespace

void TLabyrinth::setEditing(bool on) {
    if (on == editMode)
        return;
    editMode = on;
    stroke.reset();
    unsetCursor();
    for (QShortcut* keys : editKeys)
        keys->setEnabled(on);
    if (LabCells) {
        LabCells->setShowsBlocks(on);
        announceNewPicture(); // the " " cells are named otherwise now
        LabCells->announce(on ? QStringLiteral("Bearbeiten: Leertaste setzt oder entfernt eine "
                                               "Wand, S und F setzen Start und Ziel")
                              : QStringLiteral("Bearbeiten beendet"));
    }
}

std::optional<std::pair<int, int>> TLabyrinth::editableCellAt(QPoint at) const {
    if (!LabCells)
        return std::nullopt;
    const auto cell = LabCells->cellAt(at);
    if (!cell || !maze::isInterior(cell->first, cell->second))
        return std::nullopt;
    return cell;
}

void TLabyrinth::toggleCell(int row, int col) {
    const auto kind = maze::toggledCell(labState().LabGrid.at(row, col));
    if (kind && session.setCell(row, col, *kind))
        afterEdit({}, std::pair{row, col});
}

void TLabyrinth::putMark(maze::CellCode mark, int row, int col) {
    const bool put =
        mark == maze::cell::Start ? session.putStart(row, col) : session.putFinish(row, col);
    if (put)
        afterEdit({}, std::pair{row, col});
}

void TLabyrinth::newField(maze::StepKind kind) {
    endViews();
    if (kind == maze::StepKind::WallField)
        session.wallField();
    else
        session.emptyField();
    afterEdit(kind == maze::StepKind::WallField ? QStringLiteral("Feld aus Wänden")
                                                : QStringLiteral("Leeres Feld"));
}

void TLabyrinth::undoEdit() {
    if (session.undo())
        afterEdit(QStringLiteral("Rückgängig gemacht"));
}

void TLabyrinth::redoEdit() {
    if (session.redo())
        afterEdit(QStringLiteral("Wiederholt"));
}

// After every edit: the labels show the maze, the buttons the steps it allows, and an open
// view the new solve. Screen readers hear what changed: `said`, or the edited cell's place and
// what it is now.
void TLabyrinth::afterEdit(const QString& said, std::optional<std::pair<int, int>> cell) {
    solveLive();
    ShowAllCells();
    followSteps();
    if (!LabCells)
        return;
    LabCells->announce(cell ? QStringLiteral("Zeile %1, Spalte %2: %3")
                                  .arg(cell->first + 1)
                                  .arg(cell->second + 1)
                                  .arg(LabCells->cellName(cell->first, cell->second))
                            : said);
}

// With the wave view or the lesson open, the edited maze is solved at once and shown solved:
// the view at its last front, the lesson at its last step. A maze without both marks ends them.
void TLabyrinth::solveLive() {
    const bool viewing = waveShown() || lesson;
    if (!viewing)
        return;
    if (!session.allows(maze::StepKind::Solve)) {
        endViews();
        return;
    }
    if (!session.wave()) // an undo may bring a solve back with its wave
        session.solve();
    if (waveShown()) {
        wavePlayer->start(session.wave());
        wavePlayer->stepTo(session.wave()->frontCount());
    }
    if (lesson) {
        const auto taught = maze::lessonOf(session, lesson->lesson().pace());
        if (taught)
            lesson->replaceLesson(*taught, QString::fromStdString(
                                               picture::lessonTitle(session, session.shareLine())));
    }
}

void TLabyrinth::endViews() {
    setWaveShown(false);
    if (lesson)
        lesson->close();
}

// Space toggles the cursor's cell, S and F put the marks there.
bool TLabyrinth::editKey(const QKeyEvent* key) {
    if (!editMode || !LabCells || key->modifiers() != Qt::NoModifier)
        return false;
    const int k = LabCells->cursorCell();
    const int row = maze::rowOfDisplayIndex(k);
    const int col = maze::colOfDisplayIndex(k);
    switch (key->key()) {
    case Qt::Key_Space:
        if (!key->isAutoRepeat())
            toggleCell(row, col);
        return true;
    case Qt::Key_S:
        putMark(maze::cell::Start, row, col);
        return true;
    case Qt::Key_F:
        putMark(maze::cell::Finish, row, col);
        return true;
    default:
        return false;
    }
}

void TLabyrinth::mousePressEvent(QMouseEvent* event) {
    const auto cell = editMode && event->button() == Qt::LeftButton
                          ? editableCellAt(event->position().toPoint())
                          : std::nullopt;
    if (!cell) {
        QWidget::mousePressEvent(event);
        return;
    }
    const auto [row, col] = *cell;
    const maze::CellCode here = labState().LabGrid.at(row, col);
    if (here == maze::cell::Start || here == maze::cell::Finish) {
        stroke = Stroke{here};
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    const auto kind = maze::toggledCell(here);
    stroke = Stroke{*kind};
    if (session.setCell(row, col, *kind))
        afterEdit({}, cell);
}

void TLabyrinth::mouseMoveEvent(QMouseEvent* event) {
    if (!stroke || stroke->kind == maze::cell::Start || stroke->kind == maze::cell::Finish) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (const auto cell = editableCellAt(event->position().toPoint()))
        if (session.setCell(cell->first, cell->second, stroke->kind, maze::Undo::Join))
            afterEdit({}, cell);
}

// A mark carried is put where the pointer lets it go, if that is floor.
void TLabyrinth::mouseReleaseEvent(QMouseEvent* event) {
    if (!stroke || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const maze::CellCode carried = stroke->kind;
    stroke.reset();
    unsetCursor();
    if (carried != maze::cell::Start && carried != maze::cell::Finish)
        return;
    if (const auto cell = editableCellAt(event->position().toPoint()))
        putMark(carried, cell->first, cell->second);
}

void TLabyrinth::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TLabyrinth::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    if (const QString failure = openMazeFile(path); !failure.isEmpty())
        tellMazeFileFailed(this, false, failure);
}

QString TLabyrinth::openMazeFile(const QString& path) {
    auto read = readMazeFileAt(path);
    if (const auto* failure = std::get_if<QString>(&read))
        return *failure;
    const maze::MazeFile& file = std::get<maze::MazeFile>(read);
    endViews();
    session.loadMaze(file.grid, file.start, file.finish);
    afterEdit(QStringLiteral("Labyrinth geöffnet"));
    return {};
}

QString TLabyrinth::saveMazeFile(const QString& path) const {
    maze::MazeGrid grid = labState().LabGrid;
    maze::clearSolve(grid);
    return writeWholeFile(path, QByteArray::fromStdString(maze::writeMazeFile(grid)));
}

void TLabyrinth::openMazeFromDialog() {
    const QString path = askMazeToOpen(this);
    if (path.isEmpty())
        return;
    if (const QString failure = openMazeFile(path); !failure.isEmpty())
        tellMazeFileFailed(this, false, failure);
}

void TLabyrinth::saveMazeFromDialog() {
    if (session.phase() == maze::Phase::Empty)
        return;
    const QString path = askMazeToSave(this);
    if (path.isEmpty())
        return;
    if (const QString failure = saveMazeFile(path); !failure.isEmpty())
        tellMazeFileFailed(this, true, failure);
}
