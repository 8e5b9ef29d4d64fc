#include "solver/ExhaustiveSearch.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Exhaustive {

namespace {

constexpr int kFullSet = 63;
constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
constexpr std::size_t kInitialSlotBits = 10;
constexpr char kOps[4] = {'+', '-', '*', '/'};

int64_t Distance(int64_t value, int64_t target) { return value > target ? value - target : target - value; }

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
  best_ = Candidate{std::numeric_limits<int64_t>::max(), 0, 0, 0, Entry{}};

  for (int i = 0; i < 6; ++i) {
    const int subset = 1 << i;
    values_[subset].push_back(Entry{numbers_[i], 0, 0, 0, 0});
    Consider(subset, 1, values_[subset].back(), Distance(numbers_[i], target));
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
      current_ = subset;
      seenDirty_ = true;
      // The full set's values are never combined further, so they are only compared.
      if (subset != kFullSet) {
        Combine<true>(subset, size, target);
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
  std::vector<Entry>& built = values_[subset];
  // Each split into two non-empty parts once: the first part holds the lowest number.
  const int lowest = subset & -subset;
  const int rest = subset ^ lowest;
  for (int part = rest;; part = (part - 1) & rest) {
    const int firstSet = lowest | part;
    const int secondSet = subset ^ firstSet;
    if (secondSet != 0) {
      const std::vector<Entry>& firsts = values_[firstSet];
      const std::vector<Entry>& seconds = values_[secondSet];
      for (uint32_t i = 0; i < firsts.size(); ++i) {
        const int64_t a = firsts[i].value;
        if (a == 0) continue;  // x + 0, x - 0, x * 0 and 0 / x reach nothing new
        for (uint32_t j = 0; j < seconds.size(); ++j) {
          const int64_t b = seconds[j].value;
          if (b == 0) continue;
          const bool aLarger = a >= b;
          const int64_t larger = aLarger ? a : b;
          const int64_t smaller = aLarger ? b : a;
          // Both fit in 32 bits, where division is much cheaper; x / 1 is x. The full
          // set's quotient is only wanted when it can be as close as the best so far.
          bool divides = smaller != 1;
          if constexpr (!kKeep) {
            const int64_t high = std::min(int64_t{target} + best_.distance, kLargest);
            const int64_t low = std::max(int64_t{target} - best_.distance, int64_t{0});
            divides = divides && larger <= smaller * high && larger >= smaller * low;
          }
          divides = divides && static_cast<uint32_t>(larger) % static_cast<uint32_t>(smaller) == 0;
          const int64_t results[4] = {
              a + b, larger - smaller, a * b,
              divides ? int64_t{static_cast<uint32_t>(larger) / static_cast<uint32_t>(smaller)} : 0};
          const bool aFirsts[4] = {true, aLarger, true, aLarger};
          for (int k = 0; k < (divides ? 4 : 3); ++k) {
            const int64_t result = results[k];
            // A result equal to an operand is reached by fewer numbers already.
            if (result == a || result == b || result > kLargest) continue;
            const Entry entry = aFirsts[k]
                                    ? Entry{static_cast<int32_t>(result), kOps[k], static_cast<uint8_t>(firstSet), i, j}
                                    : Entry{static_cast<int32_t>(result), kOps[k], static_cast<uint8_t>(secondSet), j, i};
            if constexpr (kKeep) {
              if (!Insert(entry.value)) continue;
              built.push_back(entry);
            }
            const int64_t distance = Distance(result, target);
            if (distance <= best_.distance) Consider(subset, size, entry, distance);  // rarely
          }
          if (best_.distance == 0) return;
        }
      }
    }
    if (part == 0) break;
  }
}

void ExhaustiveSearch::Consider(int subset, int size, const Entry& entry, int64_t distance) {
  const bool better = distance < best_.distance ||
                      (distance == best_.distance &&
                       (size < best_.numbersUsed || (size == best_.numbersUsed && entry.value < best_.value)));
  if (better) best_ = Candidate{distance, entry.value, subset, size, entry};
}

bool ExhaustiveSearch::Insert(int32_t value) {
  if (value >= kDirectValues) return InsertLarge(value);
  uint64_t& word = seen_[static_cast<uint32_t>(value) >> 6];
  const uint64_t bit = uint64_t{1} << (value & 63);
  if ((word & bit) != 0) return false;
  word |= bit;
  return true;
}

bool ExhaustiveSearch::InsertLarge(int32_t value) {
  if ((used_ + 1) * 2 > slotMask_ + 1) {
    // Grow, and put back the large values of the subset being built (the only ones in use).
    const std::size_t size = (slotMask_ + 1) * 2;
    slotValue_.assign(size, 0);
    slotStamp_.assign(size, 0);
    slotMask_ = size - 1;
    ++slotBits_;
    stamp_ = 1;
    used_ = 0;
    for (const Entry& entry : values_[current_]) {
      if (entry.value >= kDirectValues) InsertLarge(entry.value);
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
