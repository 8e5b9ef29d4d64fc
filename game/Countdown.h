// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "game/Clock.h"
#include "game/Ports.h"

namespace Game {

// The player's time, counted down one second per step on the progress bar.
// Run() is the game thread's; Stop(), Pause() and Resume() may come from any thread.
//
// A pause keeps the time left exactly: the step under way is not counted while
// paused, and after the resume it goes on with what was left of it (its end moves
// by the paused span), so a pause 300 ms into a second leaves 700 ms of it.
class Countdown {
 public:
  static constexpr int32_t kDefaultLimit = 60;
  static constexpr uint32_t kStepMs = 1000;

  Countdown(ProgressBarPort& bar, Clock& clock, int32_t limit = kDefaultLimit);
  Countdown(const Countdown&) = delete;
  Countdown& operator=(const Countdown&) = delete;

  // remaining <- limit; the bar's range 0..limit and its position at remaining,
  // so the full bar stands for the full time.
  void Reset();
  // running <- true.
  void Begin() { running_.store(true); }
  // running <- false: ends the countdown within one step.
  void Stop();
  // Counts down until remaining reaches 0 or running is cleared. The step under
  // way when running is cleared is still counted and shown when it ends, unless the
  // countdown is paused: then Run() ends, as soon as it is not sleeping, with the
  // time left as it stands (an interrupted clock ends the sleep at once).
  void Run();
  // A turn without a clock: no time left, and the bar says there is no limit.
  void ShowNoLimit();
  // Waits, without counting, until running is cleared (Stop()); at once when it is.
  void WaitForStop();
  // Stops the count at the time left now; a second Pause() does nothing.
  void Pause();
  // Goes on from where the pause stopped; does nothing when not paused.
  void Resume();

  int32_t Remaining() const { return remaining_.load(); }
  int32_t Limit() const { return limit_; }
  bool Running() const { return running_.load(); }
  bool Paused() const;

 private:
  ProgressBarPort& bar_;
  Clock& clock_;
  const int32_t limit_;
  std::atomic<int32_t> remaining_{0};
  std::atomic<bool> running_{false};

  // The pause, and the end of the step under way, which a resume moves on.
  mutable std::mutex lock_;
  std::condition_variable resumed_;  // a resume or a stop
  bool paused_ = false;
  uint32_t pausedAtMs_ = 0;
  uint32_t stepEndMs_ = 0;
};

}  // namespace Game
