/*
 * Lets the learner work on a maze::Practice: clicks, digits and answers go to practice_, and the
 * sentences it gives back go through said(), which keeps them as feedback, has refresh() redraw
 * everything and then speaks the result. practice_ is set from begin() to end(), and the handlers
 * do nothing while it is empty. begin() draws nothing itself, so its caller has to call refresh()
 * afterwards. The labels, field and rules belong to the maker of the Display, who must leave them
 * alone while a practice runs.
 */
#include "lesson_practice.h"

#include "lesson_field.h"
#include "picture_file.h"
#include "plain_message.h"
#include "qt_translation.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QVBoxLayout>
#ifdef LABYRINTH_PRINTING
#include <QPrintDialog>
#include <QPrinter>
#endif

#include <utility>

LessonPractice::LessonPractice(Display display, QWidget* parent)
    : QWidget(parent), display_(std::move(display)) {
    // The place in these arrays is the place in controls_, which refresh() and the connections
    // below use as plain numbers: 0 to 2 check, hint and give up, 3 to 6 the four sides.
    const char* names[7] = {"Prüfen", "Tipp", "Aufgeben", "unten", "oben", "rechts", "links"};
    const char* tips[7] = {"Eingabetaste",
                           "Zeigt ein Feld der Antwort",
                           "Zeigt den Schritt",
                           "Der Rückweg geht nach unten",
                           "Der Rückweg geht nach oben",
                           "Der Rückweg geht nach rechts",
                           "Der Rückweg geht nach links"};
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    for (int i = 0; i < 7; ++i) {
        controls_[i] = new QPushButton(QString::fromUtf8(names[i]), this);
        controls_[i]->setToolTip(QString::fromUtf8(tips[i]));
        row->addWidget(controls_[i]);
        if (i == 2)
            row->addSpacing(12);
    }
    // Tries a step has before its answer is shown: one, as at first, or a second and a third.
    row->addSpacing(12);
    tries_ = new QComboBox(this);
    tries_->setAccessibleName(QStringLiteral("Versuche"));
    tries_->setToolTip(
        QStringLiteral("So viele Versuche hat ein Schritt, bevor die Antwort kommt"));
    for (int n = 1; n <= maze::Practice::MostTries; ++n)
        tries_->addItem(n == 1 ? QStringLiteral("1 Versuch") : QStringLiteral("%1 Versuche").arg(n),
                        n);
    row->addWidget(tries_);
    // What is practised; it counts from the next "Selbst probieren" on.
    part_ = new QComboBox(this);
    part_->setAccessibleName(QStringLiteral("Üben"));
    part_->setToolTip(QStringLiteral("Was geübt wird, ab dem nächsten „Selbst probieren“"));
    // The part travels as an int in the item's data, and begin() casts it back; the order of the
    // entries is therefore free.
    part_->addItem(QStringLiteral("Welle und Rückweg"), int(maze::PracticePart::Both));
    part_->addItem(QStringLiteral("nur die Welle"), int(maze::PracticePart::Fronts));
    part_->addItem(QStringLiteral("nur den Rückweg"), int(maze::PracticePart::Trace));
    row->addWidget(part_);
    report_ = new QPushButton(QStringLiteral("Bericht kopieren"), this);
    report_->setToolTip(QStringLiteral("Der Stand der Übung als Text, zum Abgeben"));
    row->addWidget(report_);
    connect(report_, &QPushButton::clicked, this, &LessonPractice::copyReport);
    auto* saveReport = new QPushButton(QStringLiteral("Bericht speichern…"), this);
    saveReport->setToolTip(QStringLiteral("Der Bericht als Textdatei"));
    row->addWidget(saveReport);
    connect(saveReport, &QPushButton::clicked, this, &LessonPractice::saveReportFromDialog);
#ifdef LABYRINTH_PRINTING
    auto* printReport = new QPushButton(QStringLiteral("Bericht drucken…"), this);
    row->addWidget(printReport);
    connect(printReport, &QPushButton::clicked, this, &LessonPractice::printReportFromDialog);
#endif
    // The question beside the clicking, answered with a number.
    auto* asked = new QHBoxLayout;
    rows->addLayout(asked);
    question_ = new QLabel(this);
    answer_ = new QSpinBox(this);
    answer_->setRange(0, maze::CellCount);
    question_->setBuddy(answer_);
    answerButton_ = new QPushButton(QStringLiteral("Antworten"), this);
    answerButton_->setToolTip(QStringLiteral("Prüft die Zahl, die Antwort auf die Frage"));
    asked->addWidget(question_);
    asked->addWidget(answer_);
    asked->addWidget(answerButton_);
    asked->addStretch(1);
    connect(answerButton_, &QPushButton::clicked, this, &LessonPractice::answerQuestion);
    // editingFinished also comes when the box loses the focus. By then it no longer has it, so
    // leaving the box does not count as an answer.
    connect(answer_, &QSpinBox::editingFinished, this, [this] {
        if (answer_->hasFocus())
            answerQuestion();
    });
    // A running practice takes the new number at once. Without one there is nothing to do, since
    // begin() reads the box itself.
    connect(tries_, &QComboBox::currentIndexChanged, this, [this] {
        if (practice_) {
            practice_->setTries(tries_->currentData().toInt());
            refresh();
        }
    });
    connect(controls_[0], &QPushButton::clicked, this, &LessonPractice::check);
    connect(controls_[1], &QPushButton::clicked, this, &LessonPractice::hint);
    connect(controls_[2], &QPushButton::clicked, this, &LessonPractice::giveUp);
    for (int i = 0; i < 4; ++i) {
        // Button 3 + i answers with TestOrder[i], so the names and tips of the sides must stand in
        // the order of maze::TestOrder.
        const maze::Side side = maze::TestOrder[static_cast<std::size_t>(i)];
        connect(controls_[3 + i], &QPushButton::clicked, this, [this, side] { answerSide(side); });
    }
    // Only the score is rewritten each second; a full refresh() would redraw the field and set
    // every text again.
    connect(&scoreClock_, &QTimer::timeout, this, [this] {
        if (practice_)
            display_.score->setText(scoreLine());
    });
    hide();
}

