// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's puzzle: the same six numbers and target on every machine and in every
// version for a given local date. The rule is fixed for good; changing it would give
// everyone different puzzles for days already played. It does not use the engine's
// generator, whose algorithm may change.
//
// The rule, for the date yyyy-mm-dd:
//  1. The seed is the decimal number yyyymmdd (2026-12-25 gives 20261225).
//  2. SplitMix64 from that seed gives a stream of 64-bit values: for each value the
//     state s (unsigned, modulo 2^64) becomes s + 0x9E3779B97F4A7C15, and the value
//     is z ^ (z >> 31), where z = (y ^ (y >> 27)) * 0x94D049BB133111EB and
//     y = (s ^ (s >> 30)) * 0xBF58476D1CE4E5B9.
//  3. An integer from min to max (both included) is min + (v mod (max - min + 1)),
//     v the next value of the stream.
//  4. The seven values follow in button order by the game's drawing rule, one
//     integer each: four numbers from 1 to 9, then 10 + 5 x [0, 2], then
//     25 x ([0, 3] + 1), then the target from 101 to 999.
// Dates are those of Date.h: 0001-01-01 to 9999-12-31.

#include <cstdint>

#include "game/Date.h"
#include "game/DrawnNumbers.h"
#include "game/IntegerSource.h"

namespace Game {

// The SplitMix64 generator, as step 2 above has it.
class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : state_(seed) {}
  uint64_t Next();

 private:
  uint64_t state_;
};

// Step 3 over a SplitMix64 stream.
class DailyIntegers final : public IntegerSource {
 public:
  explicit DailyIntegers(uint64_t seed) : stream_(seed) {}
  int32_t Between(int32_t min, int32_t max) override;

 private:
  SplitMix64 stream_;
};

// yyyymmdd of a valid date.
uint64_t DailySeed(const Date& date);
// The day's seven values in button order.
DrawnNumbers DailyDraw(const Date& date);

}  // namespace Game
