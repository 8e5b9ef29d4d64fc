// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The search that the builder prepares takes its level's chances of crossover and
// mutation, and a level never keeps those of the search before it.

#include "game/SearchBuilder.h"

#include <gtest/gtest.h>

#include "engine/GaInitialization.h"
#include "game/LevelSearch.h"
#include "support/StatisticsOnlyAlgorithm.h"

namespace {

class SilentObserver : public GaObserver {
 public:
  void OnStatisticsChanged(const GaStatistics&, const GaAlgorithm&) override {}
  void OnBestChromosomeChanged(const GaChromosome&, const GaAlgorithm&) override {}
  void OnAlgorithmStateChanged(int32_t, const GaAlgorithm&) override {}
};

TEST(SearchBuilderTest, EachSearchHasTheOperatorRatesOfItsLevel) {
  GaInitialize();
  TestSupport::ManualGaClock clock;
  clock.now = 1;
  SilentObserver observer;
  Game::SearchBuilder builder(clock, 2, 60);
  const Game::DrawnNumbers numbers = {1, 2, 3, 4, 25, 100, 321};

  using Game::StrengthLevel;
  for (const StrengthLevel level : {StrengthLevel::Standard, StrengthLevel::Expert, StrengthLevel::Standard,
                                    StrengthLevel::Expert, StrengthLevel::Easy}) {
    SCOPED_TRACE(Game::StrengthLevelName(level));
    const Game::LevelSearch wanted = Game::SearchOfLevel(level);
    const GaAlgorithm& algorithm = builder.Prepare(numbers, wanted, {}, observer);
    const GaChromosomeParams& rates = algorithm.GetPopulation().GetPrototype()->GetChromosomeParams();
    EXPECT_EQ(rates.crossoverProbability, wanted.crossoverProbability);
    EXPECT_EQ(rates.mutationProbability, wanted.mutationProbability);
    EXPECT_TRUE(rates.improvingMutationsOnly);
    EXPECT_EQ(rates.mutationSize, 1);
  }

  // The standard game's search keeps its own rates; Expert's differ from them.
  const Game::LevelSearch standard = Game::SearchOfLevel(StrengthLevel::Standard);
  EXPECT_EQ(standard.crossoverProbability, 0.8f);
  EXPECT_EQ(standard.mutationProbability, 0.3f);
  const Game::LevelSearch expert = Game::SearchOfLevel(StrengthLevel::Expert);
  EXPECT_NE(expert.crossoverProbability, standard.crossoverProbability);
  EXPECT_NE(expert.mutationProbability, standard.mutationProbability);
}

}  // namespace
