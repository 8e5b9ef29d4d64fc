// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/KeyTable.h"

#include <cstddef>

namespace Game {
namespace {

constexpr KeyAction P = KeyAction::Pass;
constexpr KeyAction H = KeyAction::Hold;
constexpr KeyAction C = KeyAction::Close;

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

}  // namespace

KeyAction KeyActionIn(Phase phase, Key key) {
  return kTable[static_cast<std::size_t>(phase)][static_cast<std::size_t>(key)];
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

}  // namespace Game
