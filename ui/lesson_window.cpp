/*
 * Shows a lesson step by step under a player's control and lets the learner practise on the same
 * field and labels. Keys, buttons and the clock change rules, the player's state; showStep() then
 * takes the position from it and fills field, texts, lit rule and buttons from lesson_. While a
 * practice runs, showStep() hands over to practice_->refresh() and press() lets only Escape
 * through, so the two do not write over each other. Code that replaces lesson_ must also give
 * rules the new last step and show again. Saving draws from lesson_ anew and leaves the window as
 * it is.
 */
#include "lesson_window.h"

#ifdef LABYRINTH_ANIMATION
#include "animation_file.h"
#endif
#include "calm_voice.h"

#include "lesson_field.h"
#include "lesson_legend.h"
#include "lesson_practice.h"
#include "picture_file.h"
#include "plain_message.h"
#include "player_keys.h"
#include "qt_translation.h"
#include "rgb_colour.h"

#include <picture/lesson_picture.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>

#include <array>

namespace {

// Steps per second. An index in the speed box is an index in this array, so the box must be filled
// from it in the same order.
constexpr std::array<int, 8> Speeds{1, 2, 5, 10, 20, 40, 80, 120};

} // namespace

LessonWindow::LessonWindow(const maze::Lesson& lesson, QString title, QWidget* parent)
    : QWidget(parent, Qt::Window), lesson_(lesson), title_(std::move(title)),
      rules(lesson.last(), maze::Player::FirstSpeed / 4) {
    // Closing deletes the window and all its children, so a plain pointer kept to it elsewhere is
    // dangling after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Schritt für Schritt – Labyrinth"));
    resize(1100, 720);
    // On a projector's 1280 × 720 as on a larger screen, the field gets all the room there is.
    setWindowState(windowState() | Qt::WindowMaximized);

    field_ = new LessonField(this);
    // The voice decides when a text is spoken and calls back with it; announce() does the
    // speaking.
    voice = new CalmVoice([this](const QString& text) { announce(text); }, this);
    counter_ = new QLabel(this);
    QFont bold = counter_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    counter_->setFont(bold);
    sentence_ = new QLabel(this);
    sentence_->setWordWrap(true);
    // Of fixed heights, so that a new text lays out nothing else: a step repaints what changed.
    sentence_->setFixedHeight(sentence_->fontMetrics().lineSpacing() * 3);
    sentence_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    sentence_->setTextInteractionFlags(Qt::NoTextInteraction);
    counts_ = new QLabel(this);
    counts_->setWordWrap(true);
    counts_->setFixedHeight(counts_->fontMetrics().lineSpacing() * 2);
    // Measured only now, after the bold, larger font was set above; with the old font the line
    // would be too low for its text.
    counter_->setFixedHeight(counter_->fontMetrics().lineSpacing() + 4);

    code_ = new QListWidget(this);
    code_->setAccessibleName(QStringLiteral("Regeln"));
    code_->setFocusPolicy(Qt::NoFocus); // the player's keys stay the player's
    code_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A string_view need not end in a zero byte, so the length goes along.
    for (const std::string_view line : maze::LessonCode)
        code_->addItem(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    // Room for every rule on one line without scrolling: ten rows of 20 pixels in a frame of 1
    // would need 10 * 20 + 2 = 202. Rules that wrap take more, and then the list scrolls.
    code_->setMinimumHeight(code_->sizeHintForRow(0) * static_cast<int>(maze::LessonCode.size()) +
                            2 * code_->frameWidth());
    code_->setWordWrap(true);
    // The list never has the focus, so its lit line would take the inactive highlight: white on
    // light grey in Fusion. It keeps the active one where that reads at 4.5 : 1, else the page's
    // dark blue under white.
    QPalette lit = code_->palette();
    QColor ground = lit.color(QPalette::Active, QPalette::Highlight);
    QColor ink = lit.color(QPalette::Active, QPalette::HighlightedText);
    if (maze::contrast(rgbOf(ink), rgbOf(ground)) < 4.5) {
        ground = QColor(0x20, 0x4a, 0x87);
        ink = Qt::white;
    }
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        lit.setColor(group, QPalette::Highlight, ground);
        lit.setColor(group, QPalette::HighlightedText, ink);
    }
    code_->setPalette(lit);

    legend_ = new LessonLegend(this);
    legend_->setHighest(lesson.highest());

    // Names, keys and meanings share one index, which is also the index in controls_. showStep()
    // relies on it: 0 and 1 go back, 2 plays, 3 and 4 go forward.
    const char* names[5] = {"Anfang", "Zurück", "Abspielen", "Weiter", "Ende"};
    const char* keys[5] = {"Pos1", "Pfeil links", "Leertaste", "Pfeil rechts", "Ende"};
    const maze::Player::Key meanings[5] = {maze::Player::Key::Home, maze::Player::Key::Left,
                                           maze::Player::Key::Space, maze::Player::Key::Right,
                                           maze::Player::Key::End};
    auto* player = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        controls_[i] = new QPushButton(QString::fromUtf8(names[i]), this);
        controls_[i]->setToolTip(QString::fromUtf8(keys[i]));
        const maze::Player::Key meaning = meanings[i];
        connect(controls_[i], &QPushButton::clicked, this, [this, meaning] { press(meaning); });
        player->addWidget(controls_[i]);
    }
    speed_ = new QComboBox(this);
    for (const int s : Speeds)
        speed_->addItem(QStringLiteral("%1 Schritt%2/s").arg(s).arg(s == 1 ? "" : "e"), s);
    // The player's first speed, FirstSpeed / 4, has to be one of Speeds. Otherwise find ends at
    // index 8, which has no item, and the box opens with nothing chosen.
    speed_->setCurrentIndex(
        static_cast<int>(std::find(Speeds.begin(), Speeds.end(), rules.speed()) - Speeds.begin()));
    speed_->setAccessibleName(QStringLiteral("Tempo"));
    // Connected after the first choice is set, so filling the box does not call this. The clock is
    // restarted only while playing, since a new interval must not set a resting player going.
    connect(speed_, &QComboBox::currentIndexChanged, this, [this](int i) {
        rules.setSpeed(Speeds[static_cast<std::size_t>(i)]);
        if (rules.playing())
            clock.start(rules.tickMilliseconds());
    });
    byCell_ = new QCheckBox(QStringLiteral("Feld für Feld"), this);
    // Set before the connection, so that building the window does not run setPace().
    byCell_->setChecked(lesson.pace() == maze::LessonPace::Cells);
    connect(byCell_, &QCheckBox::toggled, this,
            [this](bool on) { setPace(on ? maze::LessonPace::Cells : maze::LessonPace::Passes); });
    auto* options = new QHBoxLayout;
    auto* speedLabel = new QLabel(QStringLiteral("&Tempo:"), this);
    speedLabel->setBuddy(speed_);
    options->addWidget(speedLabel);
    options->addWidget(speed_);
    options->addWidget(byCell_);
    options->addStretch();
    // Practice, and every shortest path: opt-in, the lesson unchanged without them.
    practise_ = new QPushButton(QStringLiteral("Selbst probieren"), this);
    practise_->setCheckable(true);
    practise_->setToolTip(QStringLiteral("Die Welle und den Rückweg selbst vorhersagen"));
    connect(practise_, &QPushButton::toggled, this, &LessonWindow::setPractising);
    allPaths_ = new QCheckBox(QStringLiteral("Alle kürzesten Wege"), this);
    connect(allPaths_, &QCheckBox::toggled, this, &LessonWindow::setShortestPathsShown);
    numbersHint_ = new QLabel(this);
    numbersHint_->setWordWrap(true);
    numbersHint_->hide();
    // The hint depends on the cell size alone. An empty text means that none is needed, and the
    // label then gives its room back to the panel.
    connect(field_, &LessonField::cellSizeChanged, this, [this](int cell) {
        numbersHint_->setText(QString::fromStdString(
            maze::numbersHint(cell, "F11 füllt den Bildschirm, Strg++ vergrößert das Feld")));
        numbersHint_->setVisible(!numbersHint_->text().isEmpty());
    });
    paths_ = new QLabel(this);
    paths_->setWordWrap(true);
    paths_->hide();
    // The relatives' rules on the same maze, a page each (CompareWindow with one field).
    relatives_ = new QPushButton(QStringLiteral("Verwandte Verfahren"), this);
    relatives_->setToolTip(QStringLiteral("Die Regeln eines Verwandten von Lee Schritt für Schritt "
                                          "auf diesem Labyrinth"));
    auto* relatives = new QMenu(relatives_);
    // Lee is left out because this window already teaches it; the others are only announced by a
    // signal, with the algorithm copied into each action.
    for (const maze::Algorithm a : maze::Algorithms) {
        if (a == maze::Algorithm::Lee)
            continue;
        const std::string_view title = maze::algorithmTitle(a);
        relatives->addAction(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                             this, [this, a] { emit relativeAsked(a); });
    }
    relatives_->setMenu(relatives);
    auto* extras = new QHBoxLayout;
    extras->addWidget(practise_);
    extras->addWidget(allPaths_);
    extras->addWidget(relatives_);
    extras->addStretch();
    // The practice gets the very labels and field that showStep() fills, so only one of the two
    // may write at a time. The paths and the caption come through functions and are read when
    // needed; a title changed by replaceLesson() thus reaches the next report.
    practice_ = new LessonPractice({.field = field_,
                                    .heading = counter_,
                                    .sentence = sentence_,
                                    .score = counts_,
                                    .rules = code_,
                                    .say = [this](const QString& text) { announce(text); },
                                    .otherPaths = [this]() -> const maze::ShortestPaths* {
                                        return allPaths_->isChecked() ? &shortestPaths() : nullptr;
                                    },
                                    .mazeLine = [this] { return title_; }},
                                   this);
    connect(field_, &LessonField::cellPicked, this, &LessonWindow::pickCell);
    connect(field_, &LessonField::digitTyped, this, &LessonWindow::typeDigit);

    auto* save = new QPushButton(QStringLiteral("Bild speichern…"), this);
    connect(save, &QPushButton::clicked, this, &LessonWindow::savePictureAs);
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* files = new QHBoxLayout;
    files->addWidget(save);
