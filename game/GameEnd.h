// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a game, on the window thread while the game thread waits for the
// end-of-game handler: a game of the match is recorded (statistics, score, daily
// record; an archive day in the archive's record, the player's own numbers nowhere)
// and its results shown; a practice draw played to Done shows its verdict and
// records nothing; a game that a close request ended closes the window, recording
// nothing.
//
// Window thread only.

#include "game/GameState.h"
#include "game/PauseRules.h"
#include "game/PracticeSession.h"
#include "game/Scoreboard.h"
#include "game/Session.h"

namespace Game {

class GameEnd {
 public:
  GameEnd(GameState& state, Session& session, Scoreboard& match, PracticeSession& practice, PauseRules& pause)
      : state_(state), session_(session), match_(match), practice_(practice), pause_(pause) {}

  // Concludes the game that has ended. Returns whether the next game is to start;
  // otherwise the window has been told to close.
  bool Conclude();

 private:
  bool ConcludePractice();

  GameState& state_;
  Session& session_;
  Scoreboard& match_;
  PracticeSession& practice_;
  PauseRules& pause_;
};

}  // namespace Game
