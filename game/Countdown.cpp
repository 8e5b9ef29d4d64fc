// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Countdown.h"

namespace Game {

Countdown::Countdown(ProgressBarPort& bar, Clock& clock, int32_t limit) : bar_(bar), clock_(clock), limit_(limit) {}

void Countdown::Reset() {
  remaining_.store(limit_);
  bar_.SetRange(0, limit_);
  bar_.SetPosition(limit_);
}

void Countdown::ShowNoLimit() {
  remaining_.store(0);
  bar_.ShowNoLimit();
}

void Countdown::WaitForStop() {
  std::unique_lock<std::mutex> lock(lock_);
  resumed_.wait(lock, [this] { return !running_.load(); });
}

void Countdown::Stop() {
  running_.store(false);
  // Under the lock, so that a Run() about to wait for the resume sees it or is woken.
  std::lock_guard<std::mutex> lock(lock_);
  resumed_.notify_all();
}

void Countdown::Pause() {
  std::lock_guard<std::mutex> lock(lock_);
  if (paused_) return;
  paused_ = true;
  pausedAtMs_ = clock_.NowMs();
}

void Countdown::Resume() {
  std::lock_guard<std::mutex> lock(lock_);
  if (!paused_) return;
  paused_ = false;
  stepEndMs_ += clock_.NowMs() - pausedAtMs_;
  resumed_.notify_all();
}

bool Countdown::Paused() const {
  std::lock_guard<std::mutex> lock(lock_);
  return paused_;
}

void Countdown::Run() {
  if (remaining_.load() <= 0) return;
  do {
    if (!running_.load()) return;
    {
      std::lock_guard<std::mutex> lock(lock_);
      stepEndMs_ = (paused_ ? pausedAtMs_ : clock_.NowMs()) + kStepMs;
    }
    uint32_t waitMs = kStepMs;
    bool lastSleep = false;
    for (;;) {
      clock_.SleepMs(waitMs);
      std::unique_lock<std::mutex> lock(lock_);
      resumed_.wait(lock, [this] { return !paused_ || !running_.load(); });
      if (paused_) return;  // stopped while paused
      // The step's end, moved on by the pauses during it (differences modulo 2^32).
      const int32_t left = static_cast<int32_t>(stepEndMs_ - clock_.NowMs());
      // Stopped: the step still ends when it would, but after one more sleep at most,
      // which an interrupted clock cuts short.
      if (left <= 0 || lastSleep) break;
      lastSleep = !running_.load();
      waitMs = static_cast<uint32_t>(left);
    }
    int32_t remaining = remaining_.load() - 1;
    remaining_.store(remaining);
    bar_.SetPosition(remaining);
  } while (remaining_.load() > 0);
}

}  // namespace Game
