// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock that stands still while paused: the reading of another clock less the time
// spent paused. A time-based stop criterion that reads it counts only the time the
// search ran, so a pause does not use up its limit.

#include <atomic>
#include <cstdint>
#include <mutex>

#include "engine/GaClock.h"

class GaPausableClock : public GaClock {
 public:
  // The underlying clock must outlive this one.
  explicit GaPausableClock(const GaClock& underlying) : underlying_(underlying) {}

  // Any thread. The reading at the pause, until Resume(); afterwards the underlying
  // reading less every paused span (in milliseconds, modulo 2^32 like the readings).
  uint32_t NowMs() const override;
  // Any thread; a second Pause() or a Resume() while running does nothing.
  void Pause();
  void Resume();
  bool Paused() const;

 private:
  // What a reading needs, in one word that readers load without a lock (the search
  // reads the clock every generation): bit 32 set while paused, and the low 32 bits
  // the reading at the pause less the time paused before it, or else the time paused.
  static constexpr uint64_t kPausedBit = uint64_t{1} << 32;

  const GaClock& underlying_;
  std::atomic<uint64_t> reading_{0};
  std::mutex lock_;  // Pause and Resume; the fields below
  bool paused_ = false;
  uint32_t pausedAtMs_ = 0;  // the underlying reading when the pause began
  uint32_t pausedMs_ = 0;    // the time spent paused before the current pause
};
