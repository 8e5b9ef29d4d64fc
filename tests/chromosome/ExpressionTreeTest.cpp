// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tree arithmetic, text form, copying, counting, equality and detaching.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "TreeNotation.h"
#include "chromosome/ExpressionTree.h"
#include "chromosome/TreeOperations.h"

namespace {

using RKA::ExpressionNode;
using TreeNotation::Parse;
using TreeNotation::Print;

// Checks the integer arithmetic of expression trees and the operations on their nodes: evaluation,
// text, counting, copying, comparison and detaching. Most tests parse a compact expression into
// nodes, act on them and compare the printed form, which shows shape and operand order at once. A
// leaf holds an index into a six-number array, so the array a tree was parsed with is needed again
// to evaluate, print or compare it. Trees are raw pointers, and a root that still stands alone at
// the end of its test is released there with FreeSubtree.
struct OperatorCase {
  int32_t kind;
  int32_t a;
  int32_t b;
  int32_t expected;
};

TEST(ApplyOperator, FollowsTheTableAndDivisionFallsBackToTheLeftOperand) {
  // Division counts only when it is exact: 12/4 gives 3 and -6/3 gives -2, while 13/4, -7/2 and
  // 5/0 have no whole result and give back 13, -7 and 5.
  const OperatorCase cases[] = {
      {RKA::Add, 3, 4, 7},         {RKA::Subtract, 3, 9, -6},  {RKA::Subtract, 5, 5, 0},
      {RKA::Multiply, -6, 2, -12}, {RKA::Divide, 12, 4, 3},    {RKA::Divide, 13, 4, 13},
      {RKA::Divide, 7, 2, 7},      {RKA::Divide, 5, 0, 5},     {RKA::Divide, -6, 3, -2},
      {RKA::Divide, 0, 5, 0},      {RKA::Divide, -7, 2, -7},   {RKA::Divide, 6, -3, -2},
      {RKA::Divide, 0, 0, 0},      {RKA::Divide, 9, -1, -9},
  };
  for (const OperatorCase& c : cases)
    EXPECT_EQ(RKA::ApplyOperator(c.kind, c.a, c.b), c.expected) << c.kind << ' ' << c.a << ' ' << c.b;
}

TEST(ApplyOperator, WrapsAroundInsteadOfOverflowing) {
  const int32_t max = std::numeric_limits<int32_t>::max();
  const int32_t min = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(RKA::ApplyOperator(RKA::Add, max, 1), min);
  EXPECT_EQ(RKA::ApplyOperator(RKA::Subtract, min, 1), max);
  // The product is 2 to the power 32, whose low 32 bits are all zero.
  EXPECT_EQ(RKA::ApplyOperator(RKA::Multiply, 65536, 65536), 0);
  // The true quotient, 2147483648, is one more than int32_t can hold and wraps to min. A plain
  // int32_t division of this pair is undefined behaviour in C++, so the operator cannot leave it
  // to the language.
  EXPECT_EQ(RKA::ApplyOperator(RKA::Divide, min, -1), min);
}

// The tree is parsed and evaluated with its own numbers. The node count covers operators and
// leaves, so n leaves give 2n-1 nodes: six leaves make 11.
struct TreeCase {
  int32_t numbers[6];
  const char* tree;
  int32_t value;
  const char* text;
  int32_t nodes;
};

TEST(ExpressionTree, EvaluatesPrintsAndCounts) {
  // Three cases reach the division fallback inside a tree: 7/2 stays 7, so adding 1 gives 8;
  // 9/(4-4) divides by zero and stays 9; and in the last, 3*-1 is -3, which 11 does not divide, so
  // -3 remains.
  const TreeCase cases[] = {
      {{75, 1, 2, 3, 4, 5}, "75", 75, "75", 1},
      {{3, 4, 25, 1, 2, 5}, "(3+4)", 7, "( 3+4 )", 3},
      {{3, 4, 25, 1, 2, 5}, "((3+4)*25)", 175, "( ( 3+4 )*25 )", 5},
      {{100, 9, 3, 1, 2, 5}, "(100-(9/3))", 97, "( 100-( 9/3 ) )", 5},
      {{7, 2, 1, 3, 4, 5}, "((7/2)+1)", 8, "( ( 7/2 )+1 )", 5},
      {{9, 4, 4, 1, 2, 3}, "(9/(4-4))", 9, "( 9/( 4-4 ) )", 5},
      {{3, 9, 2, 1, 4, 5}, "((3-9)*2)", -12, "( ( 3-9 )*2 )", 5},
      {{1, 2, 3, 4, 5, 6}, "(((1+2)*(3-4))/(5+6))", -3, "( ( ( 1+2 )*( 3-4 ) )/( 5+6 ) )", 11},
  };
  // The checks are EXPECT and not ASSERT, so a failed one still lets the loop reach FreeSubtree
  // and go on to the next case.
  for (const TreeCase& c : cases) {
    ExpressionNode* tree = Parse(c.tree, c.numbers);
    EXPECT_EQ(RKA::EvaluateTree(tree, c.numbers), c.value) << c.tree;
    EXPECT_EQ(Print(tree, c.numbers), c.text) << c.tree;
    EXPECT_EQ(RKA::CountNodes(tree), c.nodes) << c.tree;
    RKA::FreeSubtree(tree);
  }
}

TEST(ExpressionTree, AppendsToTheTextItIsGiven) {
  const int32_t numbers[6] = {10, 25, 1, 2, 3, 4};
  ExpressionNode* tree = Parse("(10-25)", numbers);
  std::string text = "best: ";
  RKA::AppendTreeText(text, tree, numbers);
  EXPECT_EQ(text, "best: ( 10-25 )");
  RKA::FreeSubtree(tree);
}

TEST(ExpressionTree, MakeOperatorLinksBothOperands) {
  ExpressionNode* left = RKA::MakeLeaf(2);
  ExpressionNode* right = RKA::MakeLeaf(4);
  ExpressionNode* node = RKA::MakeOperator(RKA::Divide, left, right);
  EXPECT_EQ(node->kind, RKA::Divide);
  // An operator refers to no drawn number, which -1 marks; only leaves carry an index from 0 up.
  EXPECT_EQ(node->numberIndex, -1);
  EXPECT_EQ(node->parent, nullptr);
  EXPECT_EQ(left->parent, node);
  EXPECT_EQ(right->parent, node);
  EXPECT_EQ(left->kind, RKA::Number);
  EXPECT_EQ(left->numberIndex, 2);
  EXPECT_EQ(TreeNotation::CheckInvariants(node), "");
  RKA::FreeSubtree(node);
}

// Gathers node addresses, not values, so that two trees can be tested for shared nodes. The node
// passed in must not be null.
void CollectNodes(const ExpressionNode* node, std::set<const ExpressionNode*>& nodes) {
  nodes.insert(node);
  if (node->left) CollectNodes(node->left, nodes);
  if (node->right) CollectNodes(node->right, nodes);
}

TEST(ExpressionTree, CopyIsSeparateAndOutlivesItsSource) {
  const int32_t numbers[6] = {1, 2, 3, 4, 5, 6};
  ExpressionNode* source = Parse("(((1+2)*(3-4))/(5+6))", numbers);
  // A copy of an inner subtree starts a tree of its own.
  ExpressionNode* inner = RKA::CopySubtree(source->left);
  // The copied node has a parent in the source; the copy must not keep that link, or it would
  // point into a freed tree later on.
  EXPECT_EQ(inner->parent, nullptr);
  EXPECT_EQ(TreeNotation::CheckInvariants(inner), "");
  EXPECT_EQ(Print(inner, numbers), "( ( 1+2 )*( 3-4 ) )");

  ExpressionNode* copy = RKA::CopySubtree(source);
  std::set<const ExpressionNode*> sourceNodes, copyNodes;
  CollectNodes(source, sourceNodes);
  CollectNodes(copy, copyNodes);
  for (const ExpressionNode* node : copyNodes) EXPECT_EQ(sourceNodes.count(node), 0u);
  EXPECT_EQ(TreeNotation::CheckInvariants(copy), "");
  EXPECT_TRUE(RKA::TreesEqual(source, copy, numbers));

  // Freeing the source first proves that the copy holds no pointer into it; the inner copy is then
  // used after both larger trees are gone.
  RKA::FreeSubtree(source);
  EXPECT_EQ(Print(copy, numbers), "( ( ( 1+2 )*( 3-4 ) )/( 5+6 ) )");
  EXPECT_EQ(RKA::EvaluateTree(copy, numbers), -3);
  RKA::FreeSubtree(copy);
  EXPECT_EQ(RKA::EvaluateTree(inner, numbers), -3);
  RKA::FreeSubtree(inner);
}

// The crossover's copy: the source's tree with a separate subtree in the place of one
// of its nodes, whose own subtree is not copied; the source stays as it was.
TEST(ExpressionTree, CopyReplacingHangsTheReplacementInPlaceOfOneNode) {
  const int32_t numbers[6] = {1, 2, 3, 4, 5, 6};
  struct Case {
    const char* what;
    int32_t replaced;  // pre-order position in the source
    const char* expected;
  };
  const Case cases[] = {
      {"the root", 0, "( 5*6 )"},
      {"an inner node", 1, "( ( 5*6 )/4 )"},
      {"a left leaf", 2, "( ( ( 5*6 )-3 )/4 )"},
      {"the right leaf", 4, "( ( 1-3 )/( 5*6 ) )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpressionNode* source = Parse("((1-3)/4)", numbers);
    ExpressionNode* replacement = Parse("(5*6)", numbers);
    // Pre-order positions in the source are 0 for the division, 1 for the subtraction, 2 and 3 for
    // its leaves 1 and 3, and 4 for the leaf 4.
    const ExpressionNode* replaced = RKA::NodeAtPreorderIndex(static_cast<const ExpressionNode*>(source), c.replaced);
    ExpressionNode* copy = RKA::CopySubtreeReplacing(source, replaced, replacement);
    EXPECT_EQ(Print(copy, numbers), c.expected);
    EXPECT_EQ(TreeNotation::CheckInvariants(copy), "");
    EXPECT_EQ(Print(source, numbers), "( ( 1-3 )/4 )");
    std::set<const ExpressionNode*> sourceNodes, copyNodes;
    CollectNodes(source, sourceNodes);
    CollectNodes(copy, copyNodes);
    for (const ExpressionNode* node : copyNodes) EXPECT_EQ(sourceNodes.count(node), 0u);
    EXPECT_EQ(copyNodes.count(replacement), 1u) << "the replacement itself, not a copy";
    // This frees the replacement too, since it now hangs in the copy; freeing it separately would
    // release its nodes twice.
    RKA::FreeSubtree(copy);
    RKA::FreeSubtree(source);
  }
}

// Letters in the expressions name a number by its index, digits by its value, so a and b can tell
// apart two equal numbers.
struct EqualityCase {
  const char* a;
  const char* b;
  bool equal;
};

TEST(ExpressionTree, TreesCompareByShapeKindsAndLeafValues) {
  // Indexes 0 and 1 both hold 7.
  const int32_t numbers[6] = {7, 7, 3, 4, 5, 9};
  const EqualityCase cases[] = {
      {"a", "b", true},                  // two drawn 7s
      {"a", "c", false},
      {"(a+c)", "(b+c)", true},
      {"(3+4)", "(3+4)", true},
      {"(3+4)", "(4+3)", false},         // operand order counts
      {"(3+4)", "(3-4)", false},
      {"(3+4)", "3", false},
      {"((3+4)+5)", "(3+(4+5))", false},  // grouping counts
      {"((7*3)-(7/4))", "((7*3)-(7/4))", true},
      {"((a*3)-(b/4))", "((b*3)-(a/4))", true},
      {"((7*3)-(7/4))", "((7*3)-(7/5))", false},
  };
  for (const EqualityCase& c : cases) {
    ExpressionNode* a = Parse(c.a, numbers);
    ExpressionNode* b = Parse(c.b, numbers);
    // Compared in both directions, because the answer must not depend on which tree comes first.
    EXPECT_EQ(RKA::TreesEqual(a, b, numbers), c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(RKA::TreesEqual(b, a, numbers), c.equal) << c.b << " vs " << c.a;
    RKA::FreeSubtree(a);
    RKA::FreeSubtree(b);
  }
  ExpressionNode* leaf = Parse("7", numbers);
  EXPECT_FALSE(RKA::TreesEqual(leaf, nullptr, numbers));
  EXPECT_TRUE(RKA::TreesEqual(nullptr, nullptr, numbers));
  RKA::FreeSubtree(leaf);
}

TEST(ExpressionTree, DetachTakesASubtreeOutOfEitherSide) {
  const int32_t numbers[6] = {1, 2, 3, 4, 5, 6};
  ExpressionNode* tree = Parse("((1+2)*(3-4))", numbers);
  ExpressionNode* left = tree->left;
  ExpressionNode* right = tree->right;

  RKA::DetachSubtree(right);
  EXPECT_EQ(tree->right, nullptr);
  EXPECT_EQ(tree->left, left);
  EXPECT_EQ(right->parent, nullptr);
  EXPECT_EQ(TreeNotation::CheckInvariants(right), "");

  RKA::DetachSubtree(left);
  EXPECT_EQ(tree->left, nullptr);
  EXPECT_EQ(left->parent, nullptr);

  RKA::DetachSubtree(left);  // already out: nothing happens
  EXPECT_EQ(left->parent, nullptr);

  // The root is now an operator without operands, and freeing it must leave both detached subtrees
  // usable.
  RKA::FreeSubtree(tree);
  EXPECT_EQ(Print(left, numbers), "( 1+2 )");
  EXPECT_EQ(Print(right, numbers), "( 3-4 )");
  RKA::FreeSubtree(left);
  RKA::FreeSubtree(right);
}

}  // namespace