#ifdef LABYRINTH_ANIMATION
    auto* animate = new QPushButton(QStringLiteral("Animation speichern…"), this);
    animate->setToolTip(QStringLiteral("Alle Schritte als GIF oder APNG, etwa für Folien"));
    connect(animate, &QPushButton::clicked, this, &LessonWindow::saveAnimationAs);
    files->addWidget(animate);
#endif
    files->addStretch();
    files->addWidget(close);

    auto* panel = new QVBoxLayout;
    panel->addWidget(counter_);
    panel->addWidget(sentence_);
    panel->addWidget(counts_);
    panel->addWidget(numbersHint_);
    panel->addLayout(player);
    panel->addLayout(options);
    panel->addLayout(extras);
    panel->addWidget(practice_);
    panel->addWidget(paths_);
    panel->addWidget(code_, 1);
    panel->addWidget(legend_);
    panel->addLayout(files);
    auto* panelBox = new QWidget(this);
    panelBox->setLayout(panel);
    panelBox->setMaximumWidth(560);
    layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    fieldArea_ = new QScrollArea(this);
    fieldArea_->setWidget(field_);
    // The field fills the area but never goes below its own minimum size. fitZoom() works through
    // that minimum: once it is larger than the area, the scroll bars appear.
    fieldArea_->setWidgetResizable(true);
    fieldArea_->setFrameShape(QFrame::NoFrame);
    fieldArea_->setFocusPolicy(Qt::NoFocus); // the field's cursor keeps the arrows
    fieldArea_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout_->addWidget(fieldArea_, 1);
    layout_->addWidget(panelBox);
    // The field's cursor is the last Tab stop: the window opens with the focus on "Abspielen".
    setTabOrder(close, field_);
    controls_[2]->setFocus(Qt::OtherFocusReason);

    // Shortcuts come before the focused control's own use of a key: a button keeps Space
    // only outside the lesson.
    // A focused switch ("Selbst probieren", "Feld für Feld", "Alle kürzesten Wege") takes Space
    // and Return, as a switch does anywhere else.
    const auto focusedSwitch = [this]() -> QAbstractButton* {
        // With nothing focused the cast gives null as well, so callers need just one test. Push
        // buttons that are not checkable do not count, and their Space goes to the player.
        auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        return button && button->isCheckable() && button->isEnabled() ? button : nullptr;
    };
    for (const PlayerKey& k : PlayerKeys) {
        auto* shortcut = new QShortcut(QKeySequence(k.key), this);
        const maze::Player::Key meaning = k.meaning;
        // Only Space is given up to a focused switch; the arrows and the other player keys keep
        // their meaning wherever the focus is.
        connect(shortcut, &QShortcut::activated, this, [this, meaning, focusedSwitch] {
            if (QAbstractButton* toggle = focusedSwitch();
                toggle && meaning == maze::Player::Key::Space)
                toggle->click();
            else
                press(meaning);
        });
    }
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    // The exclusive or flips the full screen bit alone. The maximised bit stays set, so leaving
    // full screen leads back to a maximised window.
    connect(fullScreen, &QShortcut::activated, this,
            [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    // A change of 0 stands for the way back to level 0, not for no change. Plus has two entries
    // because on many keyboards it shares a key with the equals sign and would need Shift.
    for (const auto& [keys, change] : {std::pair{QKeySequence(QKeySequence::ZoomIn), +1},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_Equal), +1},
                                       std::pair{QKeySequence(QKeySequence::ZoomOut), -1},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_0), 0}}) {
        auto* zoomKey = new QShortcut(keys, this);
        connect(zoomKey, &QShortcut::activated, this,
                [this, change = change] { setZoom(change == 0 ? 0 : zoom_ + change); });
    }
    // A focused switch comes first, then the practice. Outside a practice Return does nothing
    // here, and check() itself ignores it in stages without a front to check.
    auto* checkKey = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(checkKey, &QShortcut::activated, this, [this, focusedSwitch] {
        if (QAbstractButton* toggle = focusedSwitch())
            toggle->click();
        else if (practising())
            checkAnswer();
    });
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, &LessonWindow::savePictureAs);

    connect(&clock, &QTimer::timeout, this, &LessonWindow::tick);
    // Last, because it writes to almost everything made above, the practice and the voice
    // included.
    showStep();
}