// The boxes are read here, so a part chosen during a practice waits for the next one. The practice
// has to exist before setTries can reach it, and old feedback goes, or it would stand before the
// first question of the new practice.
void LessonPractice::begin(const maze::Lesson& lesson, int step) {
    const auto part = static_cast<maze::PracticePart>(part_->currentData().toInt());
    practice_.emplace(lesson, part, maze::Practice::firstFrontAt(lesson, step));
    practice_->setTries(tries_->currentData().toInt());
    feedback_.clear();
    time_.start();
    scoreClock_.start(1000);
    setVisible(true);
}

// The object stays and is only emptied and hidden; practice() returns null from here on, and a
// later begin() can use the same controls.
void LessonPractice::end() {
    practice_.reset();
    scoreClock_.stop();
    setVisible(false);
}

QString LessonPractice::report() const {
    if (!practice_)
        return {};
    // Whole seconds, cut off rather than rounded: 61 999 ms are reported as 61.
    return QString::fromStdString(practice_->report(display_.mazeLine().toStdString(),
                                                    static_cast<int>(time_.elapsed() / 1000)));
}

void LessonPractice::copyReport() {
    // Without a practice report() is empty, and copying it would wipe what the clipboard holds.
    if (!practice_)
        return;
    QGuiApplication::clipboard()->setText(report());
    said("Bericht kopiert.");
}

bool LessonPractice::hasScore() const {
    return practice_ && practice_->score().steps > 0 &&
           practice_->stage() != maze::Practice::Stage::Done;
}

// Reads practice_ without a test, so a practice must be running; refresh() and the clock test for
// it before they call.
QString LessonPractice::scoreLine() const {
    return QString::fromStdString(practice_->scoreLine(static_cast<int>(time_.elapsed() / 1000)));
}

void LessonPractice::refresh() {
    if (!practice_)
        return;
    const maze::Practice& p = *practice_;
    using Stage = maze::Practice::Stage;
    maze::LessonBoard board = p.board();
    // The other paths join the board only once the practice is done; shown earlier they would give
    // away the way back. Display::otherPaths returns null when they are not wanted.
    if (p.stage() == Stage::Done)
        if (const maze::ShortestPaths* paths = display_.otherPaths())
            board.otherPaths = paths->others;
    display_.field->show(std::move(board), p.highest());
    display_.heading->setText(QString::fromStdString(p.heading()));
    const QString prompt = QString::fromStdString(p.prompt());
    // The label holds both parts: after a copied report it reads "Bericht kopiert." and then the
    // open question. said() speaks this text as it stands.
    display_.sentence->setText(feedback_.isEmpty() ? prompt
                                                   : feedback_ + QStringLiteral(" ") + prompt);
    display_.score->setText(scoreLine());
    const bool front = p.stage() == Stage::Front, trace = p.stage() == Stage::Trace;
    controls_[0]->setEnabled(front);
    controls_[1]->setEnabled(front || trace);
    controls_[2]->setEnabled(front || trace);
    for (int i = 3; i < 7; ++i)
        controls_[i]->setEnabled(trace);
    display_.rules->setCurrentRow(p.line());
    const maze::PracticeQuestion q = p.question();
    const QString text = QString::fromStdString(q.text);
    // An empty text means that no question is open: the label says so, and the box and its button
    // are off until a later refresh() finds one.
    question_->setText(text.isEmpty() ? QStringLiteral("Keine Frage offen.") : text);
    answer_->setAccessibleName(text);
    answer_->setEnabled(!text.isEmpty());
    answerButton_->setEnabled(!text.isEmpty());
    if (p.stage() == Stage::Done)
        scoreClock_.stop();
}

