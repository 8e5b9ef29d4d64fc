// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/ExhaustiveSearch.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>

#include "parsing/Distance.h"

namespace Exhaustive {

namespace {

using Parsing::Distance;

constexpr int kFullSet = 63;
constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
constexpr std::size_t kInitialSlotBits = 10;

constexpr uint32_t kBlock = 16;

// larger / smaller when the division is exact, otherwise larger itself (an operand,
// which the caller passes over); both from 1 to 2^31 - 1, inverse is 1.0 / smaller.
// larger * inverse is within 2^-21 of the true quotient (31 bits against the 53 of a
// double), so rounding it gives the quotient when the division is exact, and the
// product confirms it either way. A division per pair would cost several times as much.
int64_t ExactQuotient(int64_t larger, int64_t smaller, double inverse) {
  const auto quotient = static_cast<int64_t>(static_cast<double>(larger) * inverse + 0.5);
  return quotient * smaller == larger ? quotient : larger;
}

// Whether a combined with some value of [begin, end) by + - * or / may give a result
// within distance of the target. Without branches, so that it runs as a straight line.
bool MayReach(int64_t a, const auto* begin, const auto* end, int64_t target, int64_t distance) {
  const int64_t low = std::max(target - distance, int64_t{0});
  const int64_t high = std::min(target + distance, kLargest);
  const auto width = static_cast<uint64_t>(high - low);
  const auto within = [&](int64_t result) { return unsigned{static_cast<uint64_t>(result - low) <= width}; };
  unsigned any = 0;
  for (const auto* entry = begin; entry != end; ++entry) {
    const int64_t b = entry->value;
    const int64_t larger = std::max(a, b);
    const int64_t smaller = std::min(a, b);
    // The quotient is within when smaller * low <= larger <= smaller * high.
    any |= within(a + b) | within(larger - smaller) | within(a * b) |
           static_cast<unsigned>((larger >= smaller * low) & (larger <= smaller * high));
  }
  return any != 0;
}

}  // namespace

ExhaustiveSearch::ExhaustiveSearch()
    : seen_(std::size_t{kDirectValues} / 64, 0),
      slotValue_(std::size_t{1} << kInitialSlotBits),
      slotStamp_(std::size_t{1} << kInitialSlotBits, 0),
      slotMask_((std::size_t{1} << kInitialSlotBits) - 1),
      slotBits_(kInitialSlotBits) {}

BestAnswer ExhaustiveSearch::Solve(const std::array<int32_t, 6>& numbers, int32_t target) {
  numbers_ = numbers;
  if (seenDirty_) {
    std::fill(seen_.begin(), seen_.end(), 0);
    seenDirty_ = false;
  }
  for (auto& entries : values_) entries.clear();
  for (auto& inverses : inverses_) inverses.clear();
  best_ = Candidate{std::numeric_limits<int64_t>::max(), 0, 0, 0, Entry{}};

  for (int i = 0; i < 6; ++i) {
    const int subset = 1 << i;
    values_[subset].push_back(Entry{numbers_[i], 0, 0, 0, 0});
    Consider(subset, 1, values_[subset].back(), Distance(numbers_[i], target));
    KeepInverses(subset);
  }
  // Subsets by increasing size: the first exact hit uses as few numbers as possible.
  for (int size = 2; size <= 6 && best_.distance != 0; ++size) {
    for (int subset = 3; subset <= kFullSet && best_.distance != 0; ++subset) {
      if (std::popcount(static_cast<unsigned>(subset)) != size) continue;
      if (++stamp_ == 0) {  // after 2^32 subsets: start the stamps afresh
        std::fill(slotStamp_.begin(), slotStamp_.end(), 0);
        stamp_ = 1;
      }
      used_ = 0;
      seenDirty_ = true;
      // The full set's values are never combined further, so they are only compared.
      if (subset != kFullSet) {
        Combine<true>(subset, size, target);
        if (size < 5) KeepInverses(subset);  // only these are divided in subsets kept
      } else {
        Combine<false>(subset, size, target);
      }
      ForgetValues(subset);
      seenDirty_ = false;
    }
  }

  BestAnswer answer;
  answer.value = best_.value;
  answer.distance = best_.distance;
  answer.numbersUsed = best_.numbersUsed;
  Print(answer.expression, best_.subset, best_.entry);
  return answer;
}

template <bool kKeep>
void ExhaustiveSearch::Combine(int subset, int size, int32_t target) {
  std::size_t count = 0;  // entries of building_ in use; the rest is room to write ahead
  int64_t bestDistance = best_.distance;
  // Each split into two non-empty parts once: the first part holds the lowest number.
  const int lowest = subset & -subset;
  const int rest = subset ^ lowest;
  for (int part = rest;; part = (part - 1) & rest) {
    const int firstSet = lowest | part;
    const int secondSet = subset ^ firstSet;
    if (secondSet != 0) {
      const std::vector<Entry>& firsts = values_[firstSet];
      const Entry* const seconds = values_[secondSet].data();
      const auto secondCount = static_cast<uint32_t>(values_[secondSet].size());
      const double* const secondInverses = kKeep ? inverses_[secondSet].data() : nullptr;
      for (uint32_t i = 0; i < firsts.size() && bestDistance != 0; ++i) {
        const int64_t a = firsts[i].value;
        if (a == 0) continue;  // x + 0, x - 0, x * 0 and 0 / x reach nothing new
        Entry* out = nullptr;
        double aInverse = 0.0;
        if constexpr (kKeep) {
          aInverse = inverses_[firstSet][i];
          if (building_.size() - count < 4 * std::size_t{secondCount}) {
            building_.resize(std::max(2 * building_.size(), count + 4 * std::size_t{secondCount} + 64));
          }
          out = building_.data();
        }
        // Both lambdas are forced inline: left out of line (as GCC does at -O2), they
        // reload every captured value per call and the search takes a fifth longer.
        const auto combine = [&](uint32_t j) __attribute__((always_inline)) {
          const int64_t b = seconds[j].value;
          if (b == 0) return;
          const bool aLarger = a >= b;
          const int64_t larger = aLarger ? a : b;
          const int64_t smaller = aLarger ? b : a;
          const auto offer = [&](int64_t result, char op, bool aFirst) __attribute__((always_inline)) {
            const Entry entry{static_cast<int32_t>(result), op, static_cast<uint8_t>(aFirst ? firstSet : secondSet),
                              aFirst ? i : j, aFirst ? j : i};
            // A result equal to an operand is reached by fewer numbers already.
            const bool fresh = result != a && result != b;
            const int64_t distance = Distance(result, target);
            bool added = false;
            if constexpr (kKeep) {
              if (result >= kDirectValues) [[unlikely]] {
                added = fresh && result <= kLargest && InsertLarge(entry.value, {out, count});
                if (added) out[count++] = entry;
              } else {
                // Without branches: whether a value is new is as good as random.
                uint64_t& word = seen_[static_cast<std::size_t>(result) >> 6];
                const uint64_t bit = uint64_t{fresh} << (result & 63);
                added = fresh & ((word & bit) == 0);
                word |= bit;
                out[count] = entry;
                count += added;
              }
            } else {
              added = fresh & (result <= kLargest);
            }
            if (added & (distance <= bestDistance)) {  // rarely
              Consider(subset, size, entry, distance);
              bestDistance = best_.distance;
            }
          };
          offer(a + b, '+', true);
          offer(larger - smaller, '-', aLarger);
          offer(a * b, '*', true);
          // The full set's subsets keep no reciprocals: its pairs get here only in the
          // few blocks that may come close.
          const double inverse = !kKeep ? 1.0 / static_cast<double>(smaller) : aLarger ? secondInverses[j] : aInverse;
          offer(ExactQuotient(larger, smaller, inverse), '/', aLarger);
        };
        if constexpr (kKeep) {
          for (uint32_t j = 0; j < secondCount && bestDistance != 0; ++j) combine(j);
        } else {
          // The full set's values are only compared: a block of pairs none of whose
          // results can come as close as the best so far is passed over as a whole.
          for (uint32_t begin = 0; begin < secondCount && bestDistance != 0; begin += kBlock) {
            const uint32_t end = std::min(secondCount, begin + kBlock);
            if (!MayReach(a, seconds + begin, seconds + end, target, bestDistance)) continue;
            for (uint32_t j = begin; j < end && bestDistance != 0; ++j) combine(j);
          }
        }
      }
    }
    if (part == 0 || bestDistance == 0) break;
  }
  if constexpr (kKeep) values_[subset].assign(building_.begin(), building_.begin() + std::ptrdiff_t(count));
}

void ExhaustiveSearch::Consider(int subset, int size, const Entry& entry, int64_t distance) {
  const bool better = distance < best_.distance ||
                      (distance == best_.distance &&
                       (size < best_.numbersUsed || (size == best_.numbersUsed && entry.value < best_.value)));
  if (better) best_ = Candidate{distance, entry.value, subset, size, entry};
}

bool ExhaustiveSearch::InsertLarge(int32_t value, std::span<const Entry> kept) {
  if ((used_ + 1) * 2 > slotMask_ + 1) {
    // Grow, and put back the large values of the subset being built (the only ones in use).
    const std::size_t size = (slotMask_ + 1) * 2;
    slotValue_.assign(size, 0);
    slotStamp_.assign(size, 0);
    slotMask_ = size - 1;
    ++slotBits_;
    stamp_ = 1;
    used_ = 0;
    for (const Entry& entry : kept) {
      if (entry.value >= kDirectValues) InsertLarge(entry.value, kept);
    }
  }
  std::size_t slot = (static_cast<uint32_t>(value) * 2654435769u) >> (32 - slotBits_);
  while (slotStamp_[slot] == stamp_) {
    if (slotValue_[slot] == value) return false;
    slot = (slot + 1) & slotMask_;
  }
  slotStamp_[slot] = stamp_;
  slotValue_[slot] = value;
  ++used_;
  return true;
}

void ExhaustiveSearch::KeepInverses(int subset) {
  std::vector<double>& inverses = inverses_[subset];
  for (const Entry& entry : values_[subset]) inverses.push_back(entry.value != 0 ? 1.0 / entry.value : 0.0);
}

// Every bit set belongs to a value of this subset, so whole words can be cleared.
void ExhaustiveSearch::ForgetValues(int subset) {
  for (const Entry& entry : values_[subset]) {
    if (entry.value < kDirectValues) seen_[static_cast<uint32_t>(entry.value) >> 6] = 0;
  }
}

void ExhaustiveSearch::Print(std::string& text, int subset, const Entry& entry) const {
  if (entry.op == 0) {
    text += std::to_string(entry.value);
    return;
  }
  const int secondSet = subset ^ entry.firstSet;
  text += "( ";
  Print(text, entry.firstSet, values_[entry.firstSet][entry.firstIndex]);
  text += entry.op;
  Print(text, secondSet, values_[secondSet][entry.secondIndex]);
  text += " )";
}

BestAnswer FindBestAnswer(const std::array<int32_t, 6>& numbers, int32_t target) {
  ExhaustiveSearch search;
  return search.Solve(numbers, target);
}

}  // namespace Exhaustive
