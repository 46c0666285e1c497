#include "Unit1.h"

#include "LabField.h"
#include "LabFieldAccessible.h"
#include "calm_voice.h"
#include "compare_window.h"
#include "first_hint.h"
#include "handbook_window.h"
#include "lesson_window.h"
#include "maze_editor.h"
#include "picture_file.h"
#include "plain_message.h"
#include "qt_translation.h"
#include "screen_fit.h"
#include "ui_Unit1.h"
#include "wave_player.h"
#include "window_commands.h"
#include "window_keys.h"
#include "window_settings.h"
#include "worksheets.h"
#ifdef LABYRINTH_ANIMATION
#include "animation_file.h"
#endif

#include <maze/cell_kinds.h>
#include <maze/step_words.h>
#include <maze/window_layout.h>
#include <picture/lesson_picture.h>
#include <picture/svg_picture.h>

#include <QActionGroup>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QToolTip>

namespace {

// Where the window's frame opens, as designed, when it fits the screen there.
constexpr QPoint DesignedPlace(maze::window::Left, maze::window::Top);

using maze::window::CellPitch;
// The least pitch the field is shown at, however small the window: half the designed one.
constexpr int LeastShownPitch = CellPitch / 2;
using maze::window::FieldOrigin;
using maze::window::LastLeft; // a row ends when the running left position passes this

// What the buttons and the field say when the pointer rests on them, and to screen readers as
// their descriptions.
const QString CreateLabTip = QStringLiteral("Ein neues zufälliges Labyrinth erzeugen");
const QString CreateStarFinTip =
    QStringLiteral("Start (S) und Ziel (F) zufällig auf zwei Bodenfelder setzen");
const QString WorkLabTip =
    QStringLiteral("Mit Lees Wellenalgorithmus einen kürzesten Weg von S nach F suchen");
const QString FieldTip =
    QStringLiteral("Rechtsklick, Umschalt+F10 oder die Menütaste öffnen das Menü des Felds: die "
                   "Welle, die Lektion „Schritt für Schritt“, Bearbeiten, Dateien und "
                   "Arbeitsblätter. F1 öffnet das Handbuch.");

} // namespace

TLabyrinth::TLabyrinth(SeedSource seeds, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TLabyrinth>()), session(std::move(seeds)),
      document(this) {
    session.keepWaves(); // for the wave view
    ui->setupUi(this);
    for (const auto& [button, tip] : {std::pair{ui->cmd_CreateLab, CreateLabTip},
                                      std::pair{ui->cmd_CreateStarFin, CreateStarFinTip},
                                      std::pair{ui->cmd_WorkLab, WorkLabTip}}) {
        button->setToolTip(tip);
        button->setAccessibleDescription(tip);
    }
    move(DesignedPlace); // placed as designed, not centred

    // Any button ends the wave view and the lesson before its step, so that the step changes
    // the plain picture. While the wave view is on, the buttons leave the player's keys to it.
    // A new maze over unsaved edits asks first (createClicked).
    for (QPushButton* button : {ui->cmd_CreateStarFin, ui->cmd_WorkLab}) {
        connect(button, &QPushButton::clicked, this, &TLabyrinth::endViews);
    }
    for (QPushButton* button : {ui->cmd_CreateLab, ui->cmd_CreateStarFin, ui->cmd_WorkLab}) {
        button->installEventFilter(this);
        button->setCursor(Qt::ArrowCursor); // the window's cross while editing is the field's
    }
    connect(ui->cmd_CreateLab, &QPushButton::clicked, this, &TLabyrinth::createClicked);
    connect(ui->cmd_CreateStarFin, &QPushButton::clicked, this,
            &TLabyrinth::cmd_CreateStarFinClick);
    connect(ui->cmd_WorkLab, &QPushButton::clicked, this, &TLabyrinth::cmd_WorkLabClick);
    // The desktop's usual Quit key, on every platform (Windows names no standard Quit key).
    auto* quit = new QShortcut(window_keys::Quit, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    // The maze is saved by the desktop's Save and Save As keys, the picture by Ctrl+E.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, [this] {
        if (session.phase() != maze::Phase::Empty)
            saveMaze();
    });
    auto* saveAs = new QShortcut(window_keys::SaveAs, this);
    connect(saveAs, &QShortcut::activated, this, [this] {
        if (session.phase() != maze::Phase::Empty)
            saveMazeAs();
    });
    auto* paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, &TLabyrinth::pasteFromClipboard);
    auto* barKeys = new QShortcut(window_keys::MenuBar, this);
    connect(barKeys, &QShortcut::activated, this, [this] { chooseMenuBar(!menuBarShown()); });
    auto* handbookKeys = new QShortcut(window_keys::Handbook, this);
    connect(handbookKeys, &QShortcut::activated, this, &TLabyrinth::showHandbook);
    auto* editKeys = new QShortcut(window_keys::Edit, this);
    connect(editKeys, &QShortcut::activated, this, [this] { setEditing(!editing()); });
    auto* picture = new QShortcut(window_keys::Picture, this);
    connect(picture, &QShortcut::activated, this, &TLabyrinth::savePictureAs);
    // The field's menu from the keyboard, whichever button has the focus; the Menu key comes
    // as a context menu event of its own.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { showFieldMenu(focusedCentre()); });

    // A maze of one's own: files open by Ctrl+O or a drop; undo and redo work while editing
    // (ui/maze_editor.h).
    setAcceptDrops(true);
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, &TLabyrinth::openMazeFromDialog);
#ifdef LABYRINTH_PRINTING
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, [this] { worksheets().printFromDialog(); });
#endif
}

