// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brief polling before a thread sleeps: when what it waits for is likely to come within
// microseconds, watching for it costs less than a trip through the kernel to sleep and
// another to be woken. Nothing relies on the polling: the caller sleeps afterwards on
// its own condition as it would without it.

#include <chrono>
#include <cstdint>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// The processor's hint that this thread is polling.
inline void GaSpinPause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#endif
}

// Polls ready() until it returns true or about `budget` has passed; returns the last answer.
template <typename Ready>
bool GaSpinFor(Ready&& ready, std::chrono::microseconds budget) {
  using Steady = std::chrono::steady_clock;
  const Steady::time_point end = Steady::now() + budget;
  for (;;) {
    // The clock is read once in a while: a pause costs far less than a reading. The
    // yield lets a thread that shares this core (the one polled for, perhaps) go first.
    for (int32_t spin = 0; spin < 64; ++spin) {
      if (ready()) return true;
      GaSpinPause();
    }
    if (Steady::now() >= end) return ready();
    std::this_thread::yield();
  }
}
