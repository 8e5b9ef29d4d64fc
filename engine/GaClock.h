// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Monotonic wall-clock milliseconds. Time-based stop criteria read it; tests give
// them a clock whose time they set.
class GaClock {
 public:
  virtual ~GaClock() = default;
  virtual uint32_t NowMs() const = 0;
};
