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
// values allowed), recording for each value reached the fewest numbers it took.
class ReferenceSearch {
 public:
  explicit ReferenceSearch(const Numbers& numbers) {
    std::vector<Item> items;
    for (const int32_t n : numbers) items.push_back({n, 1});
    Visit(items);
  }

  // Closest distance to target, and the fewest numbers of any value at that distance.
  std::pair<int64_t, int> Best(int64_t target) const {
    int64_t bestDistance = -1;
    int bestCount = 0;
    for (const auto& [value, count] : fewest_) {
      const int64_t distance = value > target ? value - target : target - value;
      if (bestDistance < 0 || distance < bestDistance || (distance == bestDistance && count < bestCount)) {
        bestDistance = distance;
        bestCount = count;
      }
    }
    return {bestDistance, bestCount};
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

// The closest distance and the fewest numbers agree with the reference, which works in
// signed arithmetic and so also shows that leaving out negative values loses nothing.
TEST(ExhaustiveSearchTest, AgreesWithTheReference) {
  std::vector<std::pair<Numbers, std::vector<int32_t>>> cases = {
      {{1, 1, 1, 1, 10, 15}, {0, 1, 99, 999}},
      {{2, 2, 2, 2, 20, 100}, {101, 453, 997}},
      {{9, 8, 7, 6, 20, 100}, {0, 103, 997, 999}},
  };
  GaGlobalRandomGenerator.Seed(7);
  for (int draw = 0; draw < 4; ++draw) {
    const Game::DrawnNumbers drawn = Game::DrawPuzzle();
    cases.push_back({Game::NumbersOf(drawn), {drawn[Game::kTargetIndex], 101, 998}});
  }
  Exhaustive::ExhaustiveSearch search;
  for (const auto& [numbers, targets] : cases) {
    const ReferenceSearch reference(numbers);
    for (const int32_t target : targets) {
      SCOPED_TRACE(testing::Message() << numbers[0] << " " << numbers[1] << " " << numbers[2] << " " << numbers[3]
                                      << " " << numbers[4] << " " << numbers[5] << " -> " << target);
      const Exhaustive::BestAnswer answer = search.Solve(numbers, target);
      const auto [distance, count] = reference.Best(target);
      EXPECT_EQ(answer.distance, distance);
      EXPECT_EQ(answer.numbersUsed, count);
      ExpectConsistent(answer, numbers, target);
    }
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
