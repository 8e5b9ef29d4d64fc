// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's search ends once its best is as close to the target as the best
// possible answer; the game hands it that answer's distance.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GaInitialization.h"
#include "engine/GaRandom.h"
#include "game/CpuPlayer.h"
#include "game/GameDriver.h"
#include "game/LevelSearch.h"
#include "solver/ExhaustiveSearch.h"
#include "support/ScriptedGameTest.h"
#include "support/RealTimeLimit.h"
#include "support/RecordingPorts.h"
#include "support/ScriptedSolver.h"
#include "support/TestClock.h"

namespace {

using Game::CpuPlayer;
using Game::DrawnNumbers;
using Game::StrengthLevel;

// No expression reaches 999 with these numbers; 600 is the closest (399 away).
constexpr DrawnNumbers kUnsolvable = {1, 1, 1, 1, 10, 15, 999};
constexpr int64_t kUnsolvableBest = 399;

int64_t DistanceOf(const Game::SolveOutcome& outcome, const DrawnNumbers& numbers) {
  return std::abs(int64_t{outcome.value} - numbers[Game::kTargetIndex]);
}

class CpuPlayerEndTest : public testing::Test {
 protected:
  void SetUp() override {
    GaInitialize();
    GaGlobalRandomGenerator.Seed(1234);
  }
  void TearDown() override { GaGlobalRandomGenerator.SeedFromDevice(); }

  std::unique_ptr<CpuPlayer> MakePlayer(int32_t workers) {
    Game::CpuPlayerSettings settings;
    settings.workers = workers;
    return std::make_unique<CpuPlayer>(label, list, clock, settings);
  }

  TestSupport::RecordingLabel label;
  TestSupport::RecordingList list;
  // Never moves: the time limit cannot end a search.
  TestSupport::TestClock clock{5000};
};

TEST(BestPossibleDistance, IsTheExhaustiveSearchs) {
  EXPECT_EQ(Exhaustive::FindBestAnswer(Game::NumbersOf(kUnsolvable), kUnsolvable[Game::kTargetIndex]).distance,
            kUnsolvableBest);
}

// Neither the clock, nor a hit, nor a budget can end these searches: only reaching the
// best possible distance does, as at an exact hit, with "Ready!".
TEST_F(CpuPlayerEndTest, ABestAsCloseAsPossibleEndsTheSearch) {
  for (const StrengthLevel level : {StrengthLevel::Standard, StrengthLevel::Expert}) {
    SCOPED_TRACE(Game::StrengthLevelName(level));
    auto player = MakePlayer(2);
    TestSupport::RunOnThread([&] { player->Solve(kUnsolvable, level, kUnsolvableBest); }, "the search to end");
    EXPECT_EQ(label.Texts().back(), "CPU status: Ready!");
    EXPECT_EQ(player->Best().value, 600);
    EXPECT_EQ(list.Rows()[1].fitness, " 0.00");
    EXPECT_EQ(list.Rows()[0].chromosome, "---- Generation " + std::to_string(player->LastGenerations()) + " ----");
  }
}

// A distance the search cannot reach, or none, leaves it running until stopped.
TEST_F(CpuPlayerEndTest, ACloserDistanceOrNoneDoesNotEndIt) {
  for (const std::optional<int64_t> distance : {std::optional<int64_t>{}, std::optional<int64_t>{kUnsolvableBest - 1}}) {
    SCOPED_TRACE(distance.value_or(-1));
    TestSupport::RecordingLabel texts;
    Game::CpuPlayerSettings settings;
    settings.workers = 1;
    auto player = std::make_unique<CpuPlayer>(texts, list, clock, settings);
    TestSupport::BoundedThread cpu([&] { player->Solve(kUnsolvable, StrengthLevel::Standard, distance); });
    // Well past the generation at which this search reaches 600.
    TestSupport::WaitUntil([&] { return texts.Saw("CPU status: 4000 generation(s)"); }, "generation 4000");
    EXPECT_FALSE(texts.Saw("CPU status: Ready!"));
    player->StopSolving();
    cpu.Join("the search to end on the stop");
    EXPECT_EQ(player->Best().value, 600);
    EXPECT_GE(player->LastGenerations(), 4000);
  }
}

// The same seeded search with one worker, once to its end without the best possible
// distance and once with it: the early end gives the same result, in no more
// generations. Easy and Medium still end at their budgets when they do not get there.
TEST_F(CpuPlayerEndTest, TheEarlyEndGivesTheFullSearchsResult) {
  for (const StrengthLevel level : {StrengthLevel::Easy, StrengthLevel::Medium}) {
    SCOPED_TRACE(Game::StrengthLevelName(level));
    const int32_t budget = Game::SearchOfLevel(level).generationBudget;
    int32_t endedEarly = 0;
    for (const uint64_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE(seed);
      auto player = MakePlayer(1);
      GaGlobalRandomGenerator.Seed(seed);
      TestSupport::RunOnThread([&] { player->Solve(kUnsolvable, level); }, "the full search");
      const Game::SolveOutcome full = player->Best();
      ASSERT_EQ(player->LastGenerations(), budget);

      player = MakePlayer(1);
      GaGlobalRandomGenerator.Seed(seed);
      TestSupport::RunOnThread([&] { player->Solve(kUnsolvable, level, kUnsolvableBest); }, "the early end");
      EXPECT_EQ(DistanceOf(player->Best(), kUnsolvable), DistanceOf(full, kUnsolvable));
      EXPECT_LE(player->LastGenerations(), budget);
      if (DistanceOf(full, kUnsolvable) > kUnsolvableBest) {
        EXPECT_EQ(player->LastGenerations(), budget);
      } else {
        // Reached within the budget: the search that knows the best possible ends there.
        EXPECT_LT(player->LastGenerations(), budget);
        ++endedEarly;
      }
    }
    EXPECT_GT(endedEarly, 0) << "no seed reaches the best possible answer within the budget";
  }
}

// The game gives each search the distance of the best possible answer of its draw: on
// a draw whose best answer is 399 away, 399.
class GameSearchGoal : public TestSupport::ScriptedGameTest {};

TEST_F(GameSearchGoal, TheDriverGivesTheSearchTheBestPossibleDistance) {
  Game::FirstGame own;
  own.kind = Game::FirstGame::Kind::OwnNumbers;
  own.numbers = kUnsolvable;
  rig.ChooseNextGame(own);
  solver.Script({{0, {600, "15*(10*(1+1+1+1))"}}});
  rig.Start();
  solver.WaitForSearches(1);
  const std::vector<TestSupport::SearchRecord> searches = solver.Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].numbers, kUnsolvable);
  EXPECT_EQ(searches[0].bestPossibleDistance, std::optional<int64_t>(kUnsolvableBest));
}

}  // namespace