// refresh() has to come before say, because say reads the sentence label that refresh() has just
// filled. An empty text clears the feedback and speaks the prompt alone.
void LessonPractice::said(const std::string& text) {
    feedback_ = QString::fromStdString(text);
    refresh();
    display_.say(display_.sentence->text());
}

// A pick or a digit the practice took is named as the cell now reads; else why it was not.
void LessonPractice::pickedOrTyped(bool taken, int k) {
    if (taken) {
        feedback_.clear();
        refresh();
        // board() is asked again after the change, so the spoken name is the cell's new state, not
        // the one before the click.
        display_.say(QString::fromStdString(maze::lessonCellName(practice_->board(), k)));
    } else {
        said(practice_->whyNotPickable(k));
    }
}

void LessonPractice::pickCell(int k) {
    if (!practice_)
        return;
    // In the trace a pick is an answer and brings a sentence either way. In the other stages it
    // toggles the cell, and only a refusal is explained.
    if (practice_->stage() == maze::Practice::Stage::Trace)
        said(practice_->pickCell(k).sentence);
    else
        pickedOrTyped(practice_->toggle(k), k);
}

void LessonPractice::typeDigit(int k, int digit) {
    // Digits belong to the fronts; in the other stages they are dropped without a word.
    if (practice_ && practice_->stage() == maze::Practice::Stage::Front)
        pickedOrTyped(practice_->typeDigit(k, digit), k);
}

void LessonPractice::check() {
    if (practice_ && practice_->stage() == maze::Practice::Stage::Front)
        said(practice_->check().sentence);
}

void LessonPractice::hint() {
    // hint() runs first and changes the practice; its result is then put into words for said().
    if (practice_)
        said(practice_->hintSentence(practice_->hint()));
}

void LessonPractice::giveUp() {
    if (practice_)
        said(practice_->giveUp());
}

void LessonPractice::answerQuestion() {
    if (practice_)
        said(practice_->answerQuestion(answer_->value()).sentence);
}

// The result is the reason for a failure, and empty when all went well; callers test it with
// isEmpty(). Having no practice counts as a failure and leaves the path untouched.
QString LessonPractice::saveReport(const QString& path) const {
    if (!practice_)
        return QStringLiteral("Es läuft keine Übung.");
    return writeWholeFile(path, report().toUtf8());
}

void LessonPractice::saveReportFromDialog() {
    if (!practice_)
        return;
    loadQtTranslation();
    QFileDialog dialog(window(), QStringLiteral("Bericht speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Text (*.txt)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("bericht.txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    if (const QString failure = saveReport(dialog.selectedFiles().front()); !failure.isEmpty())
        warnPlainly(window(), QStringLiteral("Der Bericht konnte nicht gespeichert werden: ") +
                                  germanReason(failure));
    else
        display_.say(QStringLiteral("Bericht gespeichert."));
}

#ifdef LABYRINTH_PRINTING
void LessonPractice::printReport(QPrinter& printer) const {
    printer.setDocName(QStringLiteral("Selbst probieren: Bericht"));
    QTextDocument document;
    // Plain text, so that a "<" in the report is printed and not read as markup.
    document.setPlainText(report());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    document.setDefaultFont(font);
    document.print(&printer);
}

void LessonPractice::printReportFromDialog() {
    if (!practice_)
        return;
    loadQtTranslation();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window());
    dialog.setWindowTitle(QStringLiteral("Bericht drucken"));
    if (dialog.exec() == QDialog::Accepted)
        printReport(printer);
}
#endif

// Buttons and window both come through here, so the stage is tested again although refresh()
// already switches the side buttons off outside the trace.
void LessonPractice::answerSide(maze::Side side) {
    if (practice_ && practice_->stage() == maze::Practice::Stage::Trace)
        said(practice_->pick(side).sentence);
}
