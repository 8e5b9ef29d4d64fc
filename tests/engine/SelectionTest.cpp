// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "EngineFixture.h"
#include "engine/GaRandom.h"
#include "engine/GaSelectRouletteWheel.h"

namespace EngineTest {
namespace {

class SelectionTest : public EngineFixture {
 protected:
  // Selects over the members' fitness in population order, as a worker copies it.
  std::vector<int32_t> Select(const GaPopulation& population, int32_t size, bool duplicates) {
    fitness.clear();
    for (int32_t position = 0; position < population.GetCount(); ++position)
      fitness.push_back(population.GetFitnessAt(position));
    roulette.Apply(std::span<const float>(fitness), GaSelectDuplicatesParams(size, duplicates), result);
    return result.positions;
  }

  GaSelectRouletteWheel roulette;
  GaSelectionResultSet result;
  std::vector<float> fitness;
};

// Fitness is value + 1: the weights below are 4, 3, 2, 1 (running sums 4, 7, 9, 10).
TEST_F(SelectionTest, EachDrawIsABinarySearchOfTheRunningSums) {
  auto population = PopulationOf({3, 2, 1, 0});
  struct Case {
    float draw;
    int32_t position;
  };
  for (Case c : {Case{0.0f, 0}, Case{0.399f, 0}, Case{0.401f, 1}, Case{0.69f, 1}, Case{0.701f, 2}, Case{0.89f, 2},
                 Case{0.901f, 3}, Case{0.9999f, 3}}) {
    GaScriptedDraws script({}, {c.draw});
    EXPECT_EQ(Select(*population, 1, false), std::vector<int32_t>{c.position}) << c.draw;
  }
}

// A member of weight 0 owns no share of the wheel, even where it stands first (the
// smaller fitness is better here): a draw of 0 and a draw on a running sum both go
// to the member above. Weights 0, 2, 6 (running sums 0, 2, 8).
TEST_F(SelectionTest, AMemberOfWeightZeroIsNeverDrawn) {
  Sizes sizes;
  sizes.population = 3;
  GaPopulation population(&prototype, MakeConfiguration(sizes, "GaMinFitnessComparator"));
  const int32_t values[] = {5, -1, 1};
  for (int32_t i = 0; i < 3; ++i) population.Replace(i, Make(values[i]));
  population.Sort();
  ASSERT_EQ(Values(population), (std::vector<int32_t>{-1, 1, 5}));
  struct Case {
    float draw;
    int32_t position;
  };
  for (Case c : {Case{0.0f, 1}, Case{0.2499f, 1}, Case{0.25f, 2}, Case{0.9999f, 2}}) {
    GaScriptedDraws script({}, {c.draw});
    EXPECT_EQ(Select(population, 1, false), std::vector<int32_t>{c.position}) << c.draw;
  }
}

TEST_F(SelectionTest, WithoutDuplicatesADrawOfATakenMemberIsDrawnAgain) {
  auto population = PopulationOf({3, 2, 1, 0});
  {
    GaScriptedDraws script({}, {0.1f, 0.2f, 0.95f});
    EXPECT_EQ(Select(*population, 2, false), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(script.FloatsLeft(), 0u);
  }
  GaScriptedDraws withDuplicates({}, {0.1f, 0.2f});
  EXPECT_EQ(Select(*population, 2, true), (std::vector<int32_t>{0, 0}));
}

TEST_F(SelectionTest, ProportionsFollowTheFitness) {
  GaGlobalRandomGenerator.Seed(11);
  auto population = PopulationOf({7, 5, 3, 1, 0});  // weights 8, 6, 4, 2, 1 of 21
  std::vector<int32_t> hits(5, 0);
  const int32_t draws = 42000;
  for (int32_t i = 0; i < draws; ++i) ++hits[std::size_t(Select(*population, 1, false)[0])];
  const double weights[] = {8, 6, 4, 2, 1};
  for (std::size_t i = 0; i < 5; ++i) {
    double expected = draws * weights[i] / 21.0;
    EXPECT_NEAR(hits[i], expected, expected * 0.08) << "position " << i;
  }
}

TEST_F(SelectionTest, SuccessiveDrawsWithoutDuplicatesShareOutTheRemainingWeight) {
  // Weights 8, 1, 1. After the 8 the two small ones are equally likely; after a small
  // one the 8 holds 8 of the 9 left.
  GaGlobalRandomGenerator.Seed(12);
  auto population = PopulationOf({7, 0, 0});
  int32_t bigThenSmall = 0, smallThenBig = 0;
  const int32_t draws = 20000;
  for (int32_t i = 0; i < draws; ++i) {
    std::vector<int32_t> chosen = Select(*population, 2, false);
    ASSERT_EQ(chosen.size(), 2u);
    ASSERT_NE(chosen[0], chosen[1]);
    if (chosen[0] == 0 && chosen[1] == 1) ++bigThenSmall;
    if (chosen[0] != 0 && chosen[1] == 0) ++smallThenBig;
  }
  EXPECT_NEAR(bigThenSmall, draws * 0.4, draws * 0.02);
  EXPECT_NEAR(smallThenBig, draws * 0.2 * 8.0 / 9.0, draws * 0.02);
}

TEST_F(SelectionTest, NeverSelectsAMemberTwiceInOneStep) {
  GaGlobalRandomGenerator.Seed(13);
  GaPopulation population(&prototype, MakeConfiguration());
  auto dominated = PopulationOf({100000, 1, 2, 3, 4, 5, 6, 7, 8, 9});  // one member holds nearly all weight
  for (int32_t round = 0; round < 500; ++round) {
    for (const GaPopulation* p : {&population, dominated.get()}) {
      std::vector<int32_t> chosen = Select(*p, 8, false);
      ASSERT_EQ(chosen.size(), 8u);
      std::set<int32_t> distinct(chosen.begin(), chosen.end());
      ASSERT_EQ(distinct.size(), 8u);
      for (int32_t position : chosen) ASSERT_TRUE(position >= 0 && position < p->GetCount());
    }
  }
}

TEST_F(SelectionTest, SmallPopulationsAndZeroWeights) {
  auto two = PopulationOf({4, 9});
  std::vector<int32_t> all = Select(*two, 8, false);  // more wanted than there are members
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Select(*two, 0, false).size(), 0u);

  // No member has a positive weight (fitness -1 and 0): the draw is uniform.
  auto zero = PopulationOf({-1, -2, -1});
  GaScriptedDraws script({2, 0});
  std::vector<int32_t> chosen = Select(*zero, 2, false);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0], 2);
  EXPECT_NE(chosen[1], 2);  // drawn among the two left
}

}  // namespace
}  // namespace EngineTest
