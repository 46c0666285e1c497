#pragma once

#include <maze/lesson.h>
#include <maze/player.h>

#include <QTimer>
#include <QWidget>

#include <optional>

class CalmVoice;
class LessonField;
class LessonLegend;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Schritt für Schritt": a solve's lesson in a window of its own. The large field with its
// numbers, the player (first, back, play or pause, forward, last, speed), the rules with the
// line of the step lit, the step's sentence and counters, and the legend. Left and Right step,
// Home and End jump, Space plays or pauses, Escape closes, F11 fills the screen, whichever of
// its controls has the focus. It opens paused at step 0.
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
    // Writes the lesson at its step to `path`: the SVG labyrinth-cli run --svg --wave --numbers
    // --legend --step K prints when the name ends in .svg, else a PNG of the same picture.
    QString savePicture(const QString& path) const;

  signals:
    void stepShown(int k);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void press(maze::Player::Key key);
    void tick();
    void showStep();
    void announce(const QString& text);
    void savePictureAs();

    std::optional<maze::Lesson> lesson_;
    QString title_;
    maze::Player rules;
    QTimer clock;
    CalmVoice* voice; // says the newest sentence once a second at most while playing

    QBoxLayout* layout_ = nullptr;
    LessonField* field_ = nullptr;
    LessonLegend* legend_ = nullptr;
    QLabel* counter_ = nullptr;
    QLabel* sentence_ = nullptr;
    QLabel* counts_ = nullptr;
    QListWidget* code_ = nullptr;
    QPushButton* controls_[5] = {};
    QComboBox* speed_ = nullptr;
    QCheckBox* byCell_ = nullptr;
};
