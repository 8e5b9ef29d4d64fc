// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>

#include "game/AnswerKeys.h"
#include "game/Clock.h"
#include "game/Countdown.h"
#include "game/GameControls.h"
#include "game/GameResult.h"
#include "game/InputPanel.h"
#include "game/NumberDrawer.h"
#include "game/Solver.h"
#include "game/StrengthLevel.h"
#include "game/Verdict.h"
#include "game/WaitingBar.h"

namespace Game {

// The block that the window thread and the game, CPU and close threads share: the
// controls a game drives and the flags of the game under way. The flags are atomic;
// the result and the verdict are written by the game thread and read by the window
// thread only while the game thread waits for the end-of-game handler. What the game
// is, and where it stands, is the session's (Session.h), not this block's.
struct GameState {
  GameState(const GameControls& controls, Solver& solver, Clock& clock, Session& session);
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  std::atomic<bool> playerDraws{false};  // the next draw is stopped by the player
  std::atomic<bool> playerDone{false};   // the player pressed Done in this game
  std::atomic<bool> cpuFinished{false};  // this game's search has returned
  WaitingBar bar;  // the countdown's, telling the wait after Done
  NumberDrawer drawer;
  Countdown countdown;
  InputPanel input;
  AnswerKeys answerKeys;  // when Enter may take the answer
  Solver& cpuPlayer;
  GameResult result;  // of the current game
  Verdict verdict;    // of the current game, once it has ended
  std::atomic<int32_t> leftAtDone{-1};  // the countdown's seconds left at Done; -1 before
  DialogHostPort& dialog;
  MatchViewPort* matchView;
  PracticePort* practiceView;
  LabelPort* cpuStatus;  // while the computer does not play; its player writes it otherwise
  ListPort* solutions;   // the computer's, emptied for a practice draw
  PlotPort* plot;        // the computer's, emptied for a practice draw
  // A close request after this game's search has started (a practice draw's draw is
  // over), leaving a practice draw, or shutdown: the game ends within a step even if
  // the countdown is only about to begin.
  std::atomic<bool> stopGame{false};
  std::atomic<bool> shuttingDown{false};
};

}  // namespace Game
