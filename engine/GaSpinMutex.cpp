// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaSpinMutex.h"

#include "engine/GaSpinWait.h"
#include "engine/GaSyncPoint.h"

namespace {

// A few microseconds of polling, about as long as a step holds the lock.
constexpr int32_t kSpins = 2000;

}  // namespace

void GaSpinMutex::LockSlowly() noexcept {
  for (int32_t spin = 0; spin < kSpins; ++spin) {
    GaSpinPause();
    if (state_.load(std::memory_order_relaxed) != kFree) continue;
    int32_t expected = kFree;
    if (state_.compare_exchange_weak(expected, kHeld, std::memory_order_acquire, std::memory_order_relaxed)) return;
  }
  // Then sleep: whoever takes the lock from here marks it as having sleepers, so that
  // its unlock wakes one.
  while (state_.exchange(kHeldWithSleepers, std::memory_order_acquire) != kFree) {
    // Marked as a sleeper, about to sleep: a test waits here before the owner unlocks.
    GA_SYNC_POINT("GaSpinMutex::LockSlowly:Sleeping");
    state_.wait(kHeldWithSleepers, std::memory_order_relaxed);
  }
}