QPushButton* LessonWindow::button(int control) const {
    return controls_[control];
}

// Jumping ends the playing: with the clock left running, the next tick could move on from the step
// asked for.
void LessonWindow::stepTo(int k) {
    clock.stop();
    rules.stepTo(k);
    showStep();
}

// The old paths go before anything asks for them again, or the text would describe the previous
// maze. The new lesson is in place before the practice begins on it. The player keeps its speed
// and opens on the last step, the finished solve. The argument must not be this window's own
// lesson, since emplace destroys that first.
void LessonWindow::replaceLesson(const maze::Lesson& lesson, QString title) {
    lesson_.emplace(lesson);
    paths.reset();
    if (practising())
        practice_->begin(*lesson_); // a new maze: the practice begins again
    if (allPaths_->isChecked())
        paths_->setText(shortestPathsText());
    title_ = std::move(title);
    clock.stop();
    rules = maze::Player(lesson_->last(), rules.speed());
    rules.stepTo(lesson_->last());
    legend_->setHighest(lesson_->highest());
    showStep();
}

void LessonWindow::setPace(maze::LessonPace pace) {
    if (pace == lesson_->pace())
        return;
    // The same moment of the solve, counted in the other pace's steps.
    const int event = lesson_->firstEvent(rules.position());
    // The event was read from the old lesson above, since afterwards the position would be counted
    // in the wrong steps. If step 3 begins with event 40, the new position is whichever step of
    // the other pace holds event 40.
    lesson_.emplace(lesson_->withPace(pace));
    const bool playing = rules.playing();
    rules = maze::Player(lesson_->last(), rules.speed());
    rules.stepTo(lesson_->stepOfEvent(event));
    // A new player is made above, so playing has to be taken up again by hand. The clock was not
    // stopped, and its interval still fits because the speed is the same.
    if (playing)
        rules.play();
    // When the pace was set from code, this sends toggled and enters setPace() once more. That
    // call finds the pace already in place and returns at once, which is why lesson_ must be
    // replaced first.
    byCell_->setChecked(pace == maze::LessonPace::Cells);
    showStep();
}

