#pragma once

#include <maze/player.h>
#include <maze/wave_view.h>

#include <QObject>
#include <QTimer>

#include <memory>

class CalmVoice;
class LabField;

// The window's wave view: plays a solve's wave on the field front by front, by the player's
// rules (maze/player.h) and its clock, and says each front to screen readers, calmly while it
// plays. Ending it gives
// the field its plain labels back.
class WavePlayer : public QObject {
    Q_OBJECT

  public:
    WavePlayer(LabField* field, QObject* parent);

    bool showing() const;
    // Shows front 0 of `wave` and plays from there.
    void start(std::shared_ptr<const maze::WaveView> wave);
    void end();
    // Shows front k at once and holds it there.
    void stepTo(int k);
    // A key of the view; Escape asks for the end.
    maze::Player::Answer press(maze::Player::Key key);
    const maze::Player& player() const { return rules; }

  signals:
    // The field shows front k now (painted at the next paint event).
    void frontShown(int k);

  private:
    void tick();
    void show();

    LabField* field;
    QTimer clock;
    maze::Player rules;
    std::shared_ptr<const maze::WaveView> wave;
    CalmVoice* voice;
};
