#include "solver/ExhaustiveSearch.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Exhaustive {

namespace {

constexpr int kFullSet = 63;
constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
constexpr std::size_t kInitialSlotBits = 12;

int64_t Distance(int64_t value, int64_t target) { return value > target ? value - target : target - value; }

}  // namespace

ExhaustiveSearch::ExhaustiveSearch()
    : slotValue_(std::size_t{1} << kInitialSlotBits),
      slotStamp_(std::size_t{1} << kInitialSlotBits, 0),
      slotMask_((std::size_t{1} << kInitialSlotBits) - 1),
      slotBits_(kInitialSlotBits) {}

BestAnswer ExhaustiveSearch::Solve(const std::array<int32_t, 6>& numbers, int32_t target) {
  numbers_ = numbers;
  haveBest_ = false;
  for (auto& entries : values_) entries.clear();

  for (int i = 0; i < 6; ++i) {
    const int subset = 1 << i;
    values_[subset].push_back(Entry{numbers_[i], 0, 0, 0, 0});
    Consider(subset, values_[subset].back(), target);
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
      // The full set's values are never combined further, so they are only compared.
      Combine(subset, target, subset != kFullSet);
    }
  }

  BestAnswer answer;
  answer.value = best_.value;
  answer.distance = best_.distance;
  answer.numbersUsed = std::popcount(static_cast<unsigned>(best_.subset));
  Print(answer.expression, best_.subset, best_.entry);
  return answer;
}

void ExhaustiveSearch::Combine(int subset, int32_t target, bool keep) {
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
          // A result equal to an operand is reached by fewer numbers already.
          const auto offer = [&](int64_t result, char op, bool aFirst) {
            if (result == a || result == b || result > kLargest) return;
            const Entry entry = aFirst ? Entry{static_cast<int32_t>(result), op, static_cast<uint8_t>(firstSet), i, j}
                                       : Entry{static_cast<int32_t>(result), op, static_cast<uint8_t>(secondSet), j, i};
            Offer(subset, entry, target, keep);
          };
          const bool aLarger = a >= b;
          const int64_t larger = aLarger ? a : b;
          const int64_t smaller = aLarger ? b : a;
          offer(a + b, '+', true);
          offer(larger - smaller, '-', aLarger);
          offer(a * b, '*', true);
          if (larger % smaller == 0) offer(larger / smaller, '/', aLarger);
          if (best_.distance == 0) return;
        }
      }
    }
    if (part == 0) break;
  }
}

void ExhaustiveSearch::Offer(int subset, const Entry& entry, int32_t target, bool keep) {
  if (keep) {
    if (!Insert(entry.value)) return;
    values_[subset].push_back(entry);
  }
  Consider(subset, entry, target);
}

void ExhaustiveSearch::Consider(int subset, const Entry& entry, int32_t target) {
  const int64_t distance = Distance(entry.value, target);
  const int used = std::popcount(static_cast<unsigned>(subset));
  const bool better = !haveBest_ || distance < best_.distance ||
                      (distance == best_.distance &&
                       (used < std::popcount(static_cast<unsigned>(best_.subset)) ||
                        (used == std::popcount(static_cast<unsigned>(best_.subset)) && entry.value < best_.value)));
  if (better) {
    haveBest_ = true;
    best_ = Candidate{distance, entry.value, subset, entry};
  }
}

bool ExhaustiveSearch::Insert(int32_t value) {
  if ((used_ + 1) * 2 > slotMask_ + 1) {
    // Grow, and put back the values of the subset being built (the only ones in use).
    const std::size_t size = (slotMask_ + 1) * 2;
    slotValue_.assign(size, 0);
    slotStamp_.assign(size, 0);
    slotMask_ = size - 1;
    ++slotBits_;
    stamp_ = 1;
    used_ = 0;
    for (const Entry& entry : values_[current_]) Insert(entry.value);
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
