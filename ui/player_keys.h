/*
 * Pairs six Qt key codes with the maze::Player::Key values they mean, in one constexpr table that
 * needs no set-up at run time.
 */
#pragma once

// The keys of a player (the lesson's, the comparison's), whichever control has the focus.

#include <maze/player.h>

#include <Qt>

#include <array>

struct PlayerKey {
    Qt::Key key;
    maze::Player::Key meaning;
};
// The count is part of the type: a seventh pair needs it raised, while a count above the pairs
// listed compiles and leaves zeroed entries at the end.
inline constexpr std::array<PlayerKey, 6> PlayerKeys{{{Qt::Key_Left, maze::Player::Key::Left},
                                                      {Qt::Key_Right, maze::Player::Key::Right},
                                                      {Qt::Key_Home, maze::Player::Key::Home},
                                                      {Qt::Key_End, maze::Player::Key::End},
                                                      {Qt::Key_Space, maze::Player::Key::Space},
                                                      {Qt::Key_Escape, maze::Player::Key::Escape}}};
