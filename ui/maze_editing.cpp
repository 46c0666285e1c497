// The main window's side of editing and maze files: edit mode switched (the edits themselves
// are ui/maze_editor.h's), opening, dropping and saving maze files, and the live solve that keeps
// an open wave view or lesson up to date with every edit.

#include "LabField.h"
#include "Unit1.h"
#include "compare_window.h"
#include "lesson_window.h"
#include "maze_editor.h"
#include "maze_file_io.h"
#include "picture_file.h"
#include "plain_message.h"
#include "size_dialog.h"
#include "wave_player.h"

#include <maze/edit_words.h>
#include <maze/lesson.h>
#include <maze/printable.h>
#include <maze/step_words.h>
#include <maze/steps.h>
#include <picture/lesson_picture.h>
#include <picture/svg_picture.h>

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The one local file a drop carries, or nothing.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

} // namespace

MazeEditor& TLabyrinth::editor() {
    if (!editor_)
        editor_ = std::make_unique<MazeEditor>(MazeEditor::Window{
            .session = session,
            .widget = this,
            .field = [this] { return LabCells; },
            .edited = [this](const QString& said,
                             std::optional<std::pair<int, int>> cell) { afterEdit(said, cell); },
            .endViews = [this] { endViews(); }});
    return *editor_;
}

bool TLabyrinth::editing() const {
    return editor_ && editor_->on();
}

void TLabyrinth::setEditing(bool on) {
    if (on == editing())
        return;
    editor().setOn(on);
    update(); // the frame round the field (paintEvent)
    emit editingChanged(on);
    if (LabCells) {
        LabCells->setShowsBlocks(on);
        announceNewPicture(); // the " " cells are named otherwise now
        LabCells->announce(said(on ? maze::EditSaid::EditingOn : maze::EditSaid::EditingOff));
    }
}

void TLabyrinth::toggleCell(int row, int col) {
    editor().toggleCell(row, col);
}

void TLabyrinth::putMark(maze::CellCode mark, int row, int col) {
    editor().putMark(mark, row, col);
}

// A new field is made to be drawn on: edit mode comes on with it.
void TLabyrinth::newField(maze::StepKind kind) {
    if (!mayDiscardEdits())
        return;
    editor().newField(kind);
    document.replaced(); // a new, blank document: nothing to save until it is drawn on
    setEditing(true);
}

// While editing, a frame in the highlight colour round the field says so (at least 3 : 1
// against the window's ground in the desktop's palettes), as the cross over the window does.
void TLabyrinth::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!editing() || !LabCells)
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), EditFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const int out = EditFrameWidth + 1; // clear of the outermost labels' text
    const QRect cells = LabCells->slotsRect().translated(LabCells->pos());
    painter.drawRect(QRectF(cells.adjusted(-out, -out, out - 1, out - 1))
                         .adjusted(0.5 * EditFrameWidth, 0.5 * EditFrameWidth,
                                   -0.5 * EditFrameWidth, -0.5 * EditFrameWidth));
}

void TLabyrinth::setDrawingTool(maze::DrawingTool tool) {
    editor().setTool(tool);
}

void TLabyrinth::setBrush(int brush) {
    editor().setBrush(brush);
}

maze::DrawingTool TLabyrinth::drawingTool() const {
    return editor_ ? editor_->tool() : maze::DrawingTool::Freehand;
}

int TLabyrinth::brush() const {
    return editor_ ? editor_->brush() : maze::NarrowBrush;
}

void TLabyrinth::undoEdit() {
    editor().undo();
}

void TLabyrinth::redoEdit() {
    editor().redo();
}

