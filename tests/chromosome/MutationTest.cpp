// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Mutation: node change and subtree exchange on scripted draws, then normalisation.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TreeLetters.h"
#include "TreeNotation.h"
#include "chromosome/RkaChromosome.h"
#include "chromosome/RkaFitnessOperation.h"
#include "chromosome/RkaMutation.h"
#include "engine/GaRandom.h"

namespace {

using TreeNotation::Letters;
using TreeNotation::MakeChromosome;
using TreeNotation::TestConfig;

// Values of a..f. Unless a test says otherwise, no tree below, before or after the
// change, has a node whose value equals a node below it, so normalisation only sorts
// chains.
constexpr int32_t kNumbers[] = {2, 3, 4, 7, 8, 9};
// Uses all six numbers; 55 - 72, already normalised.
constexpr const char* kFullTree = "( ( ( a+b )*( c+d ) )-( e*f ) )";
// Pre-order: 0 root -, 1 *, 2 a-b, 3 a, 4 b, 5 c, 6 d.
constexpr const char* kSevenNodes = "( ( ( a-b )*c )-d )";

struct MutationCase {
  const char* what;
  const char* tree;
  float choice;                // the float that picks node change (< 0.5) or exchange
  std::vector<int32_t> draws;  // the integer draws, all of which must be used
  const char* expected;        // after normalisation, by number index
};

class MutationTest : public ::testing::Test {
 protected:
  TestConfig test{{kNumbers[0], kNumbers[1], kNumbers[2], kNumbers[3], kNumbers[4], kNumbers[5]}, 100};
  RKA::RkaMutation mutation;

  void Check(const MutationCase& c) {
    auto chromosome = MakeChromosome(test.config, c.tree);
    GaScriptedDraws script(c.draws, {c.choice});
    mutation.Apply(chromosome.get());
    EXPECT_EQ(Letters(chromosome->root), c.expected) << c.what;
    EXPECT_EQ(TreeNotation::CheckInvariants(chromosome->root), "") << c.what;
    EXPECT_EQ(script.IntegersLeft(), 0u) << c.what;
    EXPECT_EQ(script.FloatsLeft(), 0u) << c.what;
  }
};

TEST_F(MutationTest, TakesNoParameters) {
  EXPECT_EQ(mutation.CreateDefaultParams(), nullptr);
  EXPECT_TRUE(mutation.AcceptsParams(nullptr));
}

TEST_F(MutationTest, SingleLeafAlwaysGetsANodeChange) {
  // Whatever the float, a lone leaf takes the highest number it does not hold.
  for (float choice : {0.0f, 0.49f, 0.5f, 0.99f}) {
    Check({"leaf a", "a", choice, {0}, "f"});
    Check({"leaf f", "f", choice, {0}, "e"});
  }
}

TEST_F(MutationTest, NodeChange) {
  const MutationCase cases[] = {
      {"leaf takes the highest unused number", "( a-b )", 0.2f, {1}, "( f-b )"},
      {"right leaf likewise", "( a-b )", 0.2f, {2}, "( a-f )"},
      {"leaf holding f takes e", "( f-a )", 0.2f, {1}, "( e-a )"},
      {"numbers used elsewhere are skipped", "( ( e-f )*a )", 0.2f, {4}, "( ( e-f )*d )"},
      {"leaf of a tree using all six numbers stays", kFullTree, 0.2f, {3}, kFullTree},
      {"operator redrawn to its own kind stays", kFullTree, 0.2f, {0, RKA::Subtract}, kFullTree},
      {"root operator changes kind; the new chain is sorted", kFullTree, 0.2f, {0, RKA::Add},
       "( ( ( a+b )*( c+d ) )+( e*f ) )"},
      {"inner operator changes kind; the product chain is re-sorted", kSevenNodes, 0.0f, {2, RKA::Add},
       "( ( c*( a+b ) )-d )"},
      {"a product joins the product above it", kSevenNodes, 0.49f, {2, RKA::Multiply}, "( ( ( a*b )*c )-d )"},
  };
  for (const MutationCase& c : cases) Check(c);
}

TEST_F(MutationTest, InexactDivisionFromANodeChangeIsNormalisedAway) {
  // ( a-b )/c is -1 / 4, so the division goes and its dividend takes its place.
  Check({"division pruned", kSevenNodes, 0.3f, {1, RKA::Divide}, "( ( a-b )-d )"});
}

TEST_F(MutationTest, SubtreeExchange) {
  const MutationCase cases[] = {
      {"the two leaves of a three-node tree swap", "( a-b )", 0.5f, {1, 2}, "( b-a )"},
      {"in either draw order", "( a-b )", 0.9f, {2, 1}, "( b-a )"},
      {"leaves under different parents", kSevenNodes, 0.7f, {5, 6}, "( ( ( a-b )*d )-c )"},
      {"deep leaf with a leaf of the root", kSevenNodes, 0.7f, {4, 6}, "( ( ( a-d )*c )-b )"},
      {"subtree with a leaf; the moved chain is sorted", kSevenNodes, 0.7f, {2, 6}, "( ( c*d )-( a-b ) )"},
      {"the root's two operands", kSevenNodes, 0.7f, {1, 6}, "( d-( ( a-b )*c ) )"},
  };
  for (const MutationCase& c : cases) Check(c);
}

TEST_F(MutationTest, SubtreeExchangeRedrawsNestedOrEqualPairs) {
  // The same node twice, a node with its descendant, a node with its ancestor; then a
  // valid pair.
  Check({"redraws", kSevenNodes, 0.7f, {1, 1, 2, 3, 3, 1, 5, 6}, "( ( ( a-b )*d )-c )"});
  Check({"redraws with the root's operand", kSevenNodes, 0.7f, {1, 4, 6, 6, 4, 6}, "( ( ( a-d )*c )-b )"});
}

TEST_F(MutationTest, DrawsStayInsideTheTree) {
  struct RangeCase {
    float choice;
    std::vector<int32_t> draws;
  };
  // A node change draws from 0..6, an exchange from 1..6: the root is never exchanged.
  const RangeCase outOfRange[] = {{0.2f, {7}}, {0.7f, {0}}, {0.7f, {7}}, {0.7f, {1, 0}}};
  for (const RangeCase& c : outOfRange) {
    auto chromosome = MakeChromosome(test.config, kSevenNodes);
    GaScriptedDraws script(c.draws, {c.choice});
    EXPECT_THROW(mutation.Apply(chromosome.get()), std::logic_error) << c.choice;
  }
}

TEST_F(MutationTest, LeavesFitnessAndBackupAlone) {
  RKA::RkaFitnessOperation fitness;
  test.config.fitnessOperation = &fitness;
  auto chromosome = MakeChromosome(test.config, "( a-b )");
  chromosome->UpdateFitness();
  const float before = chromosome->GetFitness();
  chromosome->BackupBeforeMutation();
  RKA::ExpressionNode* backup = chromosome->mutationBackup;

  GaScriptedDraws script({1, 2}, {0.8f});
  mutation.Apply(chromosome.get());
  EXPECT_EQ(Letters(chromosome->root), "( b-a )");
  EXPECT_EQ(chromosome->GetFitness(), before);
  EXPECT_EQ(chromosome->mutationBackup, backup);
  EXPECT_EQ(Letters(chromosome->mutationBackup), "( a-b )");
  chromosome->UndoMutation();
  EXPECT_EQ(Letters(chromosome->root), "( a-b )");
}

}  // namespace
