// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DailyPuzzle.h"

#include "game/PuzzleDraw.h"

namespace Game {

// Turns a date into its draw: the date's number seeds one stream, and DrawPuzzle takes its
// integers from that, so the order of its requests decides the values.
uint64_t SplitMix64::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int32_t DailyIntegers::Between(int32_t min, int32_t max) {
  // Widened to 64 bits before subtracting, so that no pair of bounds overflows; 1 to 9 gives 9.
  const uint64_t span = static_cast<uint64_t>(int64_t{max} - int64_t{min}) + 1;
  return static_cast<int32_t>(int64_t{min} + static_cast<int64_t>(stream_.Next() % span));
}

uint64_t DailySeed(const Date& date) {
  return static_cast<uint64_t>(static_cast<int>(date.year())) * 10000 + unsigned(date.month()) * 100 +
         unsigned(date.day());
}

DrawnNumbers DailyDraw(const Date& date) {
  DailyIntegers integers(DailySeed(date));
  return DrawPuzzle(integers);
}

}  // namespace Game
