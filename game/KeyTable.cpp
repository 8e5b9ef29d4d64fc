// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/KeyTable.h"

#include <cstddef>

namespace Game {
namespace {

constexpr KeyAction P = KeyAction::Pass;
constexpr KeyAction H = KeyAction::Hold;
constexpr KeyAction C = KeyAction::Close;
constexpr KeyAction A = KeyAction::NeedsAnswer;

// One row per phase, in Phase's order; one column per key, in Key's order:
//   Enter, keypad Enter, Space, Escape, P, Pause, H, Ctrl+D.
// Escape closes in every phase. Enter and Space are held where the input is closed
// with the game at stake (paused, the answer committed), so that a key typed by habit
// neither ends the program nor toggles the list; P and Pause still resume a pause.
// The results dialog is modal: its keys are its own, and none reach the window.
constexpr std::array<std::array<KeyAction, kKeys.size()>, kPhaseCount> kTable = {{
    /* BetweenGames    */ {P, P, P, C, H, H, H, P},
    /* Drawing         */ {P, P, P, C, H, H, H, P},
    /* CountingDown    */ {P, P, P, C, P, P, P, P},
    /* Paused          */ {H, H, H, C, P, P, H, P},
    /* AnswerCommitted */ {H, H, H, C, H, H, H, P},
    /* ResultsShowing  */ {H, H, H, C, H, H, H, H},
    /* Closing         */ {P, P, P, C, H, H, H, H},
}};

// The moments of Drawing and CountingDown, in KeyMoment's order from InputOpening, in
// the same columns; an empty cell keeps the phase's action. In the input's first moment Enter
// is held wherever the focus is (it would move on to "=", press Done, or close the
// window); with both edits empty Enter in the reported value says what it needs
// instead of pressing Done.
constexpr std::optional<KeyAction> S = std::nullopt;
constexpr std::array<std::array<std::optional<KeyAction>, kKeys.size()>, kKeyMoments.size()> kMoments = {{
    /* InputOpening    */ {H, H, S, S, S, S, S, S},
    /* EmptyAnswer     */ {A, A, S, S, S, S, S, S},
}};

}  // namespace

KeyAction KeyActionIn(Phase phase, Key key, KeyMoment moment) {
  const KeyAction own = kTable[static_cast<std::size_t>(phase)][static_cast<std::size_t>(key)];
  if ((phase == Phase::Drawing || phase == Phase::CountingDown) && moment != KeyMoment::None) {
    return kMoments[static_cast<std::size_t>(moment) - 1][static_cast<std::size_t>(key)].value_or(own);
  }
  return own;
}

std::optional<Message> KeyNotice(KeyAction action) {
  if (action == KeyAction::NeedsAnswer) return Message{MessageKind::EnterNeedsAnswer, 0};
  return std::nullopt;
}

std::string_view KeyName(Key key) {
  constexpr std::string_view kNames[] = {"Enter", "KeypadEnter", "Space", "Escape", "P", "Pause", "H", "CtrlD"};
  return kNames[static_cast<std::size_t>(key)];
}

std::string_view PhaseName(Phase phase) {
  constexpr std::string_view kNames[] = {"BetweenGames",    "Drawing",        "CountingDown", "Paused",
                                         "AnswerCommitted", "ResultsShowing", "Closing"};
  return kNames[static_cast<std::size_t>(phase)];
}

std::string_view KeyMomentName(KeyMoment moment) {
  constexpr std::string_view kNames[] = {"None", "InputOpening", "EmptyAnswer"};
  return kNames[static_cast<std::size_t>(moment)];
}

}  // namespace Game
