// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaPausableClock.h"

uint32_t GaPausableClock::NowMs() const {
  std::lock_guard<std::mutex> lock(lock_);
  const uint32_t now = paused_ ? pausedAtMs_ : underlying_.NowMs();
  return now - pausedMs_;
}

void GaPausableClock::Pause() {
  std::lock_guard<std::mutex> lock(lock_);
  if (paused_) return;
  paused_ = true;
  pausedAtMs_ = underlying_.NowMs();
}

void GaPausableClock::Resume() {
  std::lock_guard<std::mutex> lock(lock_);
  if (!paused_) return;
  paused_ = false;
  pausedMs_ += underlying_.NowMs() - pausedAtMs_;
}

bool GaPausableClock::Paused() const {
  std::lock_guard<std::mutex> lock(lock_);
  return paused_;
}
