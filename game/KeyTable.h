// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's keys do in each phase of the game, in one table. The window's key
// filter reads the phase from the session and the action from here, nothing else.
//
// Pass lets the key do what the window does with it: Enter on a push button presses
// it, in the expression edit it moves on to the reported value, in the reported value
// it presses Done, elsewhere it closes the window at once; Space presses the focused
// button or toggles the check box; P and the Pause key, H and Ctrl+D trigger their
// items, which are offered as the session says. Hold swallows the key. Close closes
// the window at once, like a second close request.

#include <array>
#include <string_view>

#include "game/SessionState.h"

namespace Game {

enum class Key { Enter, KeypadEnter, Space, Escape, P, PauseKey, H, CtrlD };
inline constexpr std::array<Key, 8> kKeys = {Key::Enter, Key::KeypadEnter, Key::Space, Key::Escape,
                                             Key::P,     Key::PauseKey,    Key::H,     Key::CtrlD};

enum class KeyAction { Pass, Hold, Close };

// The action of the key in the phase.
KeyAction KeyActionIn(Phase phase, Key key);

std::string_view KeyName(Key key);
std::string_view PhaseName(Phase phase);

}  // namespace Game
