// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notation the chromosome tests are written in must itself be right.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TreeNotation.h"

namespace {

using RKA::ExpressionNode;
using TreeNotation::CheckInvariants;
using TreeNotation::Parse;
using TreeNotation::Print;

// Checks the notation by parsing text against one table of six numbers, then looking at the tree's
// indices, its printed form or the verdict of CheckInvariants. Parse hands back a raw tree, so
// each test that gets one frees it with FreeSubtree. The invariant test damages a single tree in
// place, one link or index at a time, and undoes each change before the next, so that one fault
// cannot hide another. The table holds 7 at index 0 and at index 1, which lets a test tell an
// index from its value.
const int32_t kNumbers[6] = {7, 7, 3, 9, 25, 100};

struct RoundTrip {
  const char* written;
  const char* printed;
};

TEST(TreeNotation, ParsesWithOrWithoutSpacesAndPrintsTheTextForm) {
  const RoundTrip cases[] = {
      {"7", "7"},
      {"( ( 9+3 )*7 )", "( ( 9+3 )*7 )"},
      {"((9+3)*7)", "( ( 9+3 )*7 )"},
      {"  ( 100 -( 9/3 ) ) ", "( 100-( 9/3 ) )"},
      {"(a+f)", "( 7+100 )"},
  };
  // Letters exist only on input: a and f are indices 0 and 5, so "(a+f)" prints as the values 7
  // and 100.
  for (const RoundTrip& c : cases) {
    ExpressionNode* tree = Parse(c.written, kNumbers);
    EXPECT_EQ(Print(tree, kNumbers), c.printed) << c.written;
    EXPECT_EQ(CheckInvariants(tree), "") << c.written;
    RKA::FreeSubtree(tree);
  }
  EXPECT_EQ(Print(nullptr, kNumbers), "");
}

TEST(TreeNotation, NumbersTakeTheFirstUnusedIndexOfTheirValue) {
  ExpressionNode* tree = Parse("((7+7)-(3*9))", kNumbers);
  EXPECT_EQ(tree->left->left->numberIndex, 0);
  EXPECT_EQ(tree->left->right->numberIndex, 1);
  EXPECT_EQ(tree->right->left->numberIndex, 2);
  EXPECT_EQ(tree->right->right->numberIndex, 3);
  EXPECT_EQ(tree->kind, RKA::Subtract);
  RKA::FreeSubtree(tree);

  // A letter claims its index, so a later literal of the same value takes the next one.
  tree = Parse("(a/7)", kNumbers);
  EXPECT_EQ(tree->right->numberIndex, 1);
  RKA::FreeSubtree(tree);
}

TEST(TreeNotation, RejectsBadInput) {
  // "(7+(7+7))" is well formed but needs a third 7 where the table has two, and 8 is not in the
  // table at all.
  for (const char* bad : {"", "(", "(7+)", "(7 3)", "7)", "(7+3", "((7+3)", "8", "(7+(7+7))", "x", "(7+3))",
                          "99999999999", "g", "(7)", "-7"}) {
    EXPECT_THROW(RKA::FreeSubtree(Parse(bad, kNumbers)), std::invalid_argument) << '"' << bad << '"';
  }
}

TEST(TreeNotation, ReportsTheFirstBrokenInvariant) {
  EXPECT_NE(CheckInvariants(nullptr), "");

  ExpressionNode* repeated = Parse("(a+a)", kNumbers);
  EXPECT_NE(CheckInvariants(repeated).find("twice"), std::string::npos);
  RKA::FreeSubtree(repeated);

  ExpressionNode* tree = Parse("((7+3)*9)", kNumbers);
  tree->left->left->parent = tree;
  EXPECT_NE(CheckInvariants(tree).find("parent"), std::string::npos);
  tree->left->left->parent = tree->left;

  // An operator node must carry numberIndex -1; only leaves refer to the table.
  tree->left->numberIndex = 2;
  EXPECT_NE(CheckInvariants(tree).find("numberIndex"), std::string::npos);
  tree->left->numberIndex = -1;

  tree->right->numberIndex = 6;
  EXPECT_NE(CheckInvariants(tree).find("outside"), std::string::npos);
  tree->right->numberIndex = 3;

  // The detached leaf is kept here so that it can be linked back and freed with the rest of the
  // tree.
  ExpressionNode* right = tree->right;
  tree->right = nullptr;
  EXPECT_NE(CheckInvariants(tree).find("operands"), std::string::npos);
  tree->right = right;

  // The left subtree is sound in itself, but its parent link still points to the multiplication,
  // so it cannot pass as a root.
  EXPECT_NE(CheckInvariants(tree->left).find("root has a parent"), std::string::npos);
  EXPECT_EQ(CheckInvariants(tree), "");
  RKA::FreeSubtree(tree);
}

TEST(TreeNotation, MakesAChromosomeOnTheConfig) {
  TreeNotation::TestConfig test({4, 7, 25, 1, 2, 3}, 500);
  EXPECT_EQ(test.config.target, 500);
  EXPECT_EQ(test.config.numbers[2], 25);
  auto chromosome = TreeNotation::MakeChromosome(test.config, "((25-4)*7)");
  EXPECT_EQ(chromosome->GetConfig(), &test.config);
  EXPECT_EQ(chromosome->GetExpressionText(), "( ( 25-4 )*7 )");
}

}  // namespace
