#include "wave_player.h"

#include "LabField.h"
#include "calm_voice.h"

#include <QToolTip>

WavePlayer::WavePlayer(LabField* labField, QObject* parent)
    : QObject(parent), field(labField),
      voice(new CalmVoice([labField](const QString& text) { labField->announce(text); }, this)) {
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
    voice->hush();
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
    // While it plays, a front a second at most is said, and always the last.
    voice->say(QString::fromStdString(wave->announcement(k)), rules.playing());
    emit frontShown(k);
}