TLabyrinth::~TLabyrinth() = default;

Worksheets& TLabyrinth::worksheets() {
    if (!sheets)
        sheets = std::make_unique<Worksheets>(session, this);
    return *sheets;
}

const maze::LabState& TLabyrinth::labState() const {
    return session.state();
}

QPushButton* TLabyrinth::createLabButton() const {
    return ui->cmd_CreateLab;
}
QPushButton* TLabyrinth::workLabButton() const {
    return ui->cmd_WorkLab;
}
QPushButton* TLabyrinth::createStarFinButton() const {
    return ui->cmd_CreateStarFin;
}

// Return and Enter press the focused button, as Space does. Buttons outside a dialog leave
// these keys to their window, so they arrive here.
void TLabyrinth::keyPressEvent(QKeyEvent* event) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && button && button->isEnabled() && !event->isAutoRepeat()) {
        button->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && waveShown()) {
        wavePlayer->press(maze::Player::Key::Escape);
        return;
    }
    QWidget::keyPressEvent(event);
}

// While the wave view is on, Left and Right step, Home and End jump and Space plays or pauses,
// whichever button has the focus: the focus stays, and no button is pressed. On the field the
// cursor keeps its keys, and Space plays or pauses.
bool TLabyrinth::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LabCells && event->type() == QEvent::KeyPress && editor_ &&
        editor_->key(static_cast<QKeyEvent*>(event)))
        return true;
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || !waveShown() ||
        (watched == LabCells && LabCells->takesKey(static_cast<QKeyEvent*>(event))))
        return QWidget::eventFilter(watched, event);
    static constexpr std::pair<int, maze::Player::Key> Keys[] = {
        {Qt::Key_Left, maze::Player::Key::Left},   {Qt::Key_Right, maze::Player::Key::Right},
        {Qt::Key_Home, maze::Player::Key::Home},   {Qt::Key_End, maze::Player::Key::End},
        {Qt::Key_Space, maze::Player::Key::Space},
    };
    const auto* pressed = static_cast<QKeyEvent*>(event);
    for (const auto& [code, meaning] : Keys) {
        if (pressed->key() != code || pressed->modifiers() != Qt::NoModifier)
            continue;
        // A held arrow steps on; a held Space plays or pauses once.
        if (event->type() == QEvent::KeyPress &&
            (code != Qt::Key_Space || !pressed->isAutoRepeat()))
            wavePlayer->press(meaning);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// In the wave view the pointer's cell tells its place and number.
// Elsewhere on the field, its tooltip says what its menu holds.
bool TLabyrinth::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !LabCells)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const auto cell = LabCells->cellAt(LabCells->mapFrom(this, help->pos()))) {
        const auto [row, col] = *cell;
        if (waveShown())
            QToolTip::showText(help->globalPos(),
                               QStringLiteral("Zeile %1, Spalte %2: %3")
                                   .arg(row + 1)
                                   .arg(col + 1)
                                   .arg(LabCells->cellName(row, col)),
                               this, LabCells->cellSlot(row, col).translated(LabCells->pos()));
        else
            QToolTip::showText(help->globalPos(), FieldTip, this, LabCells->geometry());
        return true;
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

// A right click anywhere in the window, or the Menu key, opens the field's menu.
void TLabyrinth::contextMenuEvent(QContextMenuEvent* event) {
    showFieldMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                              : focusedCentre());
}

