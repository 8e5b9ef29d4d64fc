// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's plot: cleared with the solutions list at the start of each
// search, then the population's best and mean fitness every 1000 generations and at
// the last one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/GaInitialization.h"
#include "engine/GaRandom.h"
#include "game/CpuPlayer.h"
#include "game/LevelSearch.h"
#include "support/FakeControls.h"
#include "support/RealTimeLimit.h"
#include "support/RecordingPorts.h"
#include "support/TestClock.h"

namespace {

using Game::DrawnNumbers;

using TestSupport::PlotEvent;
using TestSupport::RecordingPlot;

constexpr DrawnNumbers kSolvable = {3, 7, 2, 8, 15, 75, 617};
constexpr DrawnNumbers kUnsolvable = {1, 1, 1, 1, 10, 15, 999};

class CpuPlayerPlotTest : public testing::Test {
 protected:
  void SetUp() override {
    GaInitialize();
    GaGlobalRandomGenerator.Seed(1234);
    Game::CpuPlayerSettings settings;
    settings.workers = 1;
    player_ = std::make_unique<Game::CpuPlayer>(label_, list_, clock_, settings, &plot_);
  }
  void TearDown() override {
    player_.reset();
    GaGlobalRandomGenerator.SeedFromDevice();
  }

  // The clock never moves: the search ends on its exact hit, or on a stop request.
  void Solve(const DrawnNumbers& numbers) {
    TestSupport::RunOnThread([&] { player_->Solve(numbers, Game::StrengthLevel::Standard); }, "the search to end");
  }

  TestSupport::TestClock clock_{5000};
  TestSupport::FakeLabel label_;
  TestSupport::FakeList list_;
  RecordingPlot plot_;
  std::unique_ptr<Game::CpuPlayer> player_;
};

// A point every 1000 generations from 0, and one for the last generation unless it is
// such a point: on searches whose length a generation budget fixes (the draw has no
// exact answer, and the clock never moves).
TEST_F(CpuPlayerPlotTest, EveryThousandthGenerationAndTheLast) {
  const std::pair<int32_t, std::vector<int>> rows[] = {
      {1, {0, 1}},
      {999, {0, 999}},
      {1000, {0, 1000}},
      {1001, {0, 1000, 1001}},
      {3000, {0, 1000, 2000, 3000}},
      {3500, {0, 1000, 2000, 3000, 3500}},
  };
  for (const auto& [budget, generations] : rows) {
    SCOPED_TRACE(budget);
    std::size_t rowsAtClear = 1;
    plot_.onClear = [&] { rowsAtClear = list_.Rows().size(); };
    const std::size_t before = plot_.Events().size();
    Game::LevelSearch search;
    search.generationBudget = budget;
    TestSupport::RunOnThread([&] { player_->Solve(kUnsolvable, search); }, "the search to end at its budget");
    ASSERT_EQ(player_->LastGenerations(), budget);

    const std::vector<PlotEvent> all = plot_.Events();
    const std::vector<PlotEvent> events(all.begin() + std::ptrdiff_t(before), all.end());
    ASSERT_EQ(events.size(), generations.size() + 1);
    EXPECT_TRUE(events[0].clear);
    EXPECT_EQ(rowsAtClear, 0u);  // cleared with the list
    double previousBest = 0;
    for (std::size_t i = 1; i < events.size(); ++i) {
      const PlotEvent& point = events[i];
      ASSERT_FALSE(point.clear);
      EXPECT_EQ(point.generation, generations[i - 1]);
      // Fitness is 1 / (distance + 1); the best member never gets worse.
      EXPECT_GT(point.mean, 0.0);
      EXPECT_LE(point.mean, point.best);
      EXPECT_LT(point.best, 1.0);  // no exact answer
      EXPECT_GE(point.best, previousBest);
      previousBest = point.best;
    }

    // The last point is the population of the list's last block: the same best, and
    // the mean of its 32 members (shown there to two decimals).
    const std::vector<TestSupport::ShownRow> listRows = list_.Rows();
    ASSERT_GE(listRows.size(), 33u);
    EXPECT_EQ(listRows[0].chromosome, "---- Generation " + std::to_string(budget) + " ----");
    double sum = 0;
    for (std::size_t i = 1; i <= 32; ++i) sum += std::atof(listRows[i].fitness.c_str());
    EXPECT_NEAR(events.back().mean, sum / 32, 0.005);
    EXPECT_NEAR(events.back().best, std::atof(listRows[1].fitness.c_str()), 0.005);
  }
}

TEST_F(CpuPlayerPlotTest, EachSearchStartsAFreshPlot) {
  Solve(kSolvable);
  const std::size_t first = plot_.Events().size();
  Solve(kSolvable);
  const std::vector<PlotEvent> events = plot_.Events();
  ASSERT_GT(events.size(), first + 2);
  EXPECT_TRUE(events[first].clear);
  EXPECT_EQ(events[first + 1].generation, 0);
  for (std::size_t i = first + 1; i < events.size(); ++i) EXPECT_FALSE(events[i].clear);
}

// A search stopped before it begins ends at generation 0, which its statistics
// notification has plotted: one point, not two.
TEST_F(CpuPlayerPlotTest, ASearchStoppedAtOnceHasOnePoint) {
  plot_.onClear = [&] { std::thread([&] { player_->StopSolving(); }).join(); };
  Solve(kUnsolvable);
  const std::vector<PlotEvent> events = plot_.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].clear);
  EXPECT_EQ(events[1].generation, 0);
  EXPECT_GT(events[1].best, 0.0);
  EXPECT_LE(events[1].mean, events[1].best);
}

}  // namespace
