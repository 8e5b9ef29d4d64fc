// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best possible answer to a puzzle, by exhaustive search under the game's
// arithmetic: each number at most once, + - * and / where the division is exact and
// by a non-zero value.
//
// The search keeps, for each of the 63 non-empty subsets of the numbers, the set of
// values its numbers reach, built from the sets of smaller subsets. It keeps only
// non-negative values: the absolute value of any expression is reachable by an
// expression with no negative intermediate value (|x| - |y| where x + y mixes signs,
// |x| * |y| for x * y, and so on), and a non-negative target is never closer to a
// negative value than to its absolute value. So every printed expression is one the
// player's evaluator accepts as it is: no intermediate value below zero, none above
// 32 bits.
//
// Subsets are visited by increasing size, so the first expression found at the best
// distance uses as few numbers as any; an exact hit ends the search at once.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Exhaustive {

struct BestAnswer {
  // Fully parenthesised, e.g. "( ( 3+4 )*25 )"; a lone number has no parentheses.
  std::string expression;
  int32_t value = 0;
  int64_t distance = 0;  // |target - value|
  int numbersUsed = 0;
};

class ExhaustiveSearch {
 public:
  // Values below this are checked for repeats by a bit per value (128 KB; nearly all
  // the values of a drawn puzzle are below it), larger ones by hashing.
  static constexpr int32_t kDirectValues = int32_t{1} << 20;

  ExhaustiveSearch();

  // numbers: six values, each from 0 to 2^31 - 1; target from 0 up.
  BestAnswer Solve(const std::array<int32_t, 6>& numbers, int32_t target);

 private:
  // How a value of a subset was made: a drawn number, or first <op> second, where
  // first is entry firstIndex of subset firstSet and second is entry secondIndex of
  // the rest of the subset.
  struct Entry {
    int32_t value;
    char op;  // 0 for a drawn number, otherwise '+', '-', '*' or '/'
    uint8_t firstSet;
    uint32_t firstIndex;
    uint32_t secondIndex;
  };

  struct Candidate {
    int64_t distance;
    int32_t value;
    int subset;
    int numbersUsed;
    Entry entry;
  };

  // kKeep: the subset's values are kept for larger subsets, not only compared.
  template <bool kKeep>
  void Combine(int subset, int size, int32_t target);
  void Consider(int subset, int size, const Entry& entry, int64_t distance);
  // Adds a value of kDirectValues or more to the subset being built, whose values so
  // far are kept; false when it is there already.
  bool InsertLarge(int32_t value, std::span<const Entry> kept);
  void ForgetValues(int subset);
  void KeepInverses(int subset);
  void Print(std::string& text, int subset, const Entry& entry) const;

  std::array<int32_t, 6> numbers_{};
  std::array<std::vector<Entry>, 64> values_;
  // 1.0 / value of each entry, for division, in the subsets of up to four numbers.
  std::array<std::vector<double>, 64> inverses_;
  // The values of the subset being built, written ahead of the count in use; never
  // shrinks, so that nothing is filled in again.
  std::vector<Entry> building_;
  // The values below kDirectValues of the subset being built, one bit each; the bits
  // are cleared from the subset's entries once it is built.
  std::vector<uint64_t> seen_;
  bool seenDirty_ = false;  // a build ended without clearing its bits (an exception)
  // Open-addressing set of the larger values of the subset being built; a slot is in
  // use when its stamp equals the current one, so clearing is one increment.
  std::vector<int32_t> slotValue_;
  std::vector<uint32_t> slotStamp_;
  uint32_t stamp_ = 0;
  std::size_t slotMask_ = 0;
  std::size_t slotBits_ = 0;
  std::size_t used_ = 0;
  Candidate best_{};
};

// One search with its own scratch space.
BestAnswer FindBestAnswer(const std::array<int32_t, 6>& numbers, int32_t target);

}  // namespace Exhaustive
