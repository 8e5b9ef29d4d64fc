// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race between the player's Done and the computer's search: the search's thread,
// its start against close requests and the shutdown, and the handshake that ends the
// countdown when both players are done, whichever of the two is last.
//
// Start() and Finish() are the game thread's; Done() and the close request's calls the
// window thread's; the search runs on a CPU thread of its own, which Finish() joins.

#include <cstdint>
#include <mutex>
#include <thread>

#include "game/DrawnNumbers.h"
#include "game/GameState.h"
#include "game/StrengthLevel.h"

namespace Game {

class SearchRace {
 public:
  explicit SearchRace(GameState& state) : state_(state) {}

  // Window thread, as a game starts: nothing has started yet; a practice draw counts
  // as started (a close request has nothing to play out and ends it at once).
  void NewGame(bool practice);
  // Game thread: clears the stop request and starts the CPU thread, unless shutting
  // down. The search ends once its answer is as close as bestPossibleDistance. Returns
  // whether the thread was started.
  bool Start(std::thread& cpu, const DrawnNumbers& numbers, StrengthLevel level, int64_t bestPossibleDistance);
  // Game thread: stops the search if it has not returned, and joins its thread.
  void Finish(std::thread& cpu);
  // Window thread: the player's Done. Returns whether the game ends at once (the
  // search has returned); otherwise the search's end ends it.
  bool Done();

  // Whether this game's search has started: read under the lock, so that a close
  // request is either before the start or reaches the search.
  bool Started() const;
  // Ends the game if its search has started (a close request's thread).
  void StopStarted();
  // The driver is shutting down: no search starts from now, and one running stops.
  void ShutDown();

 private:
  void CpuThread(DrawnNumbers numbers, StrengthLevel level, int64_t bestPossibleDistance);

  GameState& state_;
  mutable std::mutex lock_;
  bool started_ = false;  // under lock_
};

}  // namespace Game
