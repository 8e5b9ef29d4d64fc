// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "BoundedWait.h"
#include "EngineFixture.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaObserver.h"
#include "engine/GaRandom.h"
#include "engine/GaRandomRestart.h"

namespace EngineTest {
namespace {

class RandomRestartTest : public EngineFixture {
 protected:
  // One generation: the worst member gives way to newcomer (unless 0), then the
  // operation looks at the population. Returns whether it restarted.
  bool Generation(GaPopulation& population, int32_t newcomer, const GaStagnationParams& parameters) {
    if (newcomer != 0) {
      population.Replace(population.GetCount() - 1, Make(newcomer));
      population.Sort();
    }
    population.NextGeneration();
    return restart.Apply(parameters, population, state, 7);
  }

  GaRandomRestart restart;
  GaStagnationState state;
};

TEST_F(RandomRestartTest, RestartsAfterTheGivenGenerationsWithoutABetterBest) {
  struct Case {
    const char* what;
    std::vector<int32_t> newcomers;  // per generation from 1 on; 0: none
    std::vector<int32_t> restartsAt;
  };
  // Counted from the first look of the run (generation 1); three generations without a
  // better best fitness make a restart.
  const Case cases[] = {
      {"never better", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 7, 10}},
      {"better at 3", {0, 0, 50, 0, 0, 0, 0, 0, 0}, {6, 9}},
      {"better at 3 and 5", {0, 0, 50, 0, 60, 0, 0, 0}, {8}},
      {"equal is not better", {0, 0, 40, 0, 0}, {4}},
      {"worse is not better", {0, 35, 0, 0, 0}, {4}},
  };
  const GaStagnationParams parameters(3, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto population = PopulationOf({10, 20, 30, 40});
    state = {};
    // Fresh members are drawn from 0 to 1000 and, scripted, never beat the best.
    GaScriptedDraws draws(std::vector<int32_t>(3 * c.restartsAt.size(), 1), {});
    std::vector<int32_t> restarts;
    for (std::size_t g = 0; g < c.newcomers.size(); ++g)
      if (Generation(*population, c.newcomers[g], parameters)) restarts.push_back(int32_t(g) + 1);
    EXPECT_EQ(restarts, c.restartsAt);
    EXPECT_EQ(state.restarts, int32_t(c.restartsAt.size()));
    EXPECT_EQ(draws.IntegersLeft(), 0u);
  }
}

TEST_F(RandomRestartTest, KeepsTheBestAndRefillsTheRestFromThePrototype) {
  struct Case {
    int32_t kept;
    std::vector<int32_t> draws;  // the fresh members' values, in the order made
    std::vector<int32_t> expected;
  };
  const Case cases[] = {
      {1, {5, 900, 7}, {900, 40, 7, 5}},  // a fresh member may beat the one kept
      {2, {5, 6}, {40, 30, 6, 5}},
      {0, {1, 2, 3, 4}, {4, 3, 2, 1}},
      {9, {}, {40, 30, 20, 10}},  // keeps everyone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    auto population = PopulationOf({10, 20, 30, 40});
    const int64_t insertedBefore = population->GetInsertionCount();
    state = {};
    const GaStagnationParams parameters(1, c.kept);
    GaScriptedDraws draws(c.draws, {});
    EXPECT_FALSE(Generation(*population, 0, parameters));  // the count starts
    EXPECT_EQ(Generation(*population, 0, parameters), !c.draws.empty());
    EXPECT_EQ(Values(*population), c.expected);
    EXPECT_EQ(draws.IntegersLeft(), 0u);
    int32_t fresh = 0;
    for (int32_t position = 0; position < population->GetCount(); ++position) {
      const GaScaledChromosome& entry = population->GetAt(position);
      // Fitness current, as the population compares it.
      EXPECT_EQ(population->GetFitnessAt(position), float(ValueAt(*population, position) + 1));
      if (entry.GetInsertionNumber() <= insertedBefore) continue;
      ++fresh;
      EXPECT_EQ(entry.GetProducer(), 7) << position;
    }
    EXPECT_EQ(fresh, int32_t(c.draws.size()));
    EXPECT_EQ(config.alive.load(), 1 + population->GetCount());  // the replaced ones are released
  }
}

TEST_F(RandomRestartTest, ANewRunStartsTheCountAfresh) {
  auto population = PopulationOf({10, 20, 30, 40});
  const GaStagnationParams parameters(3, 1);
  GaScriptedDraws draws({1, 1, 1}, {});
  for (int g = 0; g < 3; ++g) EXPECT_FALSE(Generation(*population, 0, parameters));
  population->SetCurrentGeneration(0);  // the next run
  for (int g = 0; g < 3; ++g) EXPECT_FALSE(Generation(*population, 0, parameters)) << g;
  EXPECT_TRUE(Generation(*population, 0, parameters));
  EXPECT_EQ(state.restarts, 1);
}

TEST_F(RandomRestartTest, AcceptsAtLeastOneGenerationAndAnyKeptCount) {
  EXPECT_TRUE(restart.AcceptsParams(restart.CreateDefaultParams().get()));
  EXPECT_TRUE(restart.AcceptsParams(&static_cast<const GaParameters&>(GaStagnationParams(1, 0))));
  EXPECT_FALSE(restart.AcceptsParams(&static_cast<const GaParameters&>(GaStagnationParams(0, 1))));
  EXPECT_FALSE(restart.AcceptsParams(&static_cast<const GaParameters&>(GaStagnationParams(5, -1))));
  EXPECT_FALSE(restart.AcceptsParams(&static_cast<const GaParameters&>(GaGenerationCriteriaParams(5))));
  EXPECT_FALSE(restart.AcceptsParams(nullptr));
  EXPECT_TRUE(GaCatalogue<GaStagnationOperation>::Instance()->IsRegistered("GaRandomRestart"));
}

// Sees each new best chromosome and the population around it.
class RestartObserver : public GaObserver {
 public:
  void OnStatisticsChanged(const GaStatistics&, const GaAlgorithm&) override {}
  void OnBestChromosomeChanged(const GaChromosome&, const GaAlgorithm& algorithm) override {
    const GaPopulation& population = algorithm.GetPopulation();
    generations.push_back(population.GetCurrentGeneration());
    std::vector<int32_t> values;
    for (int32_t i = 0; i < population.GetCount(); ++i)
      values.push_back(static_cast<const ToyChromosome&>(*population.GetAt(i).GetChromosome()).value);
    blocks.push_back(values);
  }
  void OnAlgorithmStateChanged(int32_t, const GaAlgorithm&) override {}

