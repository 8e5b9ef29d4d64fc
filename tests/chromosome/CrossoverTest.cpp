// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Crossover: node selection with its redraw rule, grafting with renumbering of clashing
// leaves, and the whole operation with normalisation, on scripted draws.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TreeLetters.h"
#include "TreeNotation.h"
#include "chromosome/RkaChromosome.h"
#include "chromosome/RkaCrossover.h"
#include "chromosome/RkaFitnessOperation.h"
#include "chromosome/TreeOperations.h"
#include "engine/GaRandom.h"

namespace {

using RKA::ExpressionNode;
using RKA::RkaChromosome;
using TreeNotation::Letters;
using TreeNotation::MakeChromosome;
using TreeNotation::TestConfig;

// Everything a crossover must leave as it was in a parent.
std::string Snapshot(const RkaChromosome& chromosome) {
  return Letters(chromosome.root) + " " + chromosome.GetExpressionText() + " [" +
         TreeNotation::CheckInvariants(chromosome.root) + "] " + std::to_string(chromosome.GetFitness());
}

class CrossoverTest : public ::testing::Test {
 protected:
  void SetUp() override { test.config.fitnessOperation = &fitness; }

  std::unique_ptr<RkaChromosome> Parent(const char* tree) {
    auto chromosome = MakeChromosome(test.config, tree);
    chromosome->UpdateFitness();
    return chromosome;
  }

  // Crosses the two parents on the scripted integer draws, checks that every draw was
  // used and that neither parent changed, and returns the offspring.
  GaChromosomePtr Cross(const RkaChromosome& first, const RkaChromosome& second, std::vector<int32_t> draws) {
    const std::string firstBefore = Snapshot(first);
    const std::string secondBefore = Snapshot(second);
    const ExpressionNode* firstRoot = first.root;
    GaScriptedDraws script(std::move(draws), {});
    GaChromosomePtr offspring = crossover.Apply(&first, &second);
    EXPECT_EQ(script.IntegersLeft(), 0u);
    EXPECT_EQ(Snapshot(first), firstBefore);
    EXPECT_EQ(Snapshot(second), secondBefore);
    EXPECT_EQ(first.root, firstRoot);
    return offspring;
  }

