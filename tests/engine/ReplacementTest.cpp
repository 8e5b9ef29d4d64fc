// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GaReplaceWorst.h"

namespace EngineTest {
namespace {

// Checks how replaceWorst merges an offspring set into a population. Each test builds a population
// of six members or fewer, and the merging tests go through Replace, which wraps plain values in
// chromosomes, applies the operation and checks that the offspring set was emptied. Results are
// read back in sorted order, best first, so an expected list shows both who survived and where
// they stand.
class ReplacementTest : public EngineFixture {
 protected:
  void Replace(GaPopulation& population, std::initializer_list<int32_t> values, int32_t size) {
    GaOffspringSet offspring;
    // An arbitrary id, distinct from the -1 that the original members carry, so a newcomer can be
    // told from them.
    offspring.producer = 3;
    for (int32_t value : values) offspring.chromosomes.push_back(Make(value));
    replaceWorst.Apply(GaReplacementParams(size), population, offspring);
    EXPECT_TRUE(offspring.chromosomes.empty());
  }

  GaReplaceWorst replaceWorst;
};

TEST_F(ReplacementTest, OffspringTakeThePlacesOfTheWorstAndThePopulationIsSortedAgain) {
  struct Case {
    std::initializer_list<int32_t> offspring;
    int32_t size;
    std::vector<int32_t> expected;
  };
  const Case cases[] = {
      {{25, 5}, 8, {60, 50, 40, 30, 25, 5}},          // 20 and 10 go, even for a worse newcomer
      {{70, 1, 45}, 2, {70, 60, 50, 45, 40, 30}},     // only the best two of three offspring
      {{}, 8, {60, 50, 40, 30, 20, 10}},
      {{99}, 0, {60, 50, 40, 30, 20, 10}},
      {{1, 2, 3, 4, 5, 6, 7, 8}, 8, {8, 7, 6, 5, 4, 3}},  // no more than the population holds
  };
  for (const Case& c : cases) {
    auto population = PopulationOf({10, 20, 30, 40, 50, 60});
    Replace(*population, c.offspring, c.size);
    EXPECT_EQ(Values(*population), c.expected);
  }
  // Each round's population has gone out of scope by now, so a chromosome leaked by any case would
  // raise this count.
  EXPECT_EQ(config.alive.load(), 1);  // everything released but the prototype
}

TEST_F(ReplacementTest, NewMembersRecordTheirProducerAndRankBeforeEqualOlderOnes) {
  auto population = PopulationOf({10, 20, 30, 40});
  // Position 2 of 40, 30, 20, 10. Both 20s look alike by value afterwards, so the address tells
  // which one moved to position 3.
  const GaChromosome* older20 = population->GetAt(2).GetChromosome().GetRawPtr();
  Replace(*population, {20}, 1);  // replaces the 10
  EXPECT_EQ(Values(*population), (std::vector<int32_t>{40, 30, 20, 20}));
  EXPECT_EQ(population->GetAt(2).GetProducer(), 3);
  EXPECT_EQ(population->GetAt(3).GetChromosome().GetRawPtr(), older20);
  EXPECT_EQ(population->GetAt(3).GetProducer(), -1);
}

// With more offspring than places, the best go in; among equally fit ones those made
// first (the order of the offspring set), whatever their values.
TEST_F(ReplacementTest, AmongEquallyFitOffspringThoseMadeFirstGoIn) {
  config.fitnessModulo = 10;  // 23, 13 and 3 are equally fit (4), 9 is fitter (10)
  auto population = PopulationOf({1, 1, 1, 1});
  GaOffspringSet offspring;
  for (int32_t value : {23, 13, 9, 3}) offspring.chromosomes.push_back(Make(value));
  replaceWorst.Apply(GaReplacementParams(3), *population, offspring);
  EXPECT_EQ(Values(*population), (std::vector<int32_t>{9, 13, 23, 1}))
      << "9, then 23 and 13 in the order they were made (the later inserted ranks first)";
}

TEST_F(ReplacementTest, CountsTheMembersThatStay) {
  auto population = PopulationOf({1, 2, 3, 4, 5});
  EXPECT_EQ(replaceWorst.CountStaying(GaReplacementParams(2), *population), 3);
  // A size above the five members counts as five, giving 0 and not -3.
  EXPECT_EQ(replaceWorst.CountStaying(GaReplacementParams(8), *population), 0);
}

}  // namespace
}  // namespace EngineTest