// Where a menu opened from the keyboard appears: on the focused button.
QPoint TLabyrinth::focusedCentre() const {
    const QWidget* focused = focusWidget() ? focusWidget() : this;
    return focused->mapToGlobal(focused->rect().center());
}

void TLabyrinth::showFieldMenu(const QPoint& where) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    WindowCommands(*this).fillFieldMenu(*menu);
    menu->popup(where);
}

QString TLabyrinth::stepsCommand() const {
    if (session.stepsLine().empty())
        return {};
    return QStringLiteral("labyrinth-cli run ") + QString::fromStdString(session.shareLine());
}

void TLabyrinth::copySteps() {
    if (const QString command = stepsCommand(); !command.isEmpty())
        QGuiApplication::clipboard()->setText(command);
}

void TLabyrinth::pasteFromClipboard() {
    if (const QString failure = pasteMaze(QGuiApplication::clipboard()->text()); !failure.isEmpty())
        warnPlainly(this, failure);
}

void TLabyrinth::savePictureAs() {
    savePictureFromDialog(this, [this](const QString& path) { return savePicture(path); });
}

#ifdef LABYRINTH_ANIMATION
QString TLabyrinth::saveWaveAnimation(const QString& path) const {
    const std::optional<maze::Lesson> taught = maze::lessonOf(session);
    if (!taught)
        return QStringLiteral("Das Labyrinth ist nicht gelöst.");
    // The flood: the lesson's steps up to the one of the last front (the seeding is step 1).
    const int last = std::min(taught->last(), session.wave()->frontCount());
    return writeLessonAnimation(
        *taught, QString::fromStdString(picture::lessonTitle(session, session.shareLine())),
        {0, last, 1000 / FrontsPerSecond, {}}, path);
}

void TLabyrinth::saveWaveAnimationAs() {
    const int fronts = session.wave() ? session.wave()->frontCount() : 0;
    saveAnimationFromDialog(this, QStringLiteral("welle-schritte0-%1.gif").arg(fronts),
                            [this](const QString& path) { return saveWaveAnimation(path); });
}
#endif

QString TLabyrinth::savePicture(const QString& path) const {
    QByteArray bytes;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        const maze::LabState& state = labState();
        // In the wave view, the wave as far as it is shown.
        bytes = QByteArray::fromStdString(
            picture::svg(state.LabGrid, picture::runTitle(session, session.shareLine()),
                         LabCells->wave(), LabCells->waveFront()));
    } else {
        // The field as the window shows it: its labels on the window's ground.
        QImage image(LabCells->size(), QImage::Format_RGB32);
        image.fill(palette().color(QPalette::Window));
        QPainter painter(&image);
        LabCells->paint(painter, image.rect());
        painter.end();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    return writeWholeFile(path, bytes);
}

bool TLabyrinth::waveShown() const {
    return wavePlayer && wavePlayer->showing();
}

void TLabyrinth::setWaveShown(bool shown) {
    if (shown == waveShown() || (shown && !mayShowWave()))
        return;
    if (shown)
        wavePlayer->start(session.wave());
    else
        wavePlayer->end();
}

LessonWindow* TLabyrinth::lessonWindow() const {
    return lesson.data();
}

