// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The neighbours of an expression chromosome, for the local search: one leaf given a
// drawn number the tree does not use, or one operator given another kind, then each
// node's subtree grown by an unused number in six forms; all normalised.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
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

TEST(NeighbourTest, EachUnusedNumberForEachLeafAndEachOtherOperatorThenEachGrownNode) {
  struct Case {
    const char* tree;
    std::vector<std::string> neighbours;  // the first ones, in their order
  };
  // Numbers 1 2 3 4 10 25: 2 and 3 are indices 1 and 2.
  const Case cases[] = {
      {"2",
       {// the leaf's other numbers
        "1", "3", "4", "10", "25",
        // grown by each unused number: x+n, x*n, x-n, n-x, x/n, n/x; an inexact
        // division gives its left operand, and an operator whose value is that of an
        // operand (2*1, 2-1, 4-2, 4/2) leaves that operand
        "( 1+2 )", "2", "1", "( 1-2 )", "2", "1",                          //
        "( 2+3 )", "( 2*3 )", "( 2-3 )", "( 3-2 )", "2", "3",              //
        "( 2+4 )", "( 2*4 )", "( 2-4 )", "2", "2", "2",                    //
        "( 2+10 )", "( 2*10 )", "( 2-10 )", "( 10-2 )", "2", "( 10/2 )",   //
        "( 2+25 )", "( 2*25 )", "( 2-25 )", "( 25-2 )", "2", "25"}},
      {"( 2+3 )",
       {// the operator; 2/3 is not exact and gives 2, so normalisation leaves the 2
        "( 2-3 )", "( 2*3 )", "2",
        // the left leaf, then the right one, each sum in ascending order
        "( 1+3 )", "( 3+4 )", "( 3+10 )", "( 3+25 )", "( 1+2 )", "( 2+4 )", "( 2+10 )", "( 2+25 )",
        // the whole tree grown by 1, first in pre-order: the chain of sums rebuilt in
        // ascending order, *1 and /1 leaving the sum, 1/5 not exact
        "( ( 1+2 )+3 )", "( 2+3 )", "( ( 2+3 )-1 )", "( 1-( 2+3 ) )", "( 2+3 )", "1"}},
      {"( ( 1+2 )+3 )",
       {// the top operator: 3/3 gives the value of the 1
        "( ( 1+2 )-3 )", "( ( 1+2 )*3 )", "1",
        // the inner one: ( 1-2 )+3 gives the 2's value, 1*2 the 2, 1/2 the 1
        "2", "( 2+3 )", "( 1+3 )"}},
  };
  TreeNotation::TestConfig test({1, 2, 3, 4, 10, 25}, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tree);
    auto chromosome = TreeNotation::MakeChromosome(test.config, c.tree);
    std::vector<std::string> texts = NeighbourTexts(*chromosome);
    ASSERT_GE(texts.size(), c.neighbours.size());
    texts.resize(c.neighbours.size());
    EXPECT_EQ(texts, c.neighbours);
    EXPECT_EQ(chromosome->GetExpressionText(), c.tree);  // unchanged
  }
}

TEST(NeighbourTest, CountsAndTheEndOfTheList) {
  TreeNotation::TestConfig test({1, 2, 3, 4, 10, 25}, 100);
  struct Case {
    const char* tree;
    int32_t count;  // leaves * (6 - leaves) + operators * 3, then nodes * (6 - leaves) * 6
  };
  const Case cases[] = {
      {"2", 5 + 5 * 6},
      {"( 2+3 )", 2 * 4 + 3 + 3 * 4 * 6},
      {"( ( 1+2 )*3 )", 3 * 3 + 2 * 3 + 5 * 3 * 6},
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

// The tree's value with the subtree at position evaluated as value.
int32_t ValueWithSubtreeAs(const RkaChromosome& chromosome, int32_t position, int32_t value) {
  struct Walk {
    const int32_t* numbers;
    const ExpressionNode* subtree;
    int32_t value;
    int32_t Of(const ExpressionNode* node) const {
      if (node == subtree) return value;
      if (node->IsLeaf()) return numbers[node->numberIndex];
      return RKA::ApplyOperator(node->kind, Of(node->left), Of(node->right));
    }
  };
  const Walk walk{chromosome.Numbers(), RKA::NodeAtPreorderIndex(chromosome.root, position), value};
  return walk.Of(chromosome.root);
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
  // Each node's subtree grown by each unused number, both ways round for - and /.
  const int32_t* numbers = chromosome.Numbers();
  for (int32_t position = 0; position < nodes; ++position) {
    const int32_t x = RKA::EvaluateTree(RKA::NodeAtPreorderIndex(chromosome.root, position), numbers);
    for (int32_t number = 0; number < 6; ++number) {
      if (!available.IsFree(number)) continue;
      const int32_t n = numbers[number];
      for (const auto& [kind, numberFirst] : {std::pair{RKA::Add, false}, std::pair{RKA::Multiply, false},
                                             std::pair{RKA::Subtract, false}, std::pair{RKA::Subtract, true},
                                             std::pair{RKA::Divide, false}, std::pair{RKA::Divide, true}}) {
        const int32_t grown = numberFirst ? RKA::ApplyOperator(kind, n, x) : RKA::ApplyOperator(kind, x, n);
        values.push_back(ValueWithSubtreeAs(chromosome, position, grown));
      }
    }
  }
  std::sort(values.begin(), values.end());
  return values;
}

// Over many random trees of every shape: each neighbour is a valid, normalised tree of
// the same search, the original does not change, and the neighbours' values are
// exactly those of the single changes and the grown subtrees.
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
