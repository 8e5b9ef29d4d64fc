// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace Game {

// Where the drawing rule takes its random integers from: the engine's global
// generator in an ordinary game, a generator of its own for the day's puzzle.
class IntegerSource {
 public:
  virtual ~IntegerSource() = default;
  // An integer in [min, max], both included; min <= max.
  virtual int32_t Between(int32_t min, int32_t max) = 0;
};

// The engine's global generator (GaGlobalRandomIntegerGenerator).
class EngineIntegers final : public IntegerSource {
 public:
  int32_t Between(int32_t min, int32_t max) override;
};

}  // namespace Game
