#pragma once

// "Selbst probieren" in the lesson window: the learner's practice of the solve (maze/practice.h),
// its row of controls ("Prüfen", "Tipp", "Aufgeben" and the trace's four sides), the clock of its
// score, and what it shows on the lesson's field and texts while it runs. The lesson window
// makes one and switches it on and off; the window's player rests meanwhile.

#include <maze/lesson.h>
#include <maze/practice.h>

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class LessonField;
class QLabel;
class QListWidget;
class QComboBox;
class QPrinter;
class QPushButton;
class QSpinBox;

class LessonPractice : public QWidget {
    Q_OBJECT

  public:
    // Where the practice shows itself: the lesson's field, its heading, sentence and counters
    // lines, the rules with the line at work lit; how it says a sentence to screen readers;
    // and, where "Alle kürzesten Wege" is on, the other shortest paths for the end.
    struct Display {
        LessonField* field;
        QLabel* heading;
        QLabel* sentence;
        QLabel* score;
        QListWidget* rules;
        std::function<void(const QString&)> say;
        std::function<const maze::ShortestPaths*()> otherPaths;
        std::function<QString()> mazeLine; // the lesson's caption: the maze's steps and seeds
    };
    LessonPractice(Display display, QWidget* parent);

    // Begins anew on `lesson` from its step `step` (the fronts shown there are shown, the next
    // asked; past the wave, the trace), the part chosen in "Üben", or ends.
    void begin(const maze::Lesson& lesson, int step = 0);
    void end();
    const maze::Practice* practice() const { return practice_ ? &*practice_ : nullptr; }
    // The heading, the question with the feedback before it, the score, the buttons' states.
    void refresh();
    QPushButton* button(int control) const { return controls_[control]; }
    // "Versuche": how many tries a step has before its answer is shown (maze::Practice).
    QComboBox* triesChoice() const { return tries_; }
    // "Üben": the wave and the trace, the wave alone, or the trace alone (maze::PracticePart).
    QComboBox* partChoice() const { return part_; }
    // Whether there is a score the learner would lose by leaving now: steps answered, and the
    // practice not done.
    bool hasScore() const;
    QString currentScore() const { return scoreLine(); }

    void pickCell(int k);
    void typeDigit(int k, int digit); // -1 takes the last digit back
    void check();
    void hint();
    void giveUp();
    void answerSide(maze::Side side);
    // "Bericht kopieren": the practice's report (maze::Practice::report) on the clipboard.
    void copyReport();
    QString report() const;
    QPushButton* reportButton() const { return report_; }
    // "Bericht speichern…": the report as a UTF-8 text file; why it failed, or empty.
    QString saveReport(const QString& path) const;
    void saveReportFromDialog();
#ifdef LABYRINTH_PRINTING
    // "Bericht drucken…": the report on a page of `printer`, or through the print dialog.
    void printReport(QPrinter& printer) const;
    void printReportFromDialog();
#endif
    // The question beside the clicking (maze::Practice::question), its answer box and button.
    QLabel* questionLabel() const {
        return question_;
    }
    QSpinBox* answerBox() const {
        return answer_;
    }
    QPushButton* answerButton() const {
        return answerButton_;
    }
    void answerQuestion();
    // Says the feedback and the next question, on the screen and to the screen reader.
    void said(const std::string& text);

  private:
    QString scoreLine() const;
    void pickedOrTyped(bool taken, int k);

    Display display_;
    std::optional<maze::Practice> practice_;
    QString feedback_;
    QElapsedTimer time_;
    QTimer scoreClock_; // the score's time, a second at a time
    QPushButton* controls_[7] = {};
    QComboBox* tries_ = nullptr;
    QComboBox* part_ = nullptr;
    QPushButton* report_ = nullptr;
    QLabel* question_ = nullptr;
    QSpinBox* answer_ = nullptr;
    QPushButton* answerButton_ = nullptr;
};
