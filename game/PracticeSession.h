// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A practice draw's own part: the best answer, shown step by step on the player's
// asking (the steps shown so far are the session's, in its state), the verdict, and
// whether the draw was left unjudged.
//
// The game thread prepares the answer once the numbers are drawn; the window thread
// shows its steps and reads the verdict while the game thread waits for the
// end-of-game handler.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "game/PracticeVerdict.h"
#include "game/Session.h"
#include "game/SolutionSteps.h"

namespace Game {

class PracticeSession {
 public:
  explicit PracticeSession(Session& session) : session_(session) {}

  // Window thread, as a game starts: no answer, no steps shown, not left.
  void Reset();
  // Game thread: the draw is complete and this is its best answer.
  void Prepare(const std::string& best, int32_t bestValue, int32_t target);
  // Window thread: shows count more steps, while hints are offered.
  void ShowSteps(std::size_t count);

  // Window thread: the draw under way is left (ends unjudged); returns false when it
  // was left already.
  bool Leave();
  bool Left() const { return left_; }

  // Game thread, before the end-of-game handler runs.
  void SetVerdict(const PracticeVerdict& verdict) { verdict_ = verdict; }
  const PracticeVerdict& Verdict() const { return verdict_; }

 private:
  Session& session_;
  mutable std::mutex lock_;
  std::vector<SolutionStep> steps_;  // under lock_: all of the best answer's
  PracticeVerdict verdict_;
  bool left_ = false;  // window thread only
};

}  // namespace Game