void LessonWindow::press(maze::Player::Key key) {
    if (practising() && key != maze::Player::Key::Escape)
        return; // the player rests while the learner works
    const maze::Player::Answer answer = rules.press(key);
    // Escape can end the window. In a practice the learner is asked here; close() then arrives in
    // closeEvent() as the program's own and does not ask a second time. A "no" leaves everything
    // as it was.
    if (answer == maze::Player::Answer::End) {
        if (!practising() || mayLeavePractice())
            close();
        return;
    }
    // The clock follows the rules after each key. While playing it starts afresh, so the next step
    // comes a full interval after the key press.
    if (rules.playing())
        clock.start(rules.tickMilliseconds());
    else
        clock.stop();
    if (answer != maze::Player::Answer::Nothing)
        showStep();
}

void LessonWindow::tick() {
    if (rules.tick())
        showStep();
    // The rules stop by themselves at the end, so the clock is checked after each tick.
    if (!rules.playing()) {
        clock.stop();
        showStep(); // the play button says "Abspielen" again
    }
}

QString LessonWindow::counterText() const {
    return QString::fromStdString(lesson_->counter(rules.position()));
}

QString LessonWindow::sentenceText() const {
    if (practising())
        return sentence_->text(); // the practice's feedback and question
    return QString::fromStdString(lesson_->sentence(rules.position()));
}

