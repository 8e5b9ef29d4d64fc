// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A mutex for short critical sections taken very often by a few threads: it spins a
// little before it sleeps, so that a thread which finds it held by another core for a
// microsecond takes it over without a trip through the kernel. Sleeping and waking go
// through C++20 atomic wait and notify. Meets the Lockable requirements (lock_guard,
// unique_lock).

#include <atomic>
#include <cstdint>

class GaSpinMutex {
 public:
  GaSpinMutex() = default;
  GaSpinMutex(const GaSpinMutex&) = delete;
  GaSpinMutex& operator=(const GaSpinMutex&) = delete;

  void lock() noexcept {
    int32_t expected = kFree;
    if (state_.compare_exchange_strong(expected, kHeld, std::memory_order_acquire, std::memory_order_relaxed)) return;
    LockSlowly();
  }
  bool try_lock() noexcept {
    int32_t expected = kFree;
    return state_.compare_exchange_strong(expected, kHeld, std::memory_order_acquire, std::memory_order_relaxed);
  }
  void unlock() noexcept {
    if (state_.exchange(kFree, std::memory_order_release) == kHeldWithSleepers) state_.notify_one();
  }

 private:
  static constexpr int32_t kFree = 0;
  static constexpr int32_t kHeld = 1;
  static constexpr int32_t kHeldWithSleepers = 2;

  void LockSlowly() noexcept;

  std::atomic<int32_t> state_{kFree};
};
