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
// the window at once, like a second close request. NeedsAnswer is Pass but where
// Enter would press Done with nothing typed: there it is held, and the status line
// says what Enter needs (KeyNotice()); a click on Done still gives up.
//
// Two moments of the answer have keys of their own (KeyMoment): the first moment
// after a game's input opens (from the end of its draw), when the keys typed for the
// game before still arrive, takes no Enter; and an answer with both edits empty is not
// committed by Enter.

#include <array>
#include <optional>
#include <string_view>

#include "game/Message.h"
#include "game/SessionState.h"

namespace Game {

enum class Key { Enter, KeypadEnter, Space, Escape, P, PauseKey, H, CtrlD };
inline constexpr std::array<Key, 8> kKeys = {Key::Enter, Key::KeypadEnter, Key::Space, Key::Escape,
                                             Key::P,     Key::PauseKey,    Key::H,     Key::CtrlD};

enum class KeyAction { Pass, Hold, Close, NeedsAnswer };

// A moment of the answer (Phase::CountingDown, and the end of Phase::Drawing as the
// input opens) whose keys differ from the phase's.
enum class KeyMoment {
  None,          // the phase's own keys
  InputOpening,  // the first moment after the input opened: Enter is the game before's
  EmptyAnswer,   // both edits are empty: Enter has nothing to commit
};
inline constexpr std::array<KeyMoment, 2> kKeyMoments = {KeyMoment::InputOpening, KeyMoment::EmptyAnswer};

// The action of the key in the phase; a moment counts only from the draw to the
// answer (Drawing, CountingDown), other phases keep their own keys.
KeyAction KeyActionIn(Phase phase, Key key, KeyMoment moment = KeyMoment::None);

// What the status line says of a key that the action holds for a reason.
std::optional<Message> KeyNotice(KeyAction action);

std::string_view KeyName(Key key);
std::string_view PhaseName(Phase phase);
std::string_view KeyMomentName(KeyMoment moment);

}  // namespace Game
