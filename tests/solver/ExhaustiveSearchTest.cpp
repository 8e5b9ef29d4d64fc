// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/ExhaustiveSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/PuzzleDraw.h"
#include "engine/GaRandom.h"
#include "parsing/Evaluator.h"

namespace {

using Numbers = std::array<int32_t, 6>;

constexpr int64_t kLargest = 2147483647;

// How many drawn numbers the text uses: its runs of digits.
int CountNumbers(const std::string& text) {
  int count = 0;
  bool inNumber = false;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    if (digit && !inNumber) ++count;
    inNumber = digit;
  }
  return count;
}

// The answer holds together: the player's evaluator accepts the expression and gives
// the claimed value, the distance is the value's, and the count is the expression's.
void ExpectConsistent(const Exhaustive::BestAnswer& answer, const Numbers& numbers, int32_t target) {
  SCOPED_TRACE(answer.expression);
  int32_t evaluated = 0;
  bool accepted = true;
  try {
    evaluated = Parsing::Evaluate(answer.expression, numbers);
  } catch (...) {
    accepted = false;
  }
  ASSERT_TRUE(accepted);
  EXPECT_EQ(evaluated, answer.value);
  EXPECT_EQ(answer.distance, answer.value > target ? int64_t{answer.value} - target : int64_t{target} - answer.value);
  EXPECT_EQ(CountNumbers(answer.expression), answer.numbersUsed);
}

// Reference: every way of repeatedly taking two items and replacing them by their
// combination, in signed arithmetic with the game's rules (negative intermediate
// values allowed, none beyond 32 bits), recording for each value reached the fewest
// numbers it took.
class ReferenceSearch {
 public:
  explicit ReferenceSearch(const Numbers& numbers) {
    std::vector<Item> items;
    for (const int32_t n : numbers) items.push_back({n, 1});
    Visit(items);
  }

  // Each value reached, with the fewest numbers it took.
  const std::map<int64_t, int>& Values() const { return fewest_; }

  struct Best {
    int64_t distance = -1;
    int count = 0;
    int64_t value = 0;
  };

  // Closest distance to target, the fewest numbers of any value at that distance, and
  // of two such values the lower, as the search prefers.
  Best Closest(int64_t target) const {
    // The closest values are the first at or above the target and the last below it.
    Best best;
    const auto take = [&](std::map<int64_t, int>::const_iterator place) {
      const auto& [value, count] = *place;
      const int64_t distance = value > target ? value - target : target - value;
      if (best.distance < 0 || distance < best.distance ||
          (distance == best.distance && (count < best.count || (count == best.count && value < best.value)))) {
        best = {distance, count, value};
      }
    };
    const auto above = fewest_.lower_bound(target);
    if (above != fewest_.end()) take(above);
    if (above != fewest_.begin()) take(std::prev(above));
    return best;
  }

 private:
  struct Item {
    int64_t value;
    int count;
    auto operator<=>(const Item&) const = default;
  };

  void Visit(std::vector<Item> items) {
    std::sort(items.begin(), items.end());
    if (!seen_.insert(items).second) return;
    for (const Item& item : items) {
      auto [place, added] = fewest_.try_emplace(item.value, item.count);
      if (!added) place->second = std::min(place->second, item.count);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        const int64_t a = items[i].value;
        const int64_t b = items[j].value;
        std::vector<int64_t> results = {a + b, a - b, b - a, a * b};
        if (b != 0 && a % b == 0) results.push_back(a / b);
        if (a != 0 && b % a == 0) results.push_back(b / a);
        std::vector<Item> rest;
        for (std::size_t k = 0; k < items.size(); ++k) {
          if (k != i && k != j) rest.push_back(items[k]);
        }
        for (const int64_t result : results) {
          if (result > kLargest || result < -kLargest) continue;
          rest.push_back({result, items[i].count + items[j].count});
          Visit(rest);
          rest.pop_back();
        }
      }
    }
  }

  std::set<std::vector<Item>> seen_;
  std::map<int64_t, int> fewest_;
};

TEST(ExhaustiveSearchTest, KnownPuzzles) {
  const struct {
    Numbers numbers;
    int32_t target;
    int32_t value;
    int numbersUsed;
  } cases[] = {
      {{25, 50, 75, 100, 3, 6}, 952, 952, 6},  // needs every number
      {{2, 3, 5, 5, 10, 100}, 100, 100, 1},    // a drawn number is an answer of its own
      {{2, 3, 5, 5, 10, 100}, 105, 105, 2},
      {{1, 7, 7, 7, 20, 50}, 950, 950, 3},
      {{1, 1, 1, 1, 10, 15}, 999, 600, 6},  // out of reach: the largest value, ( 1+1 )*( 1+1 )*10*15
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const Exhaustive::BestAnswer answer = Exhaustive::FindBestAnswer(c.numbers, c.target);
    EXPECT_EQ(answer.value, c.value);
    EXPECT_EQ(answer.numbersUsed, c.numbersUsed);
    ExpectConsistent(answer, c.numbers, c.target);
  }
}

