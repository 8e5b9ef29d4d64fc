// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The best possible answer worked out step by step: each step one operation on two
// numbers still at hand (drawn, or an earlier step's result, each used once), exact,
// never below zero, and the last one reaching the answer's value.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "StepsCheck.h"
#include "game/DailyPuzzle.h"
#include "game/SolutionSteps.h"
#include "parsing/Distance.h"
#include "solver/ExhaustiveSearch.h"

namespace {

using Game::SolutionStep;
using Game::SolutionSteps;
using Steps = std::vector<SolutionStep>;
using GameTesting::CheckSteps;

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

// The worked solution of every day's puzzle of a year, as the archive and
// "reckora-cli daily --steps" show it.
TEST(SolutionSteps, EveryDayOfAYearWorksOutToItsBestValue) {
  const Game::Date first{std::chrono::year(2026), std::chrono::January, std::chrono::day(1)};
  int days = 0;
  for (Game::Date date = first; date.year() == first.year(); date = Game::AddDays(date, 1), ++days) {
    const Game::DrawnNumbers drawn = Game::DailyDraw(date);
    const Game::WorkedSolution solution = Game::WorkOut(drawn);
    const std::string day = Game::IsoDate(date);
    ASSERT_EQ(CheckSteps(solution.steps, Game::NumbersOf(drawn), solution.value), "") << day;
    EXPECT_EQ(solution.distance, Parsing::Distance(solution.value, drawn[Game::kTargetIndex])) << day;
    EXPECT_EQ(std::optional<Steps>(solution.steps), SolutionSteps(solution.expression)) << day;
  }
  EXPECT_EQ(days, 365);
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
