// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SteadyClock.h"

#include <chrono>

namespace Game {

namespace {
int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

// The origin lies 1 ms before construction, so that the first readings are 1, not 0:
// a search's stop criterion takes 0 for no start at all.
SteadyClock::SteadyClock() : originNs_(SteadyNs() - 1000000) {}

uint32_t SteadyClock::NowMs() const { return uint32_t((SteadyNs() - originNs_) / 1000000); }

void SteadyClock::SleepMs(uint32_t ms) {
  std::unique_lock<std::mutex> lock(lock_);
  wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return interrupted_; });
}

void SteadyClock::Interrupt() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    interrupted_ = true;
  }
  wake_.notify_all();
}

}  // namespace Game
