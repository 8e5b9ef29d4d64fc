// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "engine/GaClock.h"

namespace Game {

// Time for the game: a monotonic millisecond reading and a sleep that a shutdown
// can cut short. Nothing in the core sleeps or reads time any other way.
class Clock : public GaClock {
 public:
  // Sleeps for ms milliseconds, or less once Interrupt() has been called.
  virtual void SleepMs(uint32_t ms) = 0;
  // Ends every current sleep at once and makes every later one return immediately.
  virtual void Interrupt() = 0;
};

}  // namespace Game
