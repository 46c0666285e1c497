#pragma once

#include <maze/lesson.h>
#include <maze/player.h>
#include <maze/practice.h>
#include <maze/relatives.h>

#include <QTimer>
#include <QWidget>

#include <optional>

class CalmVoice;
class LessonField;
class LessonLegend;
class LessonPractice;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

// "Schritt für Schritt": a solve's lesson in a window of its own. The large field with its
// numbers, the player (first, back, play or pause, forward, last, speed), the rules with the
// line of the step lit, the step's sentence and counters, and the legend. Left and Right step,
// Home and End jump, Space plays or pauses, Escape closes, F11 fills the screen, Ctrl++ and
// Ctrl+- zoom the field and Ctrl+0 fits it again, whichever of its controls has the focus. It
// opens as large as the screen allows, paused at step 0.
class LessonWindow : public QWidget {
    Q_OBJECT

  public:
    // `title`: the caption's first line in saved pictures (the steps and seeds).
    LessonWindow(const maze::Lesson& lesson, QString title, QWidget* parent = nullptr);

    const maze::Lesson& lesson() const { return *lesson_; }
    const maze::Player& player() const { return rules; }
    int step() const { return rules.position(); }
    void stepTo(int k);
    void setPace(maze::LessonPace pace);
    // The lesson of a new solve of the maze (an edit's), shown at its last step, paused.
    void replaceLesson(const maze::Lesson& lesson, QString title);
    // What each part shows now, for the screen reader and the tests.
    QString counterText() const;
    QString sentenceText() const;
    QString countsText() const;
    int litLine() const;
    const LessonField* field() const { return field_; }
    QPushButton* button(int control) const; // 0 first, 1 back, 2 play, 3 forward, 4 last
    // "Selbst probieren": the learner works the solve before it is shown (maze/practice.h). The
    // player rests; a click or Space on the field picks a cell of the front asked, digits type
    // a cell's number, "Prüfen" (Enter) grades them; in the trace the four sides' buttons (or a
    // click on the neighbour) answer where the rules go. "Tipp" shows one cell, "Aufgeben" the
    // step. The score counts steps right the first time, hints and time.
    // Off, with a score (steps answered, not done), it asks "Die Übung beenden?" first; so does
    // Escape. Declined, the practice goes on.
    void setPractising(bool on);
    bool mayLeavePractice();
    bool practising() const { return practice() != nullptr; }
    const maze::Practice* practice() const;
    void pickCell(int k);
    void typeDigit(int k, int digit); // -1 takes the last digit back
    void checkAnswer();
    void giveHint();
    void giveUp();
    void answerSide(maze::Side side);
    // "Alle kürzesten Wege": the cells of the shortest paths the trace does not take, dotted,
    // with their count (outside practice, or once it is done).
    void setShortestPathsShown(bool on);
    QString shortestPathsText() const;
    QPushButton* practiceButton(int control) const; // 0 Prüfen, 1 Tipp, 2 Aufgeben, 3-6 sides
    // "Bericht kopieren": the practice's report, as it would be copied now.
    QString practiceReport() const;

    // Writes the lesson at its step to `path`: the SVG labyrinth-cli run --svg --wave --numbers
    // --legend --step K prints when the name ends in .svg, else a PNG of the same picture.
    QString savePicture(const QString& path) const;
#ifdef LABYRINTH_ANIMATION
    // "Animation speichern…": every step of the lesson, a frame each as savePicture's SVG draws
    // it, as labyrinth-cli run --gif (a name ending in .gif) or --apng (else) --numbers --legend
    // writes it, each frame shown as long as a step plays at the speed set. Why it failed, or
    // empty.
    QString saveAnimation(const QString& path) const;
    // The name the dialog offers: "lektion-schritte0-248.gif".
    QString animationName() const;
#endif

    // How to get the numbers while the field's cells are too small for them; empty once they show.
    QString numbersHintText() const;
    // The field's zoom, Ctrl++ / Ctrl+- / Ctrl+0: 0 fits the field into the window (as it
    // opens), each level above makes its cells half as large again as they fit, up to
    // MostZoom; a field larger than its space scrolls, the step's cell kept in sight.
    static constexpr int MostZoom = 6;
    void setZoom(int level);
    int zoom() const {
        return zoom_;
    }
    // "Verwandte Verfahren": a menu of Lee's relatives, each opening its page.
    QPushButton* relativesButton() const {
        return relatives_;
    }

  signals:
    void stepShown(int k);
    void relativeAsked(maze::Algorithm algorithm);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // Closed by the user (the window's close button) with a practice's score, it asks first;
    // closed by the main window (a new step there), it closes.
    void closeEvent(QCloseEvent* event) override;

  private:
    void press(maze::Player::Key key);
    void tick();
    void showStep();
    void announce(const QString& text);
    void savePictureAs();
#ifdef LABYRINTH_ANIMATION
    void saveAnimationAs();
#endif
    const maze::ShortestPaths& shortestPaths() const;

    std::optional<maze::Lesson> lesson_;
    LessonPractice* practice_ = nullptr; // "Selbst probieren", its controls and its score
    QPushButton* practise_ = nullptr;
    QPushButton* relatives_ = nullptr;
    QCheckBox* allPaths_ = nullptr;
    QLabel* paths_ = nullptr;
    mutable std::optional<maze::ShortestPaths> paths; // of the maze shown, once asked for
    QString title_;
    maze::Player rules;
    QTimer clock;
    CalmVoice* voice; // says the newest sentence once a second at most while playing

    void fitZoom();
    void keepStepInSight();

    QBoxLayout* layout_ = nullptr;
    QScrollArea* fieldArea_ = nullptr; // the field, scrolled while zoomed
    int zoom_ = 0;
    LessonField* field_ = nullptr;
    LessonLegend* legend_ = nullptr;
    QLabel* counter_ = nullptr;
    QLabel* sentence_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* numbersHint_ = nullptr; // how to get the numbers, while the cells are too small
    QListWidget* code_ = nullptr;
    QPushButton* controls_[5] = {};
    QComboBox* speed_ = nullptr;
    QCheckBox* byCell_ = nullptr;
};
