// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaPausableClock.h"

// Packs all that a reader needs into one atomic word, which Pause and Resume rewrite under the
// lock, so that NowMs and Paused need no lock.
uint32_t GaPausableClock::NowMs() const {
  const uint64_t reading = reading_.load(std::memory_order_acquire);
  if (reading & kPausedBit) return uint32_t(reading);
  return underlying_.NowMs() - uint32_t(reading);
}

void GaPausableClock::Pause() {
  std::lock_guard<std::mutex> lock(lock_);
  if (paused_) return;
  paused_ = true;
  pausedAtMs_ = underlying_.NowMs();
  reading_.store(kPausedBit | uint32_t(pausedAtMs_ - pausedMs_), std::memory_order_release);
}

void GaPausableClock::Resume() {
  std::lock_guard<std::mutex> lock(lock_);
  if (!paused_) return;
  paused_ = false;
  // Unsigned subtraction keeps the span right when the underlying clock wraps: paused at
  // 4294967290 and resumed at 10, it adds 16.
  pausedMs_ += underlying_.NowMs() - pausedAtMs_;
  reading_.store(pausedMs_, std::memory_order_release);
}

bool GaPausableClock::Paused() const { return (reading_.load(std::memory_order_acquire) & kPausedBit) != 0; }
