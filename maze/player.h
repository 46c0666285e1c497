#pragma once

namespace maze {

// The rules of stepping through a wave, the same in every edition: a position from 0 (the marks
// alone) to the last front, playing or paused at a speed in steps a second. Playing moves one
// step a tick and pauses at the end; a step by hand (first, back, forward, last) pauses; play
// at the end starts again from the beginning. The editions draw what the position shows and
// run the clock; the rules of the controls, and which of them can do anything, are here.
class Player {
  public:
    static constexpr int SlowestSpeed = 1;
    static constexpr int FastestSpeed = 120;
    static constexpr int FirstSpeed = 20;

    Player() = default;
    explicit Player(int last, int speed = FirstSpeed);

    int position() const { return position_; }
    int last() const { return last_; }
    bool playing() const { return playing_; }
    int speed() const { return speed_; }
    // The time between two ticks while playing.
    int tickMilliseconds() const { return 1000 / speed_; }

    // What each control can do now; a control that can do nothing is disabled.
    bool canGoBack() const { return position_ > 0; }
    bool canGoForward() const { return position_ < last_; }
    bool canPlay() const { return last_ > 0; }

    void first() { stepTo(0); }
    void back() { stepTo(position_ - 1); }
    void forward() { stepTo(position_ + 1); }
    void toLast() { stepTo(last_); }
    // Shows step k at once and holds it there (clamped to 0 … last).
    void stepTo(int k);
    void play();
    void pause() { playing_ = false; }
    void playOrPause();
    // A tick of the clock: one step on while playing, pausing at the end. Returns whether the
    // position moved.
    bool tick();
    // Steps a second, kept within SlowestSpeed … FastestSpeed.
    void setSpeed(int stepsPerSecond);

    // The keys of the view, whichever of its controls has the focus.
    enum class Key { Left, Right, Home, End, Space, Escape };
    enum class Answer {
        Moved,   // the position changed
        Toggled, // playing or paused now
        End,     // the view is to end
        Nothing, // the key did nothing here (at an end, nothing to play)
    };
    Answer press(Key key);

  private:
    int position_ = 0;
    int last_ = 0;
    int speed_ = FirstSpeed;
    bool playing_ = false;
};

} // namespace maze
