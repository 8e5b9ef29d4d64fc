// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pause: when it may be taken and what it stops. A pause is offered while the
// countdown of a game against the computer runs (not during the draw, after Done or
// the time, once a close request came, nor in a practice draw); it stops the
// countdown, the time shown and the search, and closes the input. Whether the game is
// paused is the session's phase; that the countdown and the search stand still
// follows from it.
//
// Window thread only.

#include "game/Countdown.h"
#include "game/InputPanel.h"
#include "game/Session.h"
#include "game/Solver.h"

namespace Game {

class PauseRules {
 public:
  PauseRules(Session& session, Countdown& countdown, Solver& search, InputPanel& input)
      : session_(session), countdown_(countdown), search_(search), input_(input) {}

  // Ignored unless a pause is offered and the game is not paused.
  void Pause();
  // Goes on from where Pause() stopped and reopens the input. Ignored when not paused.
  void Resume();
  // The game has ended: a pause that the end overtook (the last second, a close
  // request) lets the countdown and the search go, so the next game starts unpaused.
  void EndPause();

 private:
  Session& session_;
  Countdown& countdown_;
  Solver& search_;
  InputPanel& input_;
};

}  // namespace Game
