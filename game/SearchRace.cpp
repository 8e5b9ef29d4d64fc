// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SearchRace.h"

#include "engine/GaSyncPoint.h"

namespace Game {

void SearchRace::NewGame(bool practice) {
  std::lock_guard<std::mutex> lock(lock_);
  started_ = practice;
}

bool SearchRace::Start(std::thread& cpu, const DrawnNumbers& numbers, StrengthLevel level, int64_t bestPossibleDistance) {
  std::lock_guard<std::mutex> lock(lock_);
  if (state_.shuttingDown.load()) return false;
  // A stop request left from an earlier search is dropped here. One from now on
  // reaches this search, even before it has begun.
  state_.cpuPlayer.ClearStopRequest();
  started_ = true;
  cpu = std::thread([this, numbers, level, bestPossibleDistance] { CpuThread(numbers, level, bestPossibleDistance); });
  return true;
}

void SearchRace::Finish(std::thread& cpu) {
  // The countdown may end before the search has returned; its result is read only
  // once it has, so that it belongs to this game.
  if (!state_.cpuFinished.load()) state_.cpuPlayer.StopSolving();
  cpu.join();
}

void SearchRace::CpuThread(DrawnNumbers numbers, StrengthLevel level, int64_t bestPossibleDistance) {
  GameState& s = state_;
  // A search that fails (the engine rethrows a worker's exception, or cannot start
  // its threads) must not take the game down with it: the game goes on with the
  // computer's last result, and the handshake below still ends the countdown.
  try {
    s.cpuPlayer.Solve(numbers, level, bestPossibleDistance);
  } catch (...) {
  }
  // Set our flag, then read the other: with Done() doing the reverse, the second
  // of the two always sees the first.
  s.cpuFinished.store(true);
  GA_SYNC_POINT("GameDriver::CpuThread:Published");
  if (s.playerDone.load()) {
    s.input.SetEnabled(false);
    s.bar.EndWait();
    s.countdown.Stop();
  }
}

bool SearchRace::Done() {
  GameState& s = state_;
  s.playerDone.store(true);
  s.input.SetEnabled(false);
  GA_SYNC_POINT("GameDriver::OnDone:Published");
  if (s.cpuFinished.load()) {
    s.countdown.Stop();
    return true;
  }
  return false;
}

bool SearchRace::Started() const {
  std::lock_guard<std::mutex> lock(lock_);
  return started_;
}

void SearchRace::StopStarted() {
  std::lock_guard<std::mutex> lock(lock_);
  state_.cpuPlayer.StopSolving();
  state_.stopGame.store(true);
  state_.countdown.Stop();
}

void SearchRace::ShutDown() {
  std::lock_guard<std::mutex> lock(lock_);
  state_.shuttingDown.store(true);
  state_.cpuPlayer.StopSolving();
}

}  // namespace Game
