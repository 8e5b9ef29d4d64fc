// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The neighbours of an expression chromosome, for the local search: one leaf given a
// drawn number the tree does not use, or one operator given another kind, normalised.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "NormalFormCheck.h"
#include "RandomTrees.h"
#include "TreeLetters.h"
#include "TreeNotation.h"
#include "chromosome/RkaChromosome.h"
#include "chromosome/RkaFitnessOperation.h"
#include "chromosome/TreeNormalisation.h"
#include "chromosome/TreeOperations.h"
#include "engine/GaRandom.h"

namespace {

using RKA::ExpressionNode;
using RKA::RkaChromosome;

RkaChromosome& AsRka(const GaChromosomePtr& pointer) { return static_cast<RkaChromosome&>(*pointer); }

std::vector<std::string> NeighbourTexts(const RkaChromosome& chromosome) {
  std::vector<std::string> texts;
  for (int32_t i = 0; i < chromosome.GetNeighbourCount(); ++i)
    texts.push_back(AsRka(chromosome.MakeNeighbour(i)).GetExpressionText());
  return texts;
}

TEST(NeighbourTest, EachUnusedNumberForEachLeafAndEachOtherOperator) {
  struct Case {
    const char* tree;
    std::vector<std::string> neighbours;  // in pre-order of the changed node
  };
  // Numbers 1 2 3 4 10 25: 2 and 3 are indices 1 and 2.
  const Case cases[] = {
      {"2", {"1", "3", "4", "10", "25"}},
      {"( 2+3 )",
       {// the operator; 2/3 is not exact and gives 2, so normalisation leaves the 2
        "( 2-3 )", "( 2*3 )", "2",
        // the left leaf, then the right one, each sum in ascending order
        "( 1+3 )", "( 3+4 )", "( 3+10 )", "( 3+25 )", "( 1+2 )", "( 2+4 )", "( 2+10 )", "( 2+25 )"}},
  };
  TreeNotation::TestConfig test({1, 2, 3, 4, 10, 25}, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tree);
    auto chromosome = TreeNotation::MakeChromosome(test.config, c.tree);
    EXPECT_EQ(NeighbourTexts(*chromosome), c.neighbours);
    EXPECT_EQ(chromosome->GetExpressionText(), c.tree);  // unchanged
  }
}

TEST(NeighbourTest, CountsAndTheEndOfTheList) {
  TreeNotation::TestConfig test({1, 2, 3, 4, 10, 25}, 100);
  struct Case {
    const char* tree;
    int32_t count;  // leaves * (6 - leaves) + operators * 3
  };
  const Case cases[] = {
      {"2", 5},
      {"( 2+3 )", 2 * 4 + 3},
      {"( ( 1+2 )*3 )", 3 * 3 + 2 * 3},
      {"( ( ( ( ( 1+2 )+3 )+4 )+10 )+25 )", 0 + 5 * 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tree);
    auto chromosome = TreeNotation::MakeChromosome(test.config, c.tree);
    EXPECT_EQ(chromosome->GetNeighbourCount(), c.count);
    EXPECT_TRUE(chromosome->MakeNeighbour(c.count - 1));
    EXPECT_FALSE(chromosome->MakeNeighbour(c.count));
    EXPECT_FALSE(chromosome->MakeNeighbour(-1));
  }
  RkaChromosome empty(&test.config);
  EXPECT_EQ(empty.GetNeighbourCount(), 0);
  EXPECT_FALSE(empty.MakeNeighbour(0));
}

// The value each change gives, worked out on a copy of the tree without normalising it.
std::vector<int32_t> ChangedValues(const RkaChromosome& chromosome) {
  std::vector<int32_t> values;
  RKA::AvailableNumbers available;
  RKA::MarkUsedNumbers(available, chromosome.root, nullptr);
  const int32_t nodes = RKA::CountNodes(chromosome.root);
  for (int32_t position = 0; position < nodes; ++position) {
    ExpressionNode* copy = RKA::CopySubtree(chromosome.root);
    ExpressionNode* node = RKA::NodeAtPreorderIndex(copy, position);
    const int32_t original = node->IsLeaf() ? node->numberIndex : node->kind;
    const std::vector<int32_t> choices =
        node->IsLeaf() ? std::vector<int32_t>{0, 1, 2, 3, 4, 5} : std::vector<int32_t>{RKA::Add, RKA::Subtract, RKA::Multiply, RKA::Divide};
    for (const int32_t choice : choices) {
      if (choice == original || (node->IsLeaf() && !available.IsFree(choice))) continue;
      (node->IsLeaf() ? node->numberIndex : node->kind) = choice;
      values.push_back(RKA::EvaluateTree(copy, chromosome.Numbers()));
    }
    RKA::FreeSubtree(copy);
  }
  std::sort(values.begin(), values.end());
  return values;
}

// Over many random trees of every shape: each neighbour is a valid, normalised tree of
// the same search, the original does not change, and the neighbours' values are
// exactly those of the single changes.
TEST(NeighbourTest, EveryNeighbourIsAValidNormalisedTreeOfOneChange) {
  std::mt19937 engine(1311);
  RKA::RkaFitnessOperation fitness;
  for (int32_t draw = 0; draw < 300; ++draw) {
    TreeNotation::TestConfig test(TreeNotation::DrawNumbers(engine), 500);
    test.config.fitnessOperation = &fitness;
    std::array<int32_t, 6> indexes = {0, 1, 2, 3, 4, 5};
    std::shuffle(indexes.begin(), indexes.end(), engine);
    const int32_t leaves = std::uniform_int_distribution<int32_t>(1, 6)(engine);
    RkaChromosome chromosome(&test.config);
    chromosome.root = TreeNotation::RandomTree(engine, indexes.data(), leaves);
    RKA::NormaliseTree(chromosome);
    chromosome.UpdateFitness();
    const std::string before = chromosome.GetExpressionText();
    SCOPED_TRACE(before);

    std::vector<int32_t> values;
    for (int32_t i = 0; i < chromosome.GetNeighbourCount(); ++i) {
      GaChromosomePtr neighbour = chromosome.MakeNeighbour(i);
      ASSERT_TRUE(neighbour) << i;
      ASSERT_EQ(neighbour.GetReferenceCount(), 1);
      const RkaChromosome& tree = AsRka(neighbour);
      ASSERT_EQ(TreeNotation::CheckInvariants(tree.root), "") << TreeNotation::Letters(tree.root);
      ASSERT_EQ(TreeNotation::CheckNormalForm(tree.root, tree.Numbers()), "") << TreeNotation::Letters(tree.root);
      ASSERT_EQ(tree.GetConfig(), &test.config);
      ASSERT_EQ(tree.mutationBackup, nullptr);
      values.push_back(RKA::EvaluateTree(tree.root, tree.Numbers()));
    }
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, ChangedValues(chromosome));
    EXPECT_EQ(chromosome.GetExpressionText(), before);
  }
}

}  // namespace