TEST(ExhaustiveSearchTest, ExactHitPrintsTheGivenForm) {
  const Exhaustive::BestAnswer answer = Exhaustive::FindBestAnswer({2, 3, 5, 5, 10, 100}, 105);
  EXPECT_EQ(answer.expression, "( 5+100 )");
  EXPECT_EQ(answer.distance, 0);
  const Exhaustive::BestAnswer leaf = Exhaustive::FindBestAnswer({2, 3, 5, 5, 10, 100}, 10);
  EXPECT_EQ(leaf.expression, "10");
}

// Values that need a subtraction going below zero in signed form, e.g. 9 - (2 - 7) * 10,
// are written without one, so the evaluator (which has no unary minus) accepts them.
TEST(ExhaustiveSearchTest, NoNegativeIntermediateIsPrinted) {
  const Numbers numbers = {2, 7, 9, 8, 10, 25};
  for (int32_t target = 101; target <= 999; ++target) {
    const Exhaustive::BestAnswer answer = Exhaustive::FindBestAnswer(numbers, target);
    ExpectConsistent(answer, numbers, target);
    if (HasFailure()) return;
  }
}

TEST(ExhaustiveSearchTest, SeededDrawsAreConsistent) {
  GaGlobalRandomGenerator.Seed(20240611);
  Exhaustive::ExhaustiveSearch search;  // one search reused, as the benchmark does
  int exact = 0;
  constexpr int kDraws = 3000;
  for (int draw = 0; draw < kDraws; ++draw) {
    const Game::DrawnNumbers drawn = Game::DrawPuzzle();
    const Numbers numbers = Game::NumbersOf(drawn);
    const int32_t target = drawn[Game::kTargetIndex];
    const Exhaustive::BestAnswer answer = search.Solve(numbers, target);
    SCOPED_TRACE(draw);
    ExpectConsistent(answer, numbers, target);
    if (HasFailure()) return;
    if (answer.distance == 0) ++exact;
  }
  // Most games can be solved exactly; a broken search finds far fewer.
  EXPECT_GT(exact, kDraws * 8 / 10);
}

// The closest distance, the fewest numbers and the value agree with the reference for
// each target.
void ExpectAgreesWithReference(Exhaustive::ExhaustiveSearch& search, const Numbers& numbers,
                               const ReferenceSearch& reference, const std::vector<int32_t>& targets) {
  for (const int32_t target : targets) {
    SCOPED_TRACE(testing::Message() << numbers[0] << " " << numbers[1] << " " << numbers[2] << " " << numbers[3] << " "
                                    << numbers[4] << " " << numbers[5] << " -> " << target);
    const Exhaustive::BestAnswer answer = search.Solve(numbers, target);
    const ReferenceSearch::Best best = reference.Closest(target);
    EXPECT_EQ(answer.distance, best.distance);
    EXPECT_EQ(answer.numbersUsed, best.count);
    EXPECT_EQ(answer.value, best.value);
    ExpectConsistent(answer, numbers, target);
    if (testing::Test::HasFailure()) return;
  }
}

// The reference works in signed arithmetic and so also shows that leaving out negative
// values loses nothing. The fixed numbers are tried on every target of a game: many
// need all six numbers, whose values are only compared, and passed over where they
// cannot come close.
TEST(ExhaustiveSearchTest, AgreesWithTheReference) {
  std::vector<std::pair<Numbers, std::vector<int32_t>>> cases = {
      {{1, 1, 1, 1, 10, 15}, {0, 1, 99}},
      {{2, 2, 2, 2, 20, 100}, {}},
      {{9, 8, 7, 6, 20, 100}, {0}},
      {{25, 50, 75, 100, 3, 6}, {0, 1, 5000, 100000}},
  };
  for (auto& [numbers, targets] : cases) {
    for (int32_t target = 101; target <= 999; ++target) targets.push_back(target);
  }
  GaGlobalRandomGenerator.Seed(7);
  for (int draw = 0; draw < 4; ++draw) {
    const Game::DrawnNumbers drawn = Game::DrawPuzzle();
    cases.push_back({Game::NumbersOf(drawn), {drawn[Game::kTargetIndex], 101, 998}});
  }
  Exhaustive::ExhaustiveSearch search;
  for (const auto& [numbers, targets] : cases) ExpectAgreesWithReference(search, numbers, ReferenceSearch(numbers), targets);
}

