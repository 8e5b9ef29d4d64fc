// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where nodes come from: each thread's own list, any thread may free, nothing left over.

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "TreeNotation.h"
#include "chromosome/ExpressionTree.h"
#include "chromosome/NodePool.h"

namespace {

using RKA::ExpressionNode;
using NodePool = RKA::NodePool;

constexpr int32_t kNumbers[6] = {1, 2, 3, 4, 5, 6};

TEST(NodePool, AFreedNodeIsMadeAgainOnItsThread) {
  std::thread([] {
    ExpressionNode* first = RKA::MakeLeaf(0);
    RKA::FreeSubtree(first);
    EXPECT_EQ(NodePool::FreeOnThisThread(), 1);
    ExpressionNode* again = RKA::MakeLeaf(3);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->numberIndex, 3);
    EXPECT_EQ(again->parent, nullptr);
    EXPECT_EQ(NodePool::FreeOnThisThread(), 0);
    RKA::FreeSubtree(again);
  }).join();
}

// Trees made on one thread, freed on another that then builds from them: the values
// are right and, once both threads have ended, every node is accounted for.
TEST(NodePool, NodesFreedOnAnotherThreadServeThatThread) {
  const int64_t before = NodePool::LiveCount();
  std::vector<ExpressionNode*> trees;
  std::thread maker([&] {
    for (int i = 0; i < 100; ++i) trees.push_back(TreeNotation::Parse("((1+2)*(3-(4/5)))", kNumbers));
  });
  maker.join();
  EXPECT_EQ(NodePool::LiveCount(), before + 100 * 9);

  std::thread user([&] {
    for (ExpressionNode* tree : trees) RKA::FreeSubtree(tree);
    EXPECT_EQ(NodePool::FreeOnThisThread(), 900);
    ExpressionNode* tree = TreeNotation::Parse("((6*5)+(4-3))", kNumbers);
    EXPECT_EQ(RKA::EvaluateTree(tree, kNumbers), 31);
    EXPECT_EQ(TreeNotation::Print(tree, kNumbers), "( ( 6*5 )+( 4-3 ) )");
    EXPECT_EQ(NodePool::FreeOnThisThread(), 900 - 7);
    RKA::FreeSubtree(tree);
  });
  user.join();
  EXPECT_EQ(NodePool::LiveCount(), before);
}

// A list keeps at most its capacity; the rest goes back to the heap. (Under the leak
// checker, a list that its ending thread did not empty would show as a leak.)
TEST(NodePool, AListHoldsAtMostItsCapacity) {
  const int64_t before = NodePool::LiveCount();
  std::thread([] {
    std::vector<ExpressionNode*> leaves;
    for (int32_t i = 0; i < NodePool::kListCapacity + 10; ++i) leaves.push_back(RKA::MakeLeaf(i % 6));
    for (ExpressionNode* leaf : leaves) RKA::FreeSubtree(leaf);
    EXPECT_EQ(NodePool::FreeOnThisThread(), NodePool::kListCapacity);
  }).join();
  EXPECT_EQ(NodePool::LiveCount(), before);
}

}  // namespace
