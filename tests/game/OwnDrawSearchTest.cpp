// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own draws are any six numbers from 1 to 100 and a target from 100 to
// 999: repeated numbers, numbers outside the drawing sets, the ends of the ranges.
// The best possible answer, its steps and the computer's search all work on them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StepsCheck.h"
#include "engine/GaInitialization.h"
#include "engine/GaRandom.h"
#include "game/CpuPlayer.h"
#include "game/OwnDraw.h"
#include "game/SolutionSteps.h"
#include "parsing/Distance.h"
#include "parsing/Evaluator.h"
#include "support/RealTimeLimit.h"
#include "support/RecordingPorts.h"
#include "support/TestClock.h"

namespace {

using Game::DrawnNumbers;

const std::vector<DrawnNumbers> kOwnDraws = {
    {100, 100, 100, 100, 100, 100, 999},  // one number six times, the largest values
    {1, 1, 1, 1, 1, 1, 100},              // the smallest: the best is far from the target
    {97, 89, 83, 79, 73, 71, 100},        // primes outside the drawing sets
    {7, 7, 7, 50, 50, 3, 101},
    {64, 32, 16, 8, 4, 2, 999},
    {99, 1, 98, 2, 97, 3, 537},
};

TEST(OwnDrawSearch, EveryOwnDrawIsAGoodEntry) {
  for (const DrawnNumbers& drawn : kOwnDraws) {
    EXPECT_EQ(Game::OwnDrawProblemOf(Game::NumbersOf(drawn), drawn[Game::kTargetIndex]), std::nullopt);
  }
}

TEST(OwnDrawSearch, TheBestAnswerAndItsStepsHoldOnAnyDraw) {
  for (const DrawnNumbers& drawn : kOwnDraws) {
    const Game::SixNumbers numbers = Game::NumbersOf(drawn);
    const int32_t target = drawn[Game::kTargetIndex];
    const Game::WorkedSolution solution = Game::WorkOut(drawn);
    const std::string where = std::to_string(target) + ": " + solution.expression;
    // The player's evaluator takes the answer as it is, with each number at most as
    // often as it was drawn.
    EXPECT_EQ(Parsing::Evaluate(solution.expression, numbers), solution.value) << where;
    EXPECT_EQ(solution.distance, Parsing::Distance(solution.value, target)) << where;
    EXPECT_EQ(GameTesting::CheckSteps(solution.steps, numbers, solution.value), "") << where;
  }
  // Six 1s reach 9 at most, (1+1+1) * (1+1+1): far from their target of 100.
  EXPECT_EQ(Game::WorkOut(kOwnDraws[1]).value, 9);
  EXPECT_EQ(Game::WorkOut(kOwnDraws[1]).steps.size(), 5u);
}

class OwnDrawCpuTest : public testing::Test {
 protected:
  void SetUp() override {
    GaInitialize();
    GaGlobalRandomGenerator.Seed(28);
  }
  void TearDown() override { GaGlobalRandomGenerator.SeedFromDevice(); }

  TestSupport::RecordingLabel label;
  TestSupport::RecordingList list;
  TestSupport::TestClock clock{5000};
};

// The clock stands still: an Easy search ends on its budget or on a hit, and its
// answer is one the player's evaluator accepts over the same draw.
TEST_F(OwnDrawCpuTest, TheComputersAnswerIsValidOnAnyDraw) {
  Game::CpuPlayerSettings settings;
  settings.workers = 1;
  Game::CpuPlayer player(label, list, clock, settings);
  for (const DrawnNumbers& drawn : kOwnDraws) {
    TestSupport::RunOnThread([&] { player.Solve(drawn, Game::StrengthLevel::Easy); }, "the search to end");
    const Game::SolveOutcome best = player.Best();
    ASSERT_FALSE(best.expression.empty());
    EXPECT_EQ(Parsing::Evaluate(best.expression, Game::NumbersOf(drawn)), best.value) << best.expression;
    // Never nearer than the best possible answer.
    EXPECT_GE(Parsing::Distance(best.value, drawn[Game::kTargetIndex]), Game::WorkOut(drawn).distance)
        << best.expression;
  }
}

}  // namespace