CompareWindow* TLabyrinth::openComparison() {
    if (!mayCompare())
        return nullptr;
    endViews();
    comparison = new CompareWindow(session.state(), session.weights(),
                                   QString::fromStdString(session.shareLine()), {}, this);
    comparison->show();
    comparison->activateWindow();
    return comparison;
}

CompareWindow* TLabyrinth::openRelativePage(maze::Algorithm algorithm) {
    if (!mayCompare())
        return nullptr;
    if (comparison)
        comparison->close();
    comparison = new CompareWindow(session.state(), session.weights(),
                                   QString::fromStdString(session.shareLine()), {algorithm}, this);
    comparison->show();
    comparison->activateWindow();
    return comparison;
}

LessonWindow* TLabyrinth::openLesson() {
    const std::optional<maze::Lesson> taught = maze::lessonOf(session);
    if (!taught)
        return nullptr;
    endViews();
    loadQtTranslation(); // its file dialog speaks German
    lesson = new LessonWindow(
        *taught, QString::fromStdString(picture::lessonTitle(session, session.shareLine())), this);
    connect(lesson, &LessonWindow::relativeAsked, this, &TLabyrinth::openRelativePage);
    lesson->show();
    lesson->activateWindow();
    return lesson;
}

void TLabyrinth::showWaveFront(int k) {
    if (waveShown())
        wavePlayer->stepTo(k);
}

void TLabyrinth::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt shows the window again after it was minimised; the labels are made only once.
    if (!formShown) {
        formShown = true;
        FormShow();
        fitFrameOnScreen();
    }
}

// Where the window manager draws the frame (X11), its size is known only once the window has
// been framed, which Qt reports as a move after the first show: the frame is fitted then, once,
// so that the window stays wherever the user moves it later. Without a frame (no window
// manager) the window keeps its designed place.
void TLabyrinth::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (formShown && !frameFitted)
        fitFrameOnScreen();
}

void TLabyrinth::fitFrameOnScreen() {
    QSize frame = frameGeometry().size();
    const QScreen* here = screen();
    if (frame.width() <= width() || frame.height() <= height() || !here)
        return; // not framed yet
    frameFitted = true;
    // Scaled up for low vision (QT_SCALE_FACTOR=2, say), a window too large for the screen is
    // made as small as fits, its field at the pitch that holds: "Labyrinth Lösen" stays in
    // sight. At the scale of 1 it keeps its designed size and is only moved.
    const QRect area = here->availableGeometry();
    if (devicePixelRatioF() > 1 &&
        (frame.width() > area.width() || frame.height() > area.height())) {
        const QSize extra = frame - size();
        resize(std::min(width(), area.width() - extra.width()),
               std::min(height(), area.height() - extra.height()));
        frame = size() + extra;
    }
    const QPoint place = fittedFramePosition(QRect(DesignedPlace, frame), area);
    if (place != pos())
        move(place);
}

void TLabyrinth::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitContentsToSize();
}

// The field and everything up to its foot are shown scaled from the window's corner (the
// field's margin too), the buttons' rows below it keep their height: at the designed size
// exactly as designed, else at the largest whole pitch the client area holds.
void TLabyrinth::fitContentsToSize() {
    namespace w = maze::window;
    const int top = barHeight(); // the client area begins below the menu bar
    if (bar_)
        bar_->setGeometry(0, 0, width(), top);
    if (!LabCells)
        return;
    const int reach = w::FieldOrigin + maze::GridSize * CellPitch; // the field's foot: 510
    const int right = w::ClientWidth - reach;                      // 4 beside it
    const int below = w::ClientHeight - reach;                     // 84 under it
    const int perPitch = reach / CellPitch;                        // 51
    const int pitch = std::max(LeastShownPitch, std::min((width() - right) / perPitch,
                                                         (height() - top - below) / perPitch));
    LabCells->setShownPitch(pitch);
    LabCells->setOrigin(QPoint(0, top));
    const int lower = perPitch * (pitch - CellPitch) + top;
    const auto place = [&](QPushButton* button, const w::Place& designed) {
        button->setGeometry(designed.left * pitch / CellPitch, designed.top + lower,
                            designed.width * pitch / CellPitch, designed.height);
    };
    place(ui->cmd_CreateLab, w::CreateLabButton);
    place(ui->cmd_CreateStarFin, w::CreateStarFinButton);
    place(ui->cmd_WorkLab, w::WorkLabButton);
}

