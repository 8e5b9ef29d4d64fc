#pragma once
#include <atomic>
#include <cstdint>

#include "game/Clock.h"
#include "game/Ports.h"

namespace Game {

// The player's time, counted down one second per step on the progress bar.
// Run() is the game thread's; Stop() may come from any thread.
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
  void Stop() { running_.store(false); }
  // Counts down until remaining reaches 0 or running is cleared. The step under
  // way when running is cleared is still counted and shown.
  void Run();

  int32_t Remaining() const { return remaining_.load(); }
  bool Running() const { return running_.load(); }

 private:
  ProgressBarPort& bar_;
  Clock& clock_;
  const int32_t limit_;
  std::atomic<int32_t> remaining_{0};
  std::atomic<bool> running_{false};
};

}  // namespace Game
