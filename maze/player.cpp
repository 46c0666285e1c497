/*
 * Keeps a position within 0 … last_ and a playing flag: every step by hand goes through stepTo,
 * which clamps and pauses, while tick alone advances a running playback.
 */
#include "player.h"

#include <algorithm>

namespace maze {

Player::Player(int last, int speed) : last_(std::max(last, 0)) {
    setSpeed(speed);
}

void Player::stepTo(int k) {
    playing_ = false;
    position_ = std::clamp(k, 0, last_);
}

void Player::play() {
    if (!canPlay())
        return;
    if (position_ == last_)
        position_ = 0; // from the start again
    playing_ = true;
}

void Player::playOrPause() {
    if (playing_)
        pause();
    else
        play();
}

bool Player::tick() {
    if (!playing_ || position_ >= last_) {
        playing_ = false;
        return false;
    }
    ++position_;
    if (position_ == last_)
        playing_ = false; // it stays at the last step
    return true;
}

void Player::setSpeed(int stepsPerSecond) {
    // The lower bound of 1 also keeps tickMilliseconds from dividing by zero; at 120 a tick lasts
    // 8 ms.
    speed_ = std::clamp(stepsPerSecond, SlowestSpeed, FastestSpeed);
}

Player::Answer Player::press(Key key) {
    const int before = position_;
    switch (key) {
    case Key::Left:
        back();
        break;
    case Key::Right:
        forward();
        break;
    case Key::Home:
        first();
        break;
    case Key::End:
        toLast();
        break;
    case Key::Space: {
        const bool was = playing_;
        playOrPause();
        // With last_ at 0 play() refuses, so neither value changes and the answer is Nothing. At
        // the end, both change.
        return playing_ != was || position_ != before ? Answer::Toggled : Answer::Nothing;
    }
    case Key::Escape:
        pause();
        return Answer::End;
    }
    return position_ != before ? Answer::Moved : Answer::Nothing;
}

} // namespace maze