// The session's grid is new, all cells empty, until the first click.
void TLabyrinth::FormShow() {
    LabCells = new LabField(maze::GridSize, maze::GridSize, CellPitch, this);
    int left = FieldOrigin;
    int top = FieldOrigin;
    for (int k = 0; k < maze::CellCount; ++k) {
        LabCells->addLabel(QPoint(left, top));
        left += CellPitch;
        if (left > LastLeft) {
            left = FieldOrigin;
            top += CellPitch;
        }
    }
    LabCells->show();
    // The field is the Tab stop after the three buttons.
    setTabOrder(ui->cmd_CreateStarFin, LabCells);
    LabCells->installEventFilter(this);
    wavePlayer = new WavePlayer(LabCells, this);
    stepVoice =
        new CalmVoice([this](const QString& text) { LabCells->announce(text, true); }, this);
    connect(wavePlayer, &WavePlayer::frontShown, this, &TLabyrinth::waveFrontShown);
    LabCells->setIdleDescription(FieldTip);
    fitContentsToSize();
}

const LabCell& TLabyrinth::labCell(int k) const {
    return LabCells->label(k);
}

// Only labels whose text changes are touched, and only what they cover is painted again, once,
// after the click has been handled. The wave numbers of a solve stay unseen, as after a click
// on "Labyrinth Lösen".
void TLabyrinth::ShowAllCells() {
    LabCells->setMazeSize(labState().LabGrid.size());
    for (int k = 0; k < maze::CellCount; ++k) {
        const maze::CellCode code =
            labState().LabGrid.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k));
        LabCells->setLabel(k, maze::labelCode(code));
    }
    LabCells->setWeights(session.weights());
    LabCells->updateChanged();
    announceNewPicture();
}

void TLabyrinth::ShowPathCells() {
    for (int k = 0; k < maze::CellCount; ++k)
        if (labState().LabGrid.at(maze::rowOfDisplayIndex(k), maze::colOfDisplayIndex(k)) ==
            maze::cell::Path)
            LabCells->setLabel(k, maze::cell::Path);
    LabCells->updateChanged();
    announceNewPicture();
}

// A screen reader reads the cells again after a click changed them.
void TLabyrinth::announceNewPicture() {
    tellCellsRenamed(LabCells, LabCells->rowCount(), LabCells->columnCount());
}

// The buttons offer exactly the steps the session allows next.
void TLabyrinth::followSteps() {
    ui->cmd_CreateStarFin->setEnabled(
        session.allows(joinedMarks_ ? maze::StepKind::PlaceJoined : maze::StepKind::Place));
    ui->cmd_WorkLab->setEnabled(session.allows(maze::StepKind::Solve));
}

// Said through a calm voice: however fast the clicks come, a text a second at most, and the
// last always.
void TLabyrinth::sayStep(std::string_view words) {
    if (stepVoice)
        stepVoice->say(QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())), true);
}

void TLabyrinth::cmd_CreateLabClick() {
    session.create();
    ShowAllCells();
    followSteps();
    sayStep(maze::CreatedWords);
}

void TLabyrinth::cmd_CreateStarFinClick() {
    if (joinedMarks_)
        session.placeJoined();
    else
        session.place();
    ShowAllCells();
    // A disabled button hands the focus on along the tab chain, through the field; from the
    // keyboard the next step is solving, so the focus goes there first, straight.
    if (focusWidget() == ui->cmd_CreateStarFin && session.allows(maze::StepKind::Solve)) {
        ui->cmd_WorkLab->setEnabled(true);
        ui->cmd_WorkLab->setFocus(Qt::OtherFocusReason);
    }
    followSteps();
    sayStep(maze::PlacedWords);
}

LessonWindow* TLabyrinth::startWithLesson() {
    createClicked();
    if (session.phase() != maze::Phase::Generated)
        return nullptr; // the edits before were kept
    const bool joined = joinedMarks_;
    joinedMarks_ = true;
    cmd_CreateStarFinClick();
    joinedMarks_ = joined;
    cmd_WorkLabClick(); // joined marks: always a way, never the message
    followSteps();
    return openLesson();
}

