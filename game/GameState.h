// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>
#include <optional>

#include "game/Clock.h"
#include "game/Countdown.h"
#include "game/DailyPuzzle.h"
#include "game/GameControls.h"
#include "game/GameResult.h"
#include "game/InputPanel.h"
#include "game/NumberDrawer.h"
#include "game/Solver.h"
#include "game/StrengthLevel.h"
#include "game/Verdict.h"
#include "game/WaitingBar.h"

namespace Game {

// The block that the window thread and the game, CPU and close threads share.
// The flags are atomic; the result and the verdict are written by the game thread and
// read by the window thread only while the game thread waits for the end-of-game
// handler. The level and the daily date are set on the window thread before the game
// thread starts.
struct GameState {
  GameState(const GameControls& controls, Solver& solver, Clock& clock);
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  std::atomic<bool> playerDraws{false};  // the next draw is stopped by the player
  std::atomic<bool> playerDone{false};   // the player pressed Done in this game
  std::atomic<bool> cpuFinished{false};  // this game's search has returned
  WaitingBar bar;  // the countdown's, telling the wait after Done
  NumberDrawer drawer;
  Countdown countdown;
  InputPanel input;
  Solver& cpuPlayer;
  GameResult result;  // of the current game
  Verdict verdict;    // of the current game, once it has ended
  StrengthLevel level = StrengthLevel::Standard;  // of the current game
  std::optional<Date> daily;  // the current game is the day's puzzle of this date
  std::atomic<int32_t> leftAtDone{-1};  // the countdown's seconds left at Done; -1 before
  DialogHostPort& dialog;
  MatchViewPort* matchView;
  PausePort* pauseView;
  PracticePort* practiceView;
  LabelPort* cpuStatus;  // while the computer does not play; its player writes it otherwise
  std::atomic<bool> closing{false};  // a close request is pending; stays set
};

}  // namespace Game