// After every edit: the labels show the maze, the buttons the steps it allows, and an open
// view the new solve. Screen readers hear what changed: `said`, or the edited cell's place and
// what it is now.
void TLabyrinth::afterEdit(const QString& said, std::optional<std::pair<int, int>> cell) {
    document.edited();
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

// The lesson window is deleted only once the event loop comes round; it is forgotten at once,
// so that what follows (an opened maze, say) is no longer solved for it.
void TLabyrinth::endViews() {
    setWaveShown(false);
    if (lesson) {
        lesson->close();
        lesson = nullptr;
    }
    if (comparison) {
        comparison->close();
        comparison = nullptr;
    }
}

void TLabyrinth::mousePressEvent(QMouseEvent* event) {
    if (!editor_ || !editor_->press(event))
        QWidget::mousePressEvent(event);
}

void TLabyrinth::mouseMoveEvent(QMouseEvent* event) {
    if (!editor_ || !editor_->move(event))
        QWidget::mouseMoveEvent(event);
}

void TLabyrinth::mouseReleaseEvent(QMouseEvent* event) {
    if (!editor_ || !editor_->release(event))
        QWidget::mouseReleaseEvent(event);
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
    if (!mayDiscardEdits())
        return {};
    showMazeFile(std::get<maze::MazeFile>(read));
    document.opened(path);
    recent.add(path);
    return {};
}

void TLabyrinth::openRecentFile(const QString& path) {
    const QString failure = openMazeFile(path);
    if (failure.isEmpty())
        return;
    if (!QFileInfo::exists(path))
        recent.remove(path);
    tellMazeFileFailed(this, false, failure);
}

void TLabyrinth::showMazeFile(const maze::MazeFile& file) {
    endViews();
    session.loadMaze(file.grid, file.start, file.finish, file.weights);
    afterEdit(said(maze::EditSaid::Opened));
}

QString TLabyrinth::saveMazeFile(const QString& path) {
    maze::MazeGrid grid = labState().LabGrid;
    maze::clearSolve(grid);
    const QString failure = writeWholeFile(
        path, QByteArray::fromStdString(maze::writeMazeFile(grid, session.weights())));
    if (failure.isEmpty()) {
        document.opened(path);
        recent.add(path);
    }
    return failure;
}

// Where a file dialog starts: the folder of the file last opened or saved, in this window or
// (where none was yet) in the program's last run.
QString TLabyrinth::dialogFolder() const {
    if (!document.folderChosen())
        if (const QStringList files = recent.files(); !files.isEmpty())
            return QFileInfo(files.front()).absolutePath();
    return document.folder();
}

void TLabyrinth::openMazeFromDialog() {
    const QString path = askMazeToOpen(this, dialogFolder());
    if (path.isEmpty())
        return;
    document.usedFolderOf(path);
    if (const QString failure = openMazeFile(path); !failure.isEmpty())
        tellMazeFileFailed(this, false, failure);
}

namespace {

// The steps a pasted text names: a page link's ?run=STEP,STEP,… (its other parts ignored) or
// the line "Schritte kopieren" gives; none where it is neither.
std::optional<QStringList> pastedSteps(const QString& text) {
    static const QString Line = QStringLiteral("labyrinth-cli run ");
    if (text.startsWith(Line))
        return text.mid(Line.size()).split(u' ', Qt::SkipEmptyParts);
    const QUrl link(text);
    const QUrlQuery query(link.query());
    if (!link.isValid() || !query.hasQueryItem(QStringLiteral("run")))
        return std::nullopt;
    return query.queryItemValue(QStringLiteral("run"), QUrl::FullyDecoded).split(u',');
}

} // namespace

QString TLabyrinth::pasteMaze(const QString& pasted) {
    const QString text = pasted.trimmed();
    // A maze file's text: its first line names the format.
    if (text.startsWith(QStringLiteral("labyrinth-maze ")) ||
        text.startsWith(QStringLiteral("\uFEFFlabyrinth-maze "))) {
        const QByteArray bytes = (text + u'\n').toUtf8();
        auto read = maze::readMazeFile(std::string_view(bytes.constData(), bytes.size()));
        if (const auto* error = std::get_if<maze::MazeFileError>(&read))
            return QStringLiteral("Der eingefügte Text ist kein Labyrinth: %1")
                .arg(QString::fromStdString(maze::describeGerman(*error)));
        if (!mayDiscardEdits())
            return {};
        showMazeFile(std::get<maze::MazeFile>(read));
        document.replaced();
        document.edited(); // a maze of no file yet
        return {};
    }
    const std::optional<QStringList> texts = pastedSteps(text);
    if (!texts)
        return QStringLiteral("Der eingefügte Text ist weder ein Labyrinth noch ein Link mit "
                              "Schritten (?run=…) noch eine Zeile labyrinth-cli run …");
    std::vector<maze::Step> steps;
    for (qsizetype i = 0; i < texts->size(); ++i) {
        const std::string step = texts->at(i).toStdString();
        const QString shown = QString::fromStdString(maze::printable(step));
        const auto parsed = maze::parseStep(step);
        if (parsed) {
            steps.push_back(*parsed);
            continue;
        }
        const std::string fault = maze::stepFaultGerman(step);
        return fault.empty()
                   ? QStringLiteral("Schritt %1 „%2“ des eingefügten Texts ist kein Schritt")
                         .arg(i + 1)
                         .arg(shown.left(40))
                   : QStringLiteral("Schritt %1 des eingefügten Texts: %2")
                         .arg(i + 1)
                         .arg(QString::fromStdString(fault));
    }
    maze::Session run = session.freshAlike();
    if (const auto refused = maze::runSteps(run, steps)) {
        const maze::Step& step = steps[refused->index];
        return QStringLiteral("Schritt %1 „%2“ des eingefügten Texts braucht %3")
            .arg(refused->index + 1)
            .arg(QString::fromStdString(maze::printable(step.text)).left(40),
                 QString::fromStdString(run.refusalGerman(step.kind, step.row, step.col)));
    }
    if (!mayDiscardEdits())
        return {};
    endViews();
    session = std::move(run);
    ShowAllCells();
    followSteps();
    sayStep(maze::CreatedWords);
    document.replaced();
    return {};
}

bool TLabyrinth::saveMaze() {
    if (session.phase() == maze::Phase::Empty)
        return false;
    if (document.path().isEmpty())
        return saveMazeAs();
    if (const QString failure = saveMazeFile(document.path()); !failure.isEmpty()) {
        tellMazeFileFailed(this, true, failure);
        return false;
    }
    return true;
}

bool TLabyrinth::saveMazeAs() {
    if (session.phase() == maze::Phase::Empty)
        return false;
    const QString suggested =
        document.path().isEmpty()
            ? QDir(dialogFolder()).filePath(QStringLiteral("labyrinth.labyrinth"))
            : document.path();
    const QString path = askMazeToSave(this, suggested);
    if (path.isEmpty())
        return false;
    document.usedFolderOf(path);
    if (const QString failure = saveMazeFile(path); !failure.isEmpty()) {
        tellMazeFileFailed(this, true, failure);
        return false;
    }
    return true;
}

bool TLabyrinth::mayDiscardEdits() {
    if (!document.unsaved())
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Labyrinth"),
                    QStringLiteral("Änderungen speichern?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        document.path().isEmpty()
            ? QStringLiteral("Das bearbeitete Labyrinth ist noch nicht gespeichert.")
            : QStringLiteral("%1 hat Änderungen, die noch nicht gespeichert sind.")
                  .arg(shownPath(QFileInfo(document.path()).fileName())));
    box.button(QMessageBox::Save)->setText(QStringLiteral("Speichern"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Verwerfen"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return saveMaze();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TLabyrinth::closeEvent(QCloseEvent* event) {
    if (mayDiscardEdits())
        event->accept();
    else
        event->ignore();
}

void TLabyrinth::chooseMazeShape() {
    SizeDialog dialog(nextShape(), this);
    if (dialog.exec() == QDialog::Accepted)
        setMazeShape(dialog.chosen());
}

bool TLabyrinth::setMazeShape(const maze::MazeShape& shape) {
    if (!maze::isMazeSize(shape.size) || shape.wallShare < 0 ||
        shape.wallShare > maze::MostWallShare || !mayDiscardEdits())
        return false;
    setNextShape(shape);
    endViews();
    cmd_CreateLabClick();
    document.replaced();
    return true;
}

void TLabyrinth::setNextShape(const maze::MazeShape& shape) {
    session.setSize(shape.size);
    session.setWallShare(shape.wallShare);
}

void TLabyrinth::createPerfectLab() {
    if (!mayDiscardEdits())
        return;
    endViews();
    session.createPerfect();
    ShowAllCells();
    followSteps();
    sayStep(maze::CreatedWords);
    document.replaced();
}

void TLabyrinth::createClicked() {
    if (!mayDiscardEdits())
        return;
    endViews();
    cmd_CreateLabClick();
    document.replaced();
}
