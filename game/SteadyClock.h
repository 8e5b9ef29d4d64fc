// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <condition_variable>
#include <mutex>

#include "game/Clock.h"

namespace Game {

// Real time: std::chrono::steady_clock, reading 1 ms at construction (never 0 until it
// comes round after 2^32 ms), and sleeps that Interrupt() wakes.
class SteadyClock : public Clock {
 public:
  SteadyClock();
  uint32_t NowMs() const override;
  void SleepMs(uint32_t ms) override;
  void Interrupt() override;

 private:
  int64_t originNs_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool interrupted_ = false;
};

}  // namespace Game