QString LessonWindow::countsText() const {
    if (practising())
        return counts_->text(); // the score
    return QString::fromStdString(lesson_->countsLine(rules.position()));
}

// The row of code_ to light, counted as in maze::LessonCode, from which the list was filled.
int LessonWindow::litLine() const {
    return lesson_->line(rules.position());
}

// The one place that brings the window in line with the player, called after each change of
// position, pace or lesson. It changes neither, so calling it twice does no harm beyond saying the
// step again.
void LessonWindow::showStep() {
    if (practising()) {
        practice_->refresh();
        return;
    }
    const int k = rules.position();
    maze::LessonBoard board = lesson_->board(k);
    // board is this call's own copy, so the paths added here do not stay in the lesson, and the
    // next call without the tick shows none.
    if (allPaths_->isChecked())
        board.otherPaths = shortestPaths().others;
    field_->show(std::move(board), lesson_->highest());
    keepStepInSight();
    counter_->setText(counterText());
    sentence_->setText(sentenceText());
    counts_->setText(countsText());
    // Selected, not made current: a current item is a focus event for screen readers, while
    // the focus stays on the player.
    if (QListWidgetItem* line = code_->item(litLine())) {
        code_->selectionModel()->select(code_->model()->index(litLine(), 0),
                                        QItemSelectionModel::ClearAndSelect);
        code_->scrollToItem(line);
    }
    controls_[0]->setEnabled(rules.canGoBack());
    controls_[1]->setEnabled(rules.canGoBack());
    controls_[2]->setEnabled(rules.canPlay());
    controls_[2]->setText(rules.playing() ? QStringLiteral("Anhalten")
                                          : QStringLiteral("Abspielen"));
    controls_[3]->setEnabled(rules.canGoForward());
    controls_[4]->setEnabled(rules.canGoForward());
    // While playing, a sentence a second at most, and always the last.
    const QString said = counterText() + QStringLiteral(": ") + sentenceText();
    voice->say(said, rules.playing());
    // Sent for lesson steps only, since a practice has left the method further up.
    emit stepShown(k);
}

