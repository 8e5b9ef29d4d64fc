// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random trees: the draws they are made of, in order, and what the new chromosome holds.

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "NormalFormCheck.h"
#include "RandomTrees.h"
#include "TreeNotation.h"
#include "chromosome/RkaChromosome.h"
#include "engine/GaRandom.h"

namespace {

using TreeNotation::CollectIndexes;

using RKA::ExpressionNode;
using RKA::RkaChromosome;
using TreeNotation::TestConfig;

const RkaChromosome& AsRka(const GaChromosomePtr& pointer) { return static_cast<const RkaChromosome&>(*pointer); }

std::string RandomText(const RkaChromosome& prototype, std::vector<int32_t> draws) {
  GaScriptedDraws script(std::move(draws), {});
  GaChromosomePtr chromosome = prototype.CreateRandom();
  EXPECT_EQ(script.IntegersLeft(), 0u);
  return AsRka(chromosome).GetExpressionText();
}

TEST(RandomTree, BuildsTheExampleTreeAndNormalisesIt) {
  TestConfig test({4, 7, 25, 9, 10, 100});
  RkaChromosome prototype(&test.config);
  // d = 2, e = 0: ( 25-4 ) at position 2; then d = 1, e = 0 with Multiply.
  EXPECT_EQ(RandomText(prototype, {3, 2, 0, RKA::Subtract, 1, 0, RKA::Multiply}), "( 7*( 25-4 ) )");
}

struct DrawCase {
  std::vector<int32_t> draws;
  const char* text;
};

TEST(RandomTree, PositionDrawsChooseTheOperands) {
  TestConfig test({4, 7, 25, 9, 10, 100});
  RkaChromosome prototype(&test.config);
  const int32_t s = RKA::Subtract;  // never reordered, so the operand choice shows
  const DrawCase cases[] = {
      // Second step over [7, ( 25-4 )].
      {{3, 2, 0, s, 1, 0, s}, "( ( 25-4 )-7 )"},
      {{3, 2, 0, s, 0, 1, s}, "( ( 25-4 )-7 )"},
      {{3, 2, 0, s, 1, 1, s}, "( 7-( 25-4 ) )"},
      {{3, 2, 0, s, 0, 0, s}, "( 7-( 25-4 ) )"},
      // First step over [4, 7, 25].
      {{3, 0, 0, s, 1, 0, s}, "( 25-( 4-7 ) )"},
      {{3, 1, 1, s, 1, 0, s}, "( ( 7-25 )-4 )"},
      {{3, 2, 2, s, 1, 0, s}, "( ( 7-25 )-4 )"},
      {{3, 0, 1, s, 1, 0, s}, "( 25-( 7-4 ) )"},
      {{3, 1, 2, s, 1, 0, s}, "( ( 25-7 )-4 )"},
      {{3, 2, 1, s, 1, 0, s}, "( ( 25-7 )-4 )"},
      // Two leaves: equal draws keep the order, unequal ones swap it.
      {{2, 0, 0, s}, "( 4-7 )"},
      {{2, 1, 1, s}, "( 4-7 )"},
      {{2, 0, 1, s}, "( 7-4 )"},
      {{2, 1, 0, s}, "( 7-4 )"},
      // The kind is the third draw of a step.
      {{2, 0, 0, RKA::Add}, "( 4+7 )"},
      {{2, 1, 0, RKA::Add}, "( 4+7 )"},
      {{2, 0, 0, RKA::Divide}, "4"},
      {{1}, "4"},
  };
  for (const DrawCase& c : cases) EXPECT_EQ(RandomText(prototype, c.draws), c.text);
}

TEST(RandomTree, SixLeavesTakeFiveStepsOverAllSixNumbers) {
  TestConfig test({1, 2, 3, 4, 5, 6});
  RkaChromosome prototype(&test.config);
  const int32_t a = RKA::Add;
  // Always the last position: the list shrinks from the end.
  EXPECT_EQ(RandomText(prototype, {6, 5, 5, a, 4, 4, a, 3, 3, a, 2, 2, a, 1, 1, a}),
            "( ( ( ( ( 1+2 )+3 )+4 )+5 )+6 )");
  // The largest position against the first one each time.
  EXPECT_EQ(RandomText(prototype, {6, 5, 0, RKA::Subtract, 4, 0, RKA::Subtract, 3, 0, RKA::Subtract, 2, 0,
                                   RKA::Subtract, 1, 0, RKA::Subtract}),
            "( ( ( ( ( 6-1 )-2 )-3 )-4 )-5 )");
}

TEST(RandomTree, DrawsOutsideTheirRangeAreRejectedWithoutLeaking) {
  TestConfig test({1, 2, 3, 4, 5, 6});
  RkaChromosome prototype(&test.config);
  const std::vector<int32_t> bad[] = {
      {0},                        // leaf count below 1
      {7},                        // above 6
      {3, 3, 0, RKA::Add},        // position beyond the last one
      {2, 0, 0, RKA::Number},     // kind below 1
      {2, 1, 1, 5},               // kind above 4
      {4, 3, 3, RKA::Add, 3, 0},  // the second step has only positions 0..2
      {3, 2, 1},                  // script ends before the kind
  };
  for (const std::vector<int32_t>& draws : bad) {
    GaScriptedDraws script(draws, {});
    EXPECT_THROW(prototype.CreateRandom(), std::logic_error);
  }
}

TEST(RandomTree, NewChromosomeSharesTheConfigWithFitnessZeroAndNoBackup) {
  TestConfig test({4, 7, 25, 9, 10, 100});
  RkaChromosome prototype(&test.config);
  GaScriptedDraws script({2, 0, 0, RKA::Add}, {});
  GaChromosomePtr created = prototype.CreateRandom();
  EXPECT_EQ(created.GetReferenceCount(), 1);
  const RkaChromosome& chromosome = AsRka(created);
  EXPECT_EQ(chromosome.GetConfig(), &test.config);
  EXPECT_EQ(chromosome.GetFitness(), 0.0f);
  EXPECT_EQ(chromosome.mutationBackup, nullptr);
  EXPECT_EQ(chromosome.root->parent, nullptr);
  EXPECT_EQ(prototype.root, nullptr);  // the prototype is left as it was
}

TEST(RandomTree, ScriptedRandomDrawsUseOnlyTheFirstNNumbersOnceEach) {
  TestConfig test({3, 8, 1, 6, 20, 75});
  RkaChromosome prototype(&test.config);
  std::mt19937 engine(20240611);
  for (int32_t round = 0; round < 600; ++round) {
    const int32_t n = 1 + round % 6;
    std::vector<int32_t> draws = {n};
    for (int32_t i = n - 1; i >= 1; --i) {
      draws.push_back(std::uniform_int_distribution<int32_t>(0, i)(engine));
      draws.push_back(std::uniform_int_distribution<int32_t>(0, i)(engine));
      draws.push_back(std::uniform_int_distribution<int32_t>(RKA::Add, RKA::Divide)(engine));
    }
    GaScriptedDraws script(draws, {});
    GaChromosomePtr created = prototype.CreateRandom();
    ASSERT_EQ(script.IntegersLeft(), 0u);
    ASSERT_EQ(draws.size(), static_cast<std::size_t>(1 + 3 * (n - 1)));
    const RkaChromosome& chromosome = AsRka(created);
    ASSERT_EQ(TreeNotation::CheckInvariants(chromosome.root), "");
    ASSERT_EQ(TreeNotation::CheckNormalForm(chromosome.root, test.config.numbers), "")
        << chromosome.GetExpressionText();
    std::vector<int32_t> indexes;
    CollectIndexes(chromosome.root, indexes);
    ASSERT_LE(static_cast<int32_t>(indexes.size()), n);
    for (int32_t index : indexes) ASSERT_LT(index, n);
  }
}

}  // namespace