// Repeats are checked by a bit per value below kDirectValues and by hashing above it:
// values on both sides of the edge, reached in several subsets, and numbers whose
// subsets hold thousands of large values, still agree with the reference.
TEST(ExhaustiveSearchTest, ValuesAroundTheDirectRangeAgreeWithTheReference) {
  constexpr int32_t kEdge = Exhaustive::ExhaustiveSearch::kDirectValues;
  static_assert(kEdge == 1024 * 1024, "the first case reaches the edge as 1024 * 1024");
  Exhaustive::ExhaustiveSearch search;
  const Numbers edge = {1024, 1024, 1, 2, 3, 7};
  ExpectAgreesWithReference(search, edge, ReferenceSearch(edge),
                            {kEdge - 2, kEdge - 1, kEdge, kEdge + 1, kEdge + 5, 3 * kEdge - 1, 7 * kEdge});

  // Most of these targets need large values on the way; the large values of up to four
  // numbers, each a target of its own, must each be found with as few numbers.
  const Numbers large = {1000, 1001, 1002, 1003, 1004, 1005};
  std::vector<int32_t> targets = {2147483647};
  for (int32_t target = 101; target <= 999; ++target) targets.push_back(target);
  const ReferenceSearch reference(large);
  for (const auto& [value, count] : reference.Values()) {
    if (value >= kEdge && value <= kLargest && count <= 4) targets.push_back(static_cast<int32_t>(value));
  }
  ExpectAgreesWithReference(search, large, reference, targets);
}

// A division is exact when the product of the larger operand and the smaller one's
// reciprocal, rounded, multiplies back to the larger. The reciprocal of 49 is rounded
// down, so the product can fall just below the whole quotient: 98 * (1 / 49) is
// 1.9999999999999998, and for a quotient of 25 bits it falls 4e-9 short, more than a
// small tolerance would make up for. An inexact quotient can come as close to a whole
// number from below: (2^31 - 1) / 2^30 = 2 - 2^-30, which only multiplying back
// rejects. The other numbers are zeros, which give nothing new, so only the division
// reaches the target.
TEST(ExhaustiveSearchTest, DivisionIsExactWhereTheReciprocalsProductFallsJustBelow) {
  const struct {
    const char* what;
    Numbers numbers;
    int32_t target;
    const char* expression;
    int32_t value;
  } cases[] = {
      {"just below 2", {98, 49, 0, 0, 0, 0}, 2, "( 98/49 )", 2},
      {"just below a target of the game", {4949, 49, 0, 0, 0, 0}, 101, "( 4949/49 )", 101},
      {"4e-9 below a quotient of 25 bits", {1644167119, 49, 0, 0, 0, 0}, 33554431, "( 1644167119/49 )", 33554431},
      {"inexact, 2^-30 below 2", {2147483647, 1073741824, 0, 0, 0, 0}, 2, "0", 0},
      {"inexact, 1e-9 below 2", {1999999999, 1000000000, 0, 0, 0, 0}, 2, "0", 0},
  };
  Exhaustive::ExhaustiveSearch search;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Exhaustive::BestAnswer answer = search.Solve(c.numbers, c.target);
    EXPECT_EQ(answer.expression, c.expression);
    EXPECT_EQ(answer.value, c.value);
    EXPECT_EQ(answer.distance, c.value > c.target ? c.value - c.target : c.target - c.value);
    ExpectConsistent(answer, c.numbers, c.target);
  }
}

TEST(ExhaustiveSearchTest, RepeatedSearchesDoNotCarryOver) {
  Exhaustive::ExhaustiveSearch search;
  const Exhaustive::BestAnswer first = search.Solve({25, 50, 75, 100, 3, 6}, 952);
  search.Solve({1, 1, 1, 1, 10, 15}, 999);
  const Exhaustive::BestAnswer again = search.Solve({25, 50, 75, 100, 3, 6}, 952);
  EXPECT_EQ(again.expression, first.expression);
  EXPECT_EQ(again.value, 952);
}

// Values beyond 32 bits are left out, so large numbers never reach the evaluator's overflow.
TEST(ExhaustiveSearchTest, LargeNumbersStayWithin32Bits) {
  const Numbers numbers = {2000000000, 2000000000, 3, 50000, 70000, 1};
  const Exhaustive::BestAnswer answer = Exhaustive::FindBestAnswer(numbers, 2147483647);
  ExpectConsistent(answer, numbers, 2147483647);
  EXPECT_LE(answer.distance, 147483647);  // 2000000000 alone gets that close
}

}  // namespace
