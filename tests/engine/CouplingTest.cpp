// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GaSimpleCoupling.h"

namespace EngineTest {
namespace {

class CouplingTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    config.params.crossoverProbability = 1.0f;
    config.params.mutationProbability = 0.0f;
    population = PopulationOf({40, 30, 20, 10});  // positions 0..3 hold 40, 30, 20, 10
  }

  std::vector<const GaScaledChromosome*> Entries(std::initializer_list<int32_t> positions) {
    std::vector<const GaScaledChromosome*> entries;
    for (int32_t position : positions) entries.push_back(&population->GetAt(position));
    return entries;
  }

  // The keys of the members at these positions, as the algorithm passes the staying ones.
  std::vector<GaChromosomeKey> Keys(std::initializer_list<int32_t> positions) {
    std::vector<GaChromosomeKey> keys;
    for (int32_t position : positions) keys.push_back(population->GetKeyAt(position));
    return keys;
  }

  std::vector<int32_t> Couple(const std::vector<const GaScaledChromosome*>& parents,
                              const std::vector<GaChromosomeKey>& others, int32_t offspring, bool check) {
    coupling.Apply(GaCouplingParams(offspring, check), parents, others, result);
    std::vector<int32_t> values;
    for (const GaChromosomePtr& child : result.chromosomes) {
      int32_t modulo = config.fitnessModulo;
      int32_t value = ValueOf(*child);
      EXPECT_EQ(child->GetFitness(), float((modulo > 0 ? value % modulo : value) + 1)) << "fitness must be current";
      values.push_back(ValueOf(*child));
    }
    return values;
  }

  GaSimpleCoupling coupling;
  GaOffspringSet result;
  std::unique_ptr<GaPopulation> population;
};

TEST_F(CouplingTest, PairsConsecutiveParentsWrappingRound) {
  config.recordPairs = true;
  EXPECT_EQ(Couple(Entries({0, 1, 2, 3}), {}, 6, false), (std::vector<int32_t>{35, 25, 15, 25, 35, 25}));
  using Pair = std::pair<int32_t, int32_t>;
  EXPECT_EQ(config.pairs, (std::vector<Pair>{{40, 30}, {30, 20}, {20, 10}, {10, 40}, {40, 30}, {30, 20}}));

  config.pairs.clear();
  EXPECT_EQ(Couple(Entries({2}), {}, 2, false), (std::vector<int32_t>{20, 20}));  // a lone parent pairs with itself
  EXPECT_EQ(config.pairs, (std::vector<Pair>{{20, 20}, {20, 20}}));
  EXPECT_TRUE(Couple({}, {}, 8, false).empty());
}

TEST_F(CouplingTest, WithoutCrossoverTheOffspringIsACopyOfTheFirstParentWithItsFitness) {
  config.params.crossoverProbability = 0.0f;
  int64_t evaluations = config.evaluations.load();
  EXPECT_EQ(Couple(Entries({3, 0, 1}), {}, 3, false), (std::vector<int32_t>{10, 40, 30}));
  EXPECT_EQ(config.crossovers.load(), 0);
  EXPECT_EQ(config.evaluations.load(), evaluations);  // a copy's fitness is already current
  for (std::size_t i = 0; i < result.chromosomes.size(); ++i)
    EXPECT_NE(result.chromosomes[i].GetRawPtr(), population->GetAt(int32_t(i)).GetChromosome().GetRawPtr());
}

TEST_F(CouplingTest, ImprovingMutationIsJudgedAgainstTheOffspringsOwnFitness) {
  // The toy crossover leaves a stale fitness of -1000: judged against it, any change
  // would look like an improvement.
  config.params.mutationProbability = 1.0f;
  struct Case {
    bool improvingOnly;
    int32_t change;
    int32_t expected;
  };
  for (Case c : {Case{true, -1, 35}, Case{true, +1, 36}, Case{false, -1, 34}, Case{false, +1, 36}}) {
    config.params.improvingMutationsOnly = c.improvingOnly;
    config.fixedMutation = c.change;
    EXPECT_EQ(Couple(Entries({0, 1}), {}, 1, false), std::vector<int32_t>{c.expected})
        << c.improvingOnly << " " << c.change;
  }
}

TEST_F(CouplingTest, DuplicateCheckDropsOffspringEqualToStayingMembersOrEarlierOffspring) {
  struct Case {
    std::initializer_list<int32_t> parents;
    std::initializer_list<int32_t> others;  // the members that stay
    bool check;
    std::vector<int32_t> expected;
  };
  const Case cases[] = {
      // 40+20 and 20+40 give 30, a staying member; 20+20 gives 20, only about to be replaced.
      {{0, 2, 2}, {0, 1}, true, {20}},
      {{0, 2, 2}, {0, 1}, false, {30, 20, 30}},
      // Three equal offspring: the first stays, the later ones are dropped.
      {{2, 2, 2}, {}, true, {20}},
      {{2, 2, 2}, {}, false, {20, 20, 20}},
      // Nothing equal: all kept.
      {{0, 3}, {0, 1, 2, 3}, true, {25}},
  };
  for (const Case& c : cases) {
    std::vector<const GaScaledChromosome*> parents = Entries(c.parents);
    EXPECT_EQ(Couple(parents, Keys(c.others), int32_t(parents.size()), c.check), c.expected);
  }
}

TEST_F(CouplingTest, GenesHashesSpareFullComparisonsButFindTheSameDuplicates) {
  // With fitness value % 10 + 1 different values tie: without hashes every tie costs a
  // full comparison, with them only the true duplicates do.
  config.fitnessModulo = 10;
  struct Case {
    bool hash;
    int64_t comparisons;
  };
  for (Case c : {Case{false, 6}, Case{true, 2}}) {
    config.offerHash = c.hash;
    population = PopulationOf({40, 30, 20, 10});  // all tie: newest first, so 10, 20, 30, 40
    config.comparisons = 0;
    // Offspring 15, 25, 35, 25, 10: the second 25 repeats an earlier offspring and the 10
    // a staying member.
    EXPECT_EQ(Couple(Entries({0, 1, 2, 3, 0}), Keys({0, 1}), 5, true), (std::vector<int32_t>{15, 25, 35}))
        << c.hash;
    EXPECT_EQ(config.comparisons.load(), c.comparisons) << c.hash;
    ASSERT_EQ(result.hashes.size(), result.chromosomes.size());
    for (std::size_t i = 0; i < result.chromosomes.size(); ++i)
      EXPECT_EQ(result.hashes[i], result.chromosomes[i]->GetGenesHash());
  }
}

}  // namespace
}  // namespace EngineTest
