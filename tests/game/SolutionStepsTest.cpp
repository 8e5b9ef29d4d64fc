// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The best possible answer worked out step by step: each step one operation on two
// numbers still at hand (drawn, or an earlier step's result, each used once), exact,
// never below zero, and the last one reaching the answer's value.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/SolutionSteps.h"
#include "solver/ExhaustiveSearch.h"

namespace {

using Game::SolutionStep;
using Game::SolutionSteps;
using Steps = std::vector<SolutionStep>;

TEST(SolutionSteps, OfAnswersAsTheSearchPrintsThem) {
  const struct {
    const char* expression;
    Steps steps;
  } rows[] = {
      {"( 10/( 9-7 ) )", {{9, '-', 7, 2}, {10, '/', 2, 5}}},
      {"( ( 3+4 )*25 )", {{3, '+', 4, 7}, {7, '*', 25, 175}}},
      // Both sides nested: the left side's steps first.
      {"( ( 100-4 )*( 6+1 ) )", {{100, '-', 4, 96}, {6, '+', 1, 7}, {96, '*', 7, 672}}},
      {"( 75+( 8*( 9-( 3/1 ) ) ) )", {{3, '/', 1, 3}, {9, '-', 3, 6}, {8, '*', 6, 48}, {75, '+', 48, 123}}},
      {"( 2*2 )", {{2, '*', 2, 4}}},
      // A lone number takes no step.
      {"100", {}},
      {"  7 ", {}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(SolutionSteps(row.expression), std::optional<Steps>(row.steps)) << row.expression;
  }
}

TEST(SolutionSteps, NothingForATextOfAnotherFormOrAnOperationThatIsNotExact) {
  for (const char* text : {"", "(", "( 3+4", "3+4", "( 3+4 ) )", "( 3 4 )", "( 3%4 )", "( +4 )", "-3", "( 7/2 )",
                           "( 7/0 )", "( 70000*70000 )", "99999999999", "( 3+4 )x", "x"}) {
    EXPECT_EQ(SolutionSteps(text), std::nullopt) << text;
  }
}

TEST(SolutionSteps, EnglishStepReadsAsTypedWithItsResult) {
  EXPECT_EQ(Game::EnglishStep({9, '-', 7, 2}), "9 - 7 = 2");
  EXPECT_EQ(Game::EnglishStep({10, '/', 2, 5}), "10 / 2 = 5");
  EXPECT_EQ(Game::EnglishStep({75, '*', 10, 750}), "75 * 10 = 750");
}

// Checks the steps of one answer against the numbers: returns what is wrong, or "".
std::string CheckSteps(const Steps& steps, const std::array<int32_t, 6>& numbers, int32_t bestValue) {
  std::vector<int64_t> available(numbers.begin(), numbers.end());
  const auto take = [&](int64_t value) {
    const auto found = std::find(available.begin(), available.end(), value);
    if (found == available.end()) return false;
    available.erase(found);
    return true;
  };
  for (const SolutionStep& step : steps) {
    if (!take(step.left)) return "operand " + std::to_string(step.left) + " not at hand";
    if (!take(step.right)) return "operand " + std::to_string(step.right) + " not at hand";
    int64_t result = 0;
    switch (step.op) {
      case '+':
        result = int64_t{step.left} + step.right;
        break;
      case '-':
        result = int64_t{step.left} - step.right;
        break;
      case '*':
        result = int64_t{step.left} * step.right;
        break;
      case '/':
        if (step.right == 0 || step.left % step.right != 0) return "a division that is not exact";
        result = step.left / step.right;
        break;
      default:
        return "an unknown operator";
    }
    if (result != step.result) return "a wrong result";
    if (result < 0) return "a negative intermediate value";
    available.push_back(result);
  }
  if (steps.empty()) {
    // A lone number: the best value is one of the drawn numbers.
    if (!take(bestValue)) return "a lone answer that is not a drawn number";
  } else if (steps.back().result != bestValue) {
    return "the last step does not reach the best value";
  }
  return "";
}

TEST(SolutionSteps, OfEveryBestAnswerAreValidStepsThatReachItsValue) {
  std::mt19937 random(20260601);
  const auto in = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Exhaustive::ExhaustiveSearch search;
  int loneNumbers = 0;
  int longest = 0;
  for (int draw = 0; draw < 400; ++draw) {
    const std::array<int32_t, 6> numbers = {in(1, 9), in(1, 9),          in(1, 9),
                                            in(1, 9), 10 + 5 * in(0, 2), 25 * (in(0, 3) + 1)};
    // Some targets a number on its own reaches, or comes nearest to.
    const int32_t target = draw % 10 == 0 ? numbers[5] : in(101, 999);
    const Exhaustive::BestAnswer best = search.Solve(numbers, target);
    const std::optional<Steps> steps = SolutionSteps(best.expression);
    ASSERT_TRUE(steps.has_value()) << best.expression;
    EXPECT_EQ(CheckSteps(*steps, numbers, best.value), "") << best.expression;
    EXPECT_EQ(static_cast<int>(steps->size()), best.numbersUsed - 1) << best.expression;
    loneNumbers += steps->empty();
    longest = std::max(longest, static_cast<int>(steps->size()));
  }
  // The draws cover both ends: lone numbers and answers over all six.
  EXPECT_GT(loneNumbers, 0);
  EXPECT_EQ(longest, 5);
}

TEST(SolutionSteps, TheCheckCatchesStepsThatBreakTheRules) {
  const std::array<int32_t, 6> numbers = {9, 7, 10, 2, 15, 50};
  EXPECT_EQ(CheckSteps({{9, '-', 7, 2}, {10, '/', 2, 5}}, numbers, 5), "");
  EXPECT_NE(CheckSteps({{9, '-', 9, 0}}, numbers, 0), "");                                  // 9 used twice
  EXPECT_NE(CheckSteps({{9, '-', 7, 2}, {2, '*', 2, 4}, {4, '*', 2, 8}}, numbers, 8), "");  // a 2 too many
  EXPECT_NE(CheckSteps({{7, '-', 9, -2}}, numbers, -2), "");                                // below zero
  EXPECT_NE(CheckSteps({{15, '/', 2, 7}}, numbers, 7), "");                                 // not exact
  EXPECT_NE(CheckSteps({{9, '+', 7, 16}}, numbers, 17), "");                                // not the best value
  EXPECT_NE(CheckSteps({}, numbers, 11), "");                                               // 11 not drawn
}

}  // namespace