  std::vector<int32_t> generations;
  std::vector<std::vector<int32_t>> blocks;
};

class RestartInAlgorithmTest : public RandomRestartTest, public ::testing::WithParamInterface<int32_t> {};

INSTANTIATE_TEST_SUITE_P(Workers, RestartInAlgorithmTest, ::testing::Values(1, 2));

// Without mutation the offspring are means of their parents and never beat the best
// (500); fresh members are at most 100. So the best stands still from the start, and
// the only notifications are the restarts, every tenth generation from the first.
TEST_P(RestartInAlgorithmTest, RestartsShowAsNewPopulationsAroundTheBest) {
  config.params.mutationProbability = 0.0f;
  config.maxRandomValue = 100;
  GaGlobalRandomGenerator.Seed(5);
  std::vector<int32_t> values(32, 50);
  values[0] = 500;
  auto population = PopulationOf(values);
  GaIncrementalAlgorithm algorithm(population.get(), GaMultithreadingAlgorithmParams(GetParam()));
  GaGenerationCriteria byGeneration;
  algorithm.SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(100));
  algorithm.SetStagnationOperation(&restart, GaStagnationParams(10, 1));
  RestartObserver observer;
  algorithm.GetObservers() += observer;
  algorithm.StartSolving(false);
  Joined("the run to end", algorithm);
  GaGlobalRandomGenerator.SeedFromDevice();

  EXPECT_EQ(observer.generations, (std::vector<int32_t>{11, 21, 31, 41, 51, 61, 71, 81, 91}));
  for (const std::vector<int32_t>& block : observer.blocks) {
    ASSERT_EQ(block.size(), 32u);
    EXPECT_EQ(block[0], 500);
    for (std::size_t i = 1; i < block.size(); ++i) EXPECT_LE(block[i], 100) << i;
  }
  EXPECT_EQ(ValueAt(*population, 0), 500);
  // Every member a restart replaced has been released: the prototype and 32 members live.
  EXPECT_EQ(config.alive.load(), 1 + 32);
}

TEST_F(RandomRestartTest, TheAlgorithmRejectsParametersAndChangesWhileRunning) {
  auto population = PopulationOf({1, 2, 3});
  GaIncrementalAlgorithm algorithm(population.get(), GaMultithreadingAlgorithmParams(1));
  EXPECT_THROW(algorithm.SetStagnationOperation(&restart, GaStagnationParams(0, 1)), std::invalid_argument);
  EXPECT_EQ(algorithm.GetStagnationOperation(), nullptr);
  algorithm.SetStagnationOperation(&restart, GaStagnationParams(3, 1));
  EXPECT_EQ(algorithm.GetStagnationOperation(), &restart);
  algorithm.SetStagnationOperation(nullptr, GaStagnationParams(0, 0));
  EXPECT_EQ(algorithm.GetStagnationOperation(), nullptr);
}

}  // namespace
}  // namespace EngineTest
