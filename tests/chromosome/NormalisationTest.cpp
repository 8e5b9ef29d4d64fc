// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pruning pass, the canonical rebuild and the two together.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TreeNotation.h"
#include "chromosome/NodePool.h"
#include "chromosome/RkaChromosome.h"
#include "chromosome/TreeNormalisation.h"

namespace {

using RKA::ExpressionNode;
using TreeNotation::MakeChromosome;
using TreeNotation::Print;
using TreeNotation::TestConfig;

// Runs the first pass alone on the chromosome's tree, as normalisation does.
void PruneOnly(RKA::RkaChromosome& chromosome) {
  RKA::OperandTable table;
  if (ExpressionNode* replacement = RKA::PruneRedundantNodes(chromosome.root, table, chromosome.Numbers())) {
    RKA::DetachSubtree(replacement);
    RKA::FreeSubtree(chromosome.root);
    chromosome.root = replacement;
  }
}

struct NormalisationCase {
  std::array<int32_t, 6> numbers;
  const char* before;
  const char* afterPrune;
  const char* afterNormalise;
};

const NormalisationCase kCases[] = {
    // Worked examples.
    {{9, 3, 4, 2, 7, 1}, "( ( ( 9+3 )+( 4*2 ) )+7 )", "( ( ( 9+3 )+( 4*2 ) )+7 )", "( ( ( 3+7 )+( 2*4 ) )+9 )"},
    {{7, 2, 1, 3, 4, 5}, "( ( 7/2 )+1 )", "( 7+1 )", "( 1+7 )"},
    {{5, 1, 3, 2, 4, 6}, "( ( 5*1 )-3 )", "( 5-3 )", "( 5-3 )"},
    {{4, 5, 5, 3, 1, 2}, "( ( ( 4+5 )-5 )*3 )", "( 4*3 )", "( 3*4 )"},
    {{3, 3, 5, 5, 1, 2}, "( ( 3-3 )+( 5-5 ) )", "( 5-5 )", "( 5-5 )"},
    {{8, 2, 3, 25, 10, 1}, "( ( 8*( 2+3 ) )*( 25-10 ) )", "( ( 8*( 2+3 ) )*( 25-10 ) )",
     "( ( ( 2+3 )*8 )*( 25-10 ) )"},
    // The first pass depends on the grouping.
    {{5, 2, 2, 5, 1, 3}, "( ( ( 5-2 )+2 )+5 )", "( 5+5 )", "( 5+5 )"},
    {{5, 2, 2, 5, 1, 3}, "( ( 5-2 )+( 2+5 ) )", "( ( 5-2 )+( 2+5 ) )", "( ( 2+( 5-2 ) )+5 )"},
    // A single leaf, a lone subtraction of equals, and no reordering of - and /.
    {{75, 1, 2, 3, 4, 5}, "75", "75", "75"},
    {{3, 3, 1, 2, 4, 5}, "( 3-3 )", "( 3-3 )", "( 3-3 )"},
    {{9, 4, 1, 2, 3, 5}, "( 9-4 )", "( 9-4 )", "( 9-4 )"},
    {{4, 9, 1, 2, 3, 5}, "( 4-9 )", "( 4-9 )", "( 4-9 )"},
    {{12, 4, 1, 2, 3, 5}, "( 12/4 )", "( 12/4 )", "( 12/4 )"},
    // Inexact division, division by a zero-valued subtree, by 1 and multiplication by 1.
    {{13, 4, 1, 2, 3, 5}, "( 13/4 )", "13", "13"},
    {{9, 4, 4, 1, 2, 3}, "( 9/( 4-4 ) )", "9", "9"},
    {{9, 1, 2, 3, 4, 5}, "( 9/1 )", "9", "9"},
    {{9, 1, 2, 3, 4, 5}, "( 1*9 )", "9", "9"},
    // 4/2 is worth as much as its divisor, which takes its place.
    {{9, 3, 4, 2, 5, 6}, "( ( 9+3 )/( 4/2 ) )", "( ( 9+3 )/2 )", "( ( 3+9 )/2 )"},
    // Adding or subtracting zero.
    {{9, 4, 4, 1, 2, 3}, "( 9+( 4-4 ) )", "9", "9"},
    {{9, 4, 4, 1, 2, 3}, "( ( 4-4 )+9 )", "9", "9"},
    {{9, 4, 4, 1, 2, 3}, "( 9-( 4-4 ) )", "9", "9"},
    // A pruned node deep inside, with the replacement hung in its place.
    {{9, 3, 2, 25, 10, 1}, "( 25-( ( 9/2 )*3 ) )", "( 25-( 9*3 ) )", "( 25-( 3*9 ) )"},
    {{9, 3, 2, 25, 10, 1}, "( 25-( 3*( 9/2 ) ) )", "( 25-( 3*9 ) )", "( 25-( 3*9 ) )"},
    // Chains of * inside chains of + and the other way round enter as one operand.
    {{2, 3, 4, 5, 6, 7}, "( 7+( ( 2*3 )+5 ) )", "( 7+( ( 2*3 )+5 ) )", "( ( 5+( 2*3 ) )+7 )"},
    {{2, 3, 4, 5, 6, 7}, "( ( 4+5 )*( 2+( 6+3 ) ) )", "( ( 4+5 )*( 2+( 6+3 ) ) )",
     "( ( 4+5 )*( ( 2+3 )+6 ) )"},
    {{2, 3, 4, 5, 6, 7}, "( 7*( ( 6*5 )*( 4*3 ) ) )", "( 7*( ( 6*5 )*( 4*3 ) ) )",
     "( ( ( ( 3*4 )*5 )*6 )*7 )"},
    // A chain below a subtraction is rebuilt on its own; the subtraction keeps its order.
    {{9, 2, 3, 4, 5, 6}, "( ( 9+2 )-( 6*5 ) )", "( ( 9+2 )-( 6*5 ) )", "( ( 2+9 )-( 5*6 ) )"},
    // Six leaves, nothing to prune.
    {{8, 6, 5, 4, 3, 2}, "( ( ( 8+6 )*( 5-2 ) )+( 4*3 ) )", "( ( ( 8+6 )*( 5-2 ) )+( 4*3 ) )",
     "( ( 3*4 )+( ( 5-2 )*( 6+8 ) ) )"},
};

TEST(TreeNormalisation, PrunesThenRebuildsChains) {
  for (const NormalisationCase& c : kCases) {
    TestConfig test(c.numbers);
    auto pruned = MakeChromosome(test.config, c.before);
    const int32_t value = RKA::EvaluateTree(pruned->root, test.config.numbers);
    PruneOnly(*pruned);
    EXPECT_EQ(pruned->GetExpressionText(), c.afterPrune) << c.before;
    EXPECT_EQ(TreeNotation::CheckInvariants(pruned->root), "") << c.before;

    auto normalised = MakeChromosome(test.config, c.before);
    RKA::NormaliseTree(*normalised);
    EXPECT_EQ(normalised->GetExpressionText(), c.afterNormalise) << c.before;
    EXPECT_EQ(TreeNotation::CheckInvariants(normalised->root), "") << c.before;
    EXPECT_EQ(RKA::EvaluateTree(normalised->root, test.config.numbers), value) << c.before;
  }
}

TEST(TreeNormalisation, ReplacementIsTheFirstNodeOfEqualValueTheScanMeets) {
  struct ScanCase {
    std::array<int32_t, 6> numbers;
    const char* tree;
    int32_t leftIndex;  // of the replacement, or of its left operand
    int32_t rightIndex;
  };
  const ScanCase cases[] = {
      // The dividend when the divisor has no node of the division's value.
      {{7, 7, 2, 5, 1, 3}, "( a/2 )", 0, -1},
      // The divisor's 7 comes before the dividend's.
      {{7, 7, 5, 1, 2, 3}, "( a/( b-5 ) )", 1, -1},
      // Both operands are worth 0: the right operand wins.
      {{7, 7, 4, 4, 1, 2}, "( ( 7-7 )+( 4-4 ) )", 2, 3},
      // Worth 9 are the left operand and both 9s of the right one; of the right operand's
      // group the scan meets the division's dividend before its divisor.
      {{2, 7, 9, 9, 1, 3}, "( ( 2+7 )*( 9/9 ) )", 2, -1},
  };
  for (const ScanCase& c : cases) {
    TestConfig test(c.numbers);
    auto chromosome = MakeChromosome(test.config, c.tree);
    PruneOnly(*chromosome);
    const ExpressionNode* root = chromosome->root;
    if (c.rightIndex < 0) {
      EXPECT_EQ(root->numberIndex, c.leftIndex) << c.tree;
    } else {
      EXPECT_EQ(root->left->numberIndex, c.leftIndex) << c.tree;
      EXPECT_EQ(root->right->numberIndex, c.rightIndex) << c.tree;
    }
    EXPECT_EQ(root->parent, nullptr) << c.tree;
  }
}

TEST(TreeNormalisation, EqualOperandsKeepTheirLeftToRightOrder) {
  TestConfig test({7, 7, 2, 3, 6, 1});
  struct OrderCase {
    const char* tree;
    int32_t firstIndex;
    int32_t secondIndex;
  };
  const OrderCase cases[] = {{"( a+b )", 0, 1}, {"( b+a )", 1, 0}, {"( a*b )", 0, 1}, {"( b*a )", 1, 0}};
  for (const OrderCase& c : cases) {
    auto chromosome = MakeChromosome(test.config, c.tree);
    RKA::NormaliseTree(*chromosome);
    EXPECT_EQ(chromosome->root->left->numberIndex, c.firstIndex) << c.tree;
    EXPECT_EQ(chromosome->root->right->numberIndex, c.secondIndex) << c.tree;
  }
  // A leaf 6 and a subtree worth 6 in one chain keep their order too.
  for (const char* tree : {"( ( 2*3 )+6 )", "( 6+( 2*3 ) )"}) {
    auto chromosome = MakeChromosome(test.config, tree);
    RKA::NormaliseTree(*chromosome);
    EXPECT_EQ(chromosome->GetExpressionText(), tree);
  }
}

TEST(TreeNormalisation, DifferentGroupingsOfAChainMeet) {
  TestConfig test({9, 3, 4, 2, 7, 1});
  auto first = MakeChromosome(test.config, "( ( ( 9+3 )+( 4*2 ) )+7 )");
  auto second = MakeChromosome(test.config, "( 7+( 9+( ( 2*4 )+3 ) ) )");
  EXPECT_FALSE(*first == *second);
  RKA::NormaliseTree(*first);
  RKA::NormaliseTree(*second);
  EXPECT_TRUE(*first == *second);
  EXPECT_EQ(first->GetExpressionText(), second->GetExpressionText());
}

TEST(TreeNormalisation, RunsEachPassOnce) {
  TestConfig test({5, 2, 2, 5, 1, 3});
  auto chromosome = MakeChromosome(test.config, "( ( 5-2 )+( 2+5 ) )");
  RKA::NormaliseTree(*chromosome);
  EXPECT_EQ(chromosome->GetExpressionText(), "( ( 2+( 5-2 ) )+5 )");
  RKA::NormaliseTree(*chromosome);  // a second normalisation prunes what the regrouping made
  EXPECT_EQ(chromosome->GetExpressionText(), "( 5+5 )");
}

void CollectNodes(const ExpressionNode* node, std::set<const ExpressionNode*>& nodes) {
  nodes.insert(node);
  if (node->left) CollectNodes(node->left, nodes);
  if (node->right) CollectNodes(node->right, nodes);
}

// The rebuild reuses the tree's own nodes: nothing is made, and only what the first
// pass prunes is freed.
TEST(TreeNormalisation, ResultIsMadeOfTheTreesOwnNodes) {
  TestConfig test({8, 6, 5, 4, 3, 2});
  for (const char* tree : {"( ( ( 8+6 )*( 5-2 ) )+( 4*3 ) )", "( ( 2*( 3+4 ) )*( 5+6 ) )", "( 2+3 )", "4"}) {
    auto chromosome = MakeChromosome(test.config, tree);
    // Nothing here is pruned.
    std::set<const ExpressionNode*> old;
    CollectNodes(chromosome->root, old);
    const int32_t leafIndex = chromosome->root->numberIndex;
    const int64_t live = RKA::NodePool::LiveCount();
    RKA::NormaliseTree(*chromosome);
    EXPECT_EQ(RKA::NodePool::LiveCount(), live) << tree;
    std::set<const ExpressionNode*> rebuilt;
    CollectNodes(chromosome->root, rebuilt);
    EXPECT_EQ(rebuilt, old) << tree;
    EXPECT_EQ(TreeNotation::CheckInvariants(chromosome->root), "") << tree;
    EXPECT_EQ(chromosome->root->parent, nullptr);
    if (chromosome->root->IsLeaf()) {
      EXPECT_EQ(chromosome->root->numberIndex, leafIndex);
    }
  }
}

TEST(TreeNormalisation, LeavesAChromosomeWithoutATreeAlone) {
  TestConfig test({1, 2, 3, 4, 5, 6});
  RKA::RkaChromosome prototype(&test.config);
  RKA::NormaliseTree(prototype);
  EXPECT_EQ(prototype.root, nullptr);
}

TEST(InsertOperand, AppendsOrKeepsAscendingOrderAfterEqualValues) {
  ExpressionNode nodes[6];
  RKA::OperandTable unsorted;
  const int32_t values[] = {5, 2, 5, 9, 2, 1};
  for (int32_t i = 0; i < 6; ++i) RKA::InsertOperand(unsorted, values[i], &nodes[i], false);
  ASSERT_EQ(unsorted.count, 6);
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(unsorted.entries[i].value, values[i]);
    EXPECT_EQ(unsorted.entries[i].subtree, &nodes[i]);
  }

  RKA::OperandTable sorted;
  for (int32_t i = 0; i < 6; ++i) RKA::InsertOperand(sorted, values[i], &nodes[i], true);
  ASSERT_EQ(sorted.count, 6);
  const int32_t expectedOrder[] = {5, 1, 4, 0, 2, 3};  // 1, 2, 2, 5, 5, 9 by insertion order among equals
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(sorted.entries[i].subtree, &nodes[expectedOrder[i]]) << i;
}

}  // namespace