void TLabyrinth::setJoinedMarks(bool on) {
    joinedMarks_ = on;
    followSteps();
}

bool TLabyrinth::mayClearPath() const {
    return session.showsSolve();
}

void TLabyrinth::clearPath() {
    if (!mayClearPath())
        return;
    endViews();
    session.clearPath();
    ShowAllCells();
    followSteps();
    sayStep(maze::ClearedWords);
}

void TLabyrinth::cmd_WorkLabClick() {
    const maze::SolveOutcome outcome = session.solve();
    if (outcome.result == maze::SolveResult::Found) {
        ShowPathCells();
        sayStep(maze::solvedWords(outcome));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    QStringLiteral("Keine Lösung möglich!"), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

const QString TLabyrinth::HintText = QStringLiteral(
    "Tipp: Ein Rechtsklick auf das Feld (oder Umschalt+F10) öffnet sein Menü: die Welle, die "
    "Lektion „Schritt für Schritt“, Bearbeiten, Dateien und Arbeitsblätter. Strg+M zeigt alles "
    "als Menüleiste, F1 öffnet das Handbuch.");

int TLabyrinth::barHeight() const {
    return barShown_ ? bar_->sizeHint().height() : 0;
}

bool TLabyrinth::menuBarShown() const {
    return barHeight() > 0;
}

// The client area keeps its size: the window grows or shrinks by the bar's height.
void TLabyrinth::setMenuBarShown(bool shown) {
    if (shown == menuBarShown())
        return;
    if (shown && !bar_) {
        bar_ = new QMenuBar(this);
        bar_->setAccessibleName(QStringLiteral("Menüleiste"));
        WindowCommands(*this).fillMenuBar(*bar_);
    }
    const int before = barHeight();
    barShown_ = shown; // whether or not the window shows yet
    bar_->setVisible(shown);
    const int after = barHeight();
    resize(width(), height() - before + after);
    fitContentsToSize();
    update();
}

void TLabyrinth::chooseMenuBar(bool shown) {
    setMenuBarShown(shown);
    window_settings::setFlag(window_settings::MenuBar, shown);
}

HandbookWindow* TLabyrinth::showHandbook() {
    if (!handbook)
        handbook = new HandbookWindow(this);
    handbook->show();
    handbook->raise();
    handbook->activateWindow();
    return handbook;
}

void TLabyrinth::showAbout() {
    const QSettings settings = labyrinthSettings();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Über Labyrinth"),
                    QStringLiteral("Labyrinth %1").arg(QStringLiteral(LABYRINTH_VERSION)),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        QStringLiteral("Ein zufälliges Labyrinth, Start und Ziel, und ein kürzester Weg mit Lees "
                       "Wellenalgorithmus.\n\n"
                       "Lizenz: MIT (frei zu nutzen, zu ändern und weiterzugeben)\n"
                       "Qt %1 (gebaut mit Qt %2)\n"
                       "Programm: %3\n"
                       "Einstellungen: %4\n"
                       "Handbuch: im Programm (F1)")
            .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR),
                 QDir::toNativeSeparators(QCoreApplication::applicationFilePath()),
                 QDir::toNativeSeparators(settings.fileName())));
    box.exec();
}

void TLabyrinth::showHint() {
    if (hint)
        return;
    namespace w = maze::window;
    auto* shown = new FirstHint(HintText, this);
    const int left = w::FieldOrigin + 20;
    const int width = w::ClientWidth - 2 * left;
    shown->setFixedWidth(width);
    shown->adjustSize();
    // Over the lower part of the field, clear of the buttons.
    const int foot = barHeight() + w::FieldOrigin + maze::GridSize * CellPitch;
    shown->move(left, foot - shown->height() - 20);
    shown->show();
    shown->raise();
    hint = shown;
    if (LabCells)
        LabCells->announce(HintText);
}

bool TLabyrinth::hintShown() const {
    return hint && hint->isVisible();
}
