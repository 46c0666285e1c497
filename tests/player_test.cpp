// The player's rules of stepping, which the window and the page both follow.

#include <maze/player.h>

#include <gtest/gtest.h>

namespace {

using maze::Player;

TEST(Player, PlaysOneStepATickAndStaysAtTheLast) {
    Player player(3);
    EXPECT_EQ(player.position(), 0);
    EXPECT_FALSE(player.playing());
    player.play();
    // The third tick still returns true because it moves to 3, and it pauses in the same call;
    // only the tick after it returns false.
    for (const int expected : {1, 2, 3}) {
        EXPECT_TRUE(player.tick());
        EXPECT_EQ(player.position(), expected);
    }
    EXPECT_FALSE(player.playing()); // paused at the end
    EXPECT_FALSE(player.tick());
    EXPECT_EQ(player.position(), 3);
    // Play at the end starts again from the beginning.
    player.play();
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(player.position(), 0);
}

// The position goes 0, 1 by the tick, 2 by the step forward, then back to 1 and 0. Steps past
// either end leave it where it is.
TEST(Player, ControlsStepWithinTheEndsAndPauseAndSayWhatTheyCanDo) {
    Player player(5);
    player.play();
    player.tick();
    player.forward(); // a step by hand pauses
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.position(), 2);
    player.back();
    EXPECT_EQ(player.position(), 1);
    player.first();
    EXPECT_EQ(player.position(), 0);
    EXPECT_FALSE(player.canGoBack());
    EXPECT_TRUE(player.canGoForward());
    player.back(); // nothing below the first
    EXPECT_EQ(player.position(), 0);
    player.toLast();
    EXPECT_EQ(player.position(), 5);
    EXPECT_FALSE(player.canGoForward());
    player.forward();
    EXPECT_EQ(player.position(), 5);
    // Targets out of range are clamped to the nearest end: 9 becomes 5 and -2 becomes 0.
    player.stepTo(9);
    EXPECT_EQ(player.position(), 5);
    player.stepTo(-2);
    EXPECT_EQ(player.position(), 0);

    // A wave of no fronts (the start walled in) has nothing to play.
    Player none(0);
    // With 0 as the last position the start is also the end, so play() must not begin a run.
    EXPECT_FALSE(none.canPlay());
    none.play();
    EXPECT_FALSE(none.playing());
}

TEST(Player, KeysStepJumpPlayAndEnd) {
    struct Case {
        Player::Key key;
        int from;
        bool playing;
        Player::Answer answer;
        int to;
        bool playingAfter;
    };
    using K = Player::Key;
    using A = Player::Answer;
    // Each row gives the key, the position and playing state before it, then the answer, position
    // and playing state after it. The last position is 4. A key that moves also pauses, one that
    // cannot move answers Nothing, and Space at 4 starts again from 0.
    const Case cases[] = {
        {K::Right, 2, false, A::Moved, 3, false},  {K::Right, 4, false, A::Nothing, 4, false},
        {K::Left, 2, true, A::Moved, 1, false},    {K::Left, 0, false, A::Nothing, 0, false},
        {K::Home, 3, true, A::Moved, 0, false},    {K::End, 1, false, A::Moved, 4, false},
        {K::End, 4, false, A::Nothing, 4, false},  {K::Space, 1, false, A::Toggled, 1, true},
        {K::Space, 1, true, A::Toggled, 1, false}, {K::Space, 4, false, A::Toggled, 0, true},
        {K::Escape, 2, true, A::End, 2, false},
    };
    for (const Case& c : cases) {
        Player player(4);
        player.stepTo(c.from);
        // Played after stepTo, so the run begins at the row's own position. No row can ask for
        // playing from 4, as play() there goes back to 0.
        if (c.playing)
            player.play();
        EXPECT_EQ(player.press(c.key), c.answer) << static_cast<int>(c.key) << " at " << c.from;
        EXPECT_EQ(player.position(), c.to) << static_cast<int>(c.key) << " at " << c.from;
        EXPECT_EQ(player.playing(), c.playingAfter) << static_cast<int>(c.key) << " at " << c.from;
    }
}

TEST(Player, SpeedStaysWithinItsRange) {
    Player player(10);
    EXPECT_EQ(player.speed(), 20);
    // The tick is 1000 ms divided by the speed: 1000 / 20 = 50.
    EXPECT_EQ(player.tickMilliseconds(), 50);
    player.setSpeed(0);
    EXPECT_EQ(player.speed(), 1);
    player.setSpeed(500);
    EXPECT_EQ(player.speed(), 120);
    // 1000 / 120 is 8.33, cut to whole milliseconds.
    EXPECT_EQ(player.tickMilliseconds(), 8);
}

} // namespace
