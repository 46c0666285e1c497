#include "wave_player.h"

#include "LabField.h"

#include <QToolTip>

WavePlayer::WavePlayer(LabField* labField, QObject* parent) : QObject(parent), field(labField) {
    connect(&clock, &QTimer::timeout, this, &WavePlayer::tick);
}

bool WavePlayer::showing() const {
    return wave != nullptr;
}

void WavePlayer::start(std::shared_ptr<const maze::WaveView> shown) {
    wave = std::move(shown);
    rules = maze::Player(wave->frontCount());
    show();
    rules.play();
    if (rules.playing()) {
        clock.setInterval(rules.tickMilliseconds());
        clock.start();
    }
}

void WavePlayer::end() {
    if (!wave)
        return;
    clock.stop();
    rules.pause();
    wave.reset();
    field->endWave();
    field->announce({});
    QToolTip::hideText(); // it told a number of the view
}

void WavePlayer::stepTo(int k) {
    if (!wave)
        return;
    clock.stop();
    rules.stepTo(k);
    show();
}

maze::Player::Answer WavePlayer::press(maze::Player::Key key) {
    const maze::Player::Answer answer = rules.press(key);
    if (answer == maze::Player::Answer::End) {
        end();
        return answer;
    }
    if (rules.playing())
        clock.start(rules.tickMilliseconds());
    else
        clock.stop();
    if (answer != maze::Player::Answer::Nothing)
        show();
    return answer;
}

void WavePlayer::tick() {
    if (rules.tick())
        show();
    if (!rules.playing())
        clock.stop(); // it stays at the last front
}

void WavePlayer::show() {
    // A tooltip open on a cell told its number at the front shown before; it would stay stale.
    QToolTip::hideText();
    const int k = rules.position();
    field->showWave(wave, k);
    field->announce(QString::fromStdString(wave->announcement(k)));
    emit frontShown(k);
}