// Both the voice and the practice end up here. The name is set before the event is sent, for a
// screen reader answers NameChanged by reading the name. Without assistive software running, the
// event is spared.
void LessonWindow::announce(const QString& text) {
    sentence_->setAccessibleName(text);
    field_->announce(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(sentence_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// Before the window is shown none of its children is visible, so then the text alone counts. In a
// shown window a hidden label means no hint.
QString LessonWindow::numbersHintText() const {
    return numbersHint_->isVisible() || !isVisible() ? numbersHint_->text() : QString();
}

void LessonWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The panel beside the field on a wide window, below it on a tall one.
    layout_->setDirection(width() >= height() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // At level 0 the field follows the area by itself, so only a zoomed field has to be measured
    // again.
    if (zoom_ > 0)
        QTimer::singleShot(0, this, &LessonWindow::fitZoom); // once the layout has its sizes
}

void LessonWindow::setZoom(int level) {
    // The keys simply ask for one level more or less; the clamp stops them at both ends, and at an
    // end nothing is laid out again.
    level = std::clamp(level, 0, MostZoom);
    if (level == zoom_)
        return;
    zoom_ = level;
    fitZoom();
}

// The cells as large as they fit the scroll area's space, half as large again per level; the
// field then needs that much room, and the area scrolls over it.
void LessonWindow::fitZoom() {
    const maze::MazeSize size = field_->shape();
    if (zoom_ == 0) {
        field_->setMinimumSize(0, 0);
        return;
    }
    // The size without scroll bars, even while they show. Otherwise the bars would shrink the
    // cells, the smaller field would need no bars, and the size could jump back and forth.
    const QSize room = fieldArea_->maximumViewportSize();
    // With 800 × 600 pixels of room and 50 × 50 cells, fit is min(16, 12) = 12. Level 1 makes
    // cells of 12 * 3 / 2 = 18 and level 2 of 24, so the field then needs 1200 × 1200. The floor
    // of 1 keeps tiny areas from giving cells of no size.
    const int fit = std::max(std::min(room.width() / size.width, room.height() / size.height), 1);
    const int cell = fit * (2 + zoom_) / 2;
    field_->setMinimumSize(cell * size.width, cell * size.height);
    keepStepInSight();
}

void LessonWindow::keepStepInSight() {
    if (zoom_ == 0 || !field_->board())
        return;
    // The cell worked on comes first, else the one just tested. Negative stands for none, and when
    // both are, the view stays where the user scrolled it.
    const int at = field_->board()->at >= 0 ? field_->board()->at : field_->board()->tested;
    if (at < 0)
        return;
    const QRect slot = field_->cellSlot(maze::rowOfDisplayIndex(at), maze::colOfDisplayIndex(at));
    // The margins of three cells on each side bring the neighbours into view too, so that the next
    // step often needs no scrolling.
    fieldArea_->ensureVisible(slot.center().x(), slot.center().y(), 3 * slot.width(),
                              3 * slot.height());
}

#ifdef LABYRINTH_ANIMATION
QString LessonWindow::animationName() const {
    return QStringLiteral("lektion-schritte0-%1.gif").arg(lesson_->last());
}

// Always the whole lesson from step 0, wherever the player stands, but at the speed and pace
// chosen now.
QString LessonWindow::saveAnimation(const QString& path) const {
    return writeLessonAnimation(
        *lesson_, title_,
        {0, lesson_->last(), rules.tickMilliseconds(), {.numbers = true, .legend = true}}, path);
}

void LessonWindow::saveAnimationAs() {
    saveAnimationFromDialog(this, animationName(),
                            [this](const QString& path) { return saveAnimation(path); });
}
#endif

void LessonWindow::savePictureAs() {
    savePictureFromDialog(this, [this](const QString& path) { return savePicture(path); });
}

QString LessonWindow::savePicture(const QString& path) const {
    const int k = rules.position();
    QByteArray bytes;
    // The ending decides the format, in capitals as well: ".SVG" is a vector picture, every other
    // name gets PNG data.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        bytes = QByteArray::fromStdString(picture::lessonSvg(*lesson_, k, title_.toStdString(),
                                                             {.numbers = true, .legend = true}));
    } else {
        // The same picture as the SVG: the caption, the field at 20 pixels a cell, the legend.
        constexpr int Side = 1000, Caption = 60, Legend = 110;
        // The image is 1000 × 1170: 60 for the two caption lines, 1000 for the field and 110 for
        // the legend, of which the first 14 stay empty as a gap.
        QImage image(Side, Caption + Side + Legend, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QFont font = painter.font();
        font.setPixelSize(16);
        painter.setFont(font);
        painter.drawText(QRect(0, 4, Side, 24), Qt::AlignVCenter, title_);
        painter.drawText(QRect(0, 30, Side, 24), Qt::AlignVCenter,
                         counterText() + QStringLiteral(": ") + sentenceText());
        LessonField::paint(painter, QRect(0, Caption, Side, Side), lesson_->board(k),
                           lesson_->highest());
        font.setPixelSize(13);
        painter.setFont(font);
        // Set again because the field was painted with the same painter in between and may have
        // left another pen.
        painter.setPen(Qt::black);
        LessonLegend::paint(painter, QRect(0, Caption + Side + 14, Side, Legend - 14),
                            lesson_->highest());
        // The painter has to let go of the image before it is encoded.
        painter.end();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // Both formats are complete in memory before the file is touched, so one call writes either of
    // them and reports its failure.
    return writeWholeFile(path, bytes);
}

QPushButton* LessonWindow::practiceButton(int control) const {
    return practice_->button(control);
}

QString LessonWindow::practiceReport() const {
    return practice_->report();
}

const maze::Practice* LessonWindow::practice() const {
    return practice_->practice();
}

// Leaving a practice with a score asks first: its steps and tries would be lost.
bool LessonWindow::mayLeavePractice() {
    // With no step answered, or the practice done, hasScore() is false and the learner may leave
    // unasked.
    if (!practice_->hasScore())
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Selbst probieren"),
                    QStringLiteral("Die Übung beenden?"), QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        QStringLiteral("Ihr Stand geht dabei verloren: %1").arg(practice_->currentScore()));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Beenden"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Weiter üben"));
    // Return and Escape both mean going on, so a key pressed without reading does not cost the
    // score.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void LessonWindow::closeEvent(QCloseEvent* event) {
    // Only a close from the window system is spontaneous. One from press() has already been asked
    // about, and asking here again would put the question twice.
    if (event->spontaneous() && practising() && !mayLeavePractice()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void LessonWindow::setPractising(bool on) {
    if (on == practising())
        return;
    if (!on && !mayLeavePractice()) {
        // The click has already released the button, so it is pressed in again by hand. Its
        // signals are held meanwhile, so that this does not enter setPractising() a second time.
        const QSignalBlocker still(practise_);
        practise_->setChecked(true);
        return;
    }
    clock.stop();
    // Practice begins where the lesson stands: the fronts it shows are given.
    const int from = rules.position();
    // Only after the position was read for begin(). When a practice ends, the lesson therefore
    // stands at its first step.
    rules.stepTo(0);
    if (on)
        practice_->begin(*lesson_, from);
    else
        practice_->end();
    // Needed when the call did not come from the button. The toggled it may send comes back here,
    // finds practising() already equal to on and ends, so it has to follow begin() or end().
    practise_->setChecked(on);
    field_->setPractising(on);
    for (QPushButton* control : controls_)
        control->setVisible(!on);
    speed_->setEnabled(!on);
    byCell_->setEnabled(!on);
    // Runs after the switch, so it takes the practice's branch when one has begun and otherwise
    // shows step 0 with the player's texts restored.
    showStep();
    if (on) {
        // Empty feedback: the first question is spoken alone. The focus then goes to the field,
        // where cells are picked and digits typed.
        practice_->said({});
        field_->setFocus(Qt::OtherFocusReason);
    }
}

// This and the five methods below only pass on; they need no test of practising(), because
// LessonPractice drops the call when no practice runs.
void LessonWindow::pickCell(int k) {
    practice_->pickCell(k);
}

void LessonWindow::typeDigit(int k, int digit) {
    practice_->typeDigit(k, digit);
}

void LessonWindow::checkAnswer() {
    practice_->check();
}

void LessonWindow::giveHint() {
    practice_->hint();
}

void LessonWindow::giveUp() {
    practice_->giveUp();
}

void LessonWindow::answerSide(maze::Side side) {
    practice_->answerSide(side);
}

void LessonWindow::setShortestPathsShown(bool on) {
    // Called from code, this sends toggled and runs the method once inside itself; the box is then
    // already set, so it goes no deeper.
    allPaths_->setChecked(on);
    paths_->setVisible(on);
    paths_->setText(on ? shortestPathsText() : QString());
    showStep();
    // After showStep(), which may speak the step, so that the paths are what is heard last.
    if (on)
        announce(paths_->text());
}

QString LessonWindow::shortestPathsText() const {
    return QString::fromStdString(shortestPaths().said);
}

// Found once for the maze shown: every step and pace of its lesson has the same paths.
const maze::ShortestPaths& LessonWindow::shortestPaths() const {
    // replaceLesson() empties the store, setPace() does not, since the maze stays the same. The
    // reference handed out is good only until the next replaceLesson().
    if (!paths)
        paths = maze::lessonShortestPaths(*lesson_);
    return *paths;
}