  // Numbers a..f; no two sums, differences or products of these trees collide in a way
  // that would make normalisation prune the offspring of the cases below.
  TestConfig test{{2, 3, 4, 7, 8, 9}, 10};
  RKA::RkaFitnessOperation fitness;
  RKA::RkaCrossover crossover;
};

TEST_F(CrossoverTest, TakesNoParameters) {
  EXPECT_EQ(crossover.CreateDefaultParams(), nullptr);
  EXPECT_TRUE(crossover.AcceptsParams(nullptr));
}

TEST_F(CrossoverTest, NodeAtPreorderIndexVisitsNodeThenLeftThenRight) {
  auto chromosome = MakeChromosome(test.config, "( ( ( a-b )*c )-( d+e ) )");
  const char* expected[] = {"( ( ( a-b )*c )-( d+e ) )", "( ( a-b )*c )", "( a-b )", "a", "b", "c", "( d+e )", "d",
                            "e"};
  for (int32_t position = 0; position < 9; ++position)
    EXPECT_EQ(Letters(RKA::NodeAtPreorderIndex(chromosome->root, position)), expected[position]) << position;
}

TEST_F(CrossoverTest, MarkUsedNumbersSkipsTheExcludedSubtree) {
  auto chromosome = MakeChromosome(test.config, "( ( ( a-b )*c )-( d+f ) )");
  struct MarkCase {
    int32_t excludedPosition;  // -1: nothing excluded
    const char* freeNumbers;
  };
  const MarkCase cases[] = {{-1, "e"}, {0, "abcdef"}, {2, "abe"}, {3, "ae"}, {6, "def"}, {8, "ef"}};
  for (const MarkCase& c : cases) {
    RKA::AvailableNumbers available;
    const ExpressionNode* excluded =
        c.excludedPosition < 0 ? nullptr : RKA::NodeAtPreorderIndex(chromosome->root, c.excludedPosition);
    RKA::MarkUsedNumbers(available, chromosome->root, excluded);
    std::string freeNumbers;
    for (int32_t index = 0; index < 6; ++index)
      if (available.IsFree(index)) freeNumbers += static_cast<char>('a' + index);
    EXPECT_EQ(freeNumbers, c.freeNumbers) << c.excludedPosition;
  }
}

TEST_F(CrossoverTest, GraftRenumbersClashingLeavesFromTheRight) {
  struct GraftCase {
    const char* what;
    const char* tree;
    int32_t replacedPosition;
    const char* donor;
    const char* expected;
  };
  const GraftCase cases[] = {
      {"a clashes and takes the highest free number; d is free", "( ( a+b )*c )", 4, "( a-d )",
       "( ( a+b )*( f-d ) )"},
      {"the rightmost clashing leaf takes the highest free number", "( ( a+b )-c )", 4, "( ( a*b )+d )",
       "( ( a+b )-( ( e*f )+d ) )"},
      {"numbers used by the tree are skipped", "( ( a+f )*c )", 4, "( f-a )", "( ( a+f )*( d-e ) )"},
      {"the replaced subtree's numbers are free again", "( ( a+b )*c )", 1, "( c-a )", "( ( f-a )*c )"},
      {"replacing the root keeps the donor's numbers", "( a+b )", 0, "( ( a*c )-d )", "( ( a*c )-d )"},
      {"a leaf donor used elsewhere in the tree", "( a+b )", 2, "a", "( a+f )"},
      {"a leaf donor whose number is free", "( a+b )", 2, "d", "( a+d )"},
      {"two single leaves", "a", 0, "c", "c"},
  };
  for (const GraftCase& c : cases) {
    auto first = MakeChromosome(test.config, c.tree);
    auto donor = MakeChromosome(test.config, c.donor);
    const std::string firstBefore = Letters(first->root);
    const std::string donorBefore = Letters(donor->root);
    const ExpressionNode* replaced = RKA::NodeAtPreorderIndex(first->root, c.replacedPosition);
    ExpressionNode* grafted = RKA::GraftedCopy(first->root, replaced, donor->root);
    EXPECT_EQ(Letters(grafted), c.expected) << c.what;
    EXPECT_EQ(TreeNotation::CheckInvariants(grafted), "") << c.what;
    // Copies only: the trees it was made from are as they were.
    EXPECT_EQ(Letters(first->root), firstBefore) << c.what;
    EXPECT_EQ(Letters(donor->root), donorBefore) << c.what;
    RKA::FreeSubtree(grafted);
  }
}

TEST_F(CrossoverTest, SelectionDrawsOffspringThenDonorOverEveryPosition) {
  auto offspring = MakeChromosome(test.config, "( ( a+b )*c )");
  auto donor = MakeChromosome(test.config, "( d-e )");
  {
    GaScriptedDraws script({4, 2});  // the last position of each tree
    const RKA::CrossoverNodes nodes = RKA::SelectCrossoverNodes(*offspring, *donor);
    EXPECT_EQ(nodes.replaced, RKA::NodeAtPreorderIndex(offspring->root, 4));
    EXPECT_EQ(nodes.donor, donor->root->right);  // the donor's own node, copied only by the graft
  }
  // Positions past the end of either tree are outside the drawn range.
  {
    GaScriptedDraws script({5});
    EXPECT_THROW(RKA::SelectCrossoverNodes(*offspring, *donor), std::logic_error);
  }
  {
    GaScriptedDraws script({0, 3});
    EXPECT_THROW(RKA::SelectCrossoverNodes(*offspring, *donor), std::logic_error);
  }
}

TEST_F(CrossoverTest, SelectionRedrawsBothNodesUntilTheDonorFits) {
  // All six numbers in use: a donor fits only in place of at least as many leaves.
  auto offspring = MakeChromosome(test.config, "( ( ( a+b )*( c+d ) )-( e*f ) )");
  auto donor = MakeChromosome(test.config, "( ( a-b )/c )");
  // Leaf a for a-b (too big), e*f for the whole donor (too big), then a+b for a-b.
  GaScriptedDraws script({3, 1, 8, 0, 2, 1});
  const RKA::CrossoverNodes nodes = RKA::SelectCrossoverNodes(*offspring, *donor);
  EXPECT_EQ(script.IntegersLeft(), 0u);
  EXPECT_EQ(nodes.replaced, RKA::NodeAtPreorderIndex(offspring->root, 2));
  EXPECT_EQ(Letters(nodes.donor), "( a-b )");
}

TEST_F(CrossoverTest, SelectionAcceptsADonorExactlyAsLargeAsTheRoomLeft) {
  // Three leaves, three numbers free: in place of a leaf a donor of up to four leaves fits.
  auto offspring = MakeChromosome(test.config, "( ( a+b )*c )");
  auto donor = MakeChromosome(test.config, "( ( ( ( a-b )/c )*d )+e )");
  GaScriptedDraws script({4, 0, 4, 1});  // c for five leaves, then c for four
  const RKA::CrossoverNodes nodes = RKA::SelectCrossoverNodes(*offspring, *donor);
  EXPECT_EQ(script.IntegersLeft(), 0u);
  EXPECT_EQ(nodes.replaced, offspring->root->right);
  EXPECT_EQ(Letters(nodes.donor), "( ( ( a-b )/c )*d )");
}

TEST_F(CrossoverTest, OffspringIsGraftedThenNormalised) {
  auto first = Parent("( ( a+b )*c )");
  auto second = Parent("( a-d )");
  GaChromosomePtr result = Cross(*first, *second, {4, 0});
  ASSERT_EQ(result.GetReferenceCount(), 1);
  const auto& offspring = static_cast<const RkaChromosome&>(*result);
  // ( ( a+b )*( f-d ) ) with its product chain sorted by value: 9 - 7 before 2 + 3.
  EXPECT_EQ(Letters(offspring.root), "( ( f-d )*( a+b ) )");
  EXPECT_EQ(offspring.GetExpressionText(), "( ( 9-7 )*( 2+3 ) )");
  EXPECT_EQ(TreeNotation::CheckInvariants(offspring.root), "");
  EXPECT_EQ(offspring.GetConfig(), &test.config);
  EXPECT_EQ(offspring.mutationBackup, nullptr);
  // The offspring hits the target 10 but keeps the first parent's fitness (20 is off by 10).
  EXPECT_EQ(offspring.GetFitness(), first->GetFitness());
  EXPECT_FLOAT_EQ(offspring.GetFitness(), 1.0f / 11.0f);
}

TEST_F(CrossoverTest, OffspringOfTheEdgeCases) {
  struct CrossCase {
    const char* what;
    const char* first;
    const char* second;
    std::vector<int32_t> draws;
    const char* expected;
  };
  const CrossCase cases[] = {
      {"root replaced: a copy of the donor subtree", "( a+b )", "( ( a*c )-d )", {0, 0}, "( ( a*c )-d )"},
      {"root replaced by a donor's inner subtree", "( a+b )", "( ( d*c )-a )", {0, 1}, "( c*d )"},
      {"both parents single leaves", "a", "c", {0, 0}, "c"},
      {"single-leaf donor already used", "( b+a )", "a", {1, 0}, "( a+f )"},
      {"single-leaf first parent", "e", "( ( a*c )-d )", {0, 2}, "a"},
      {"first parent uses all six numbers", "( ( ( a+b )*( c+d ) )-( e*f ) )", "( ( a-b )/c )", {3, 1, 8, 0, 2, 1},
       "( ( ( a-b )*( c+d ) )-( e*f ) )"},
  };
  for (const CrossCase& c : cases) {
    auto first = Parent(c.first);
    auto second = Parent(c.second);
    GaChromosomePtr result = Cross(*first, *second, c.draws);
    const auto& offspring = static_cast<const RkaChromosome&>(*result);
    EXPECT_EQ(Letters(offspring.root), c.expected) << c.what;
    EXPECT_EQ(TreeNotation::CheckInvariants(offspring.root), "") << c.what;
    EXPECT_EQ(offspring.GetFitness(), first->GetFitness()) << c.what;
  }
}

TEST(CrossoverEqualValues, EqualValuesAtDifferentIndexesDoNotClash) {
  // a and b are both 7: b is another number and stays as it is.
  TestConfig test{{7, 7, 3, 4, 5, 6}};
  auto first = MakeChromosome(test.config, "( a+c )");
  auto second = MakeChromosome(test.config, "( b-d )");
  RKA::RkaCrossover crossover;
  GaScriptedDraws script({2, 0});
  GaChromosomePtr result = crossover.Apply(first.get(), second.get());
  const auto& offspring = static_cast<const RkaChromosome&>(*result);
  EXPECT_EQ(Letters(offspring.root), "( ( b-d )+a )");
  EXPECT_EQ(offspring.GetExpressionText(), "( ( 7-4 )+7 )");
}

}  // namespace
