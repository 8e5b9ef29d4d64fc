// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression chromosome on its own and inside the engine's crossover and mutation steps.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "TreeNotation.h"
#include "chromosome/NodePool.h"
#include "chromosome/RkaChromosome.h"
#include "chromosome/TreeNormalisation.h"
#include "engine/GaCatalogue.h"
#include "engine/GaGeneticOperations.h"
#include "engine/GaInitialization.h"
#include "engine/GaRandom.h"

namespace {

using RKA::ExpressionNode;
using RKA::RkaChromosome;
using TreeNotation::MakeChromosome;
using TreeNotation::TestConfig;

// Checks how the expression chromosome owns, copies, compares and scores its tree, then runs the
// engine's crossover and mutation steps on it. Three small operations make every outcome
// predictable: fitness is the value of the tree, mutation wraps the root with one more number, and
// crossover copies the second parent. The fixture puts them into a config by address, so a test
// that changes its params or mutation fields alters the next step without wiring again. Scripted
// draws replace chance, which lets a test land exactly on a probability threshold.
const RkaChromosome& AsRka(const GaChromosomePtr& pointer) { return static_cast<const RkaChromosome&>(*pointer); }

// Fitness = the value of the tree, so that a larger value is better.
class TreeValueFitness : public GaFitnessOperation {
 public:
  // No parameters are needed, so there are no defaults to create and any argument is accepted; the
  // mutation and crossover below do the same.
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  float Apply(const GaChromosome* chromosome) const override {
    const auto& rka = static_cast<const RkaChromosome&>(*chromosome);
    // Leaves hold only an index, so the value depends on the numbers of the chromosome's own
    // config: with 7, 7, 3, 4, 1, 25 the tree (7+3) scores 10.
    return static_cast<float>(RKA::EvaluateTree(rka.root, rka.Numbers()));
  }
};

// Combines the tree with the lowest unused number by the given operator.
class AppendLeafMutation : public GaMutationOperation {
 public:
  // Tests set this to steer the result: from (7+3), Add gives 17 and Subtract gives 3.
  int32_t kind = RKA::Add;
  // Mutable because Apply is const. It keeps counting until a test resets it, and shows how often
  // a step ran the mutation even when the result was undone.
  mutable int32_t calls = 0;

  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  // The old tree becomes the left operand of a new root, so one call adds two nodes. The tree must
  // leave at least one of the six numbers unused, because the search for a free index has no other
  // end. The tests start with at most two leaves and add at most two.
  void Apply(GaChromosome* chromosome) const override {
    ++calls;
    auto& rka = static_cast<RkaChromosome&>(*chromosome);
    bool used[6] = {};
    MarkUsed(rka.root, used);
    int32_t index = 0;
    while (used[index]) ++index;
    // MakeOperator takes over the old root, so the chromosome must point at the new node from here
    // on.
    rka.root = RKA::MakeOperator(kind, rka.root, RKA::MakeLeaf(index));
  }

 private:
  // Expects a non-null node whose leaf indexes lie in 0..5, since they subscript the six flags
  // directly.
  static void MarkUsed(const ExpressionNode* node, bool* used) {
    if (node->IsLeaf()) {
      used[node->numberIndex] = true;
      return;
    }
    MarkUsed(node->left, used);
    MarkUsed(node->right, used);
  }
};

// The offspring is a copy of the second parent.
class SecondParentCrossover : public GaCrossoverOperation {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  GaChromosomePtr Apply(const GaChromosome*, const GaChromosome* secondParent) const override {
    // Passing false asks for the full copy, tree and fitness included. Ignoring the first parent
    // makes a crossing visible, because without one the offspring shows the first parent's tree.
    return secondParent->Duplicate(false);
  }
};

// Owns everything the config points to, so chromosomes made in a test body are gone before these
// members are destroyed.
class RkaChromosomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the catalogue lookup. It runs again for each test, so it has to tolerate
    // repeated calls in one process.
    GaInitialize();
    comparator = GaCatalogue<GaFitnessComparator>::Instance()->GetEntryData("GaMaxFitnessComparator");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a null
    // comparator.
    ASSERT_NE(comparator, nullptr);
    Wire(test.config);
  }

  // Stores addresses, not copies. A test with its own TestConfig has to call this before it uses
  // fitness, crossover or mutation.
  void Wire(RKA::RkaChromosomeConfig& config) {
    config.chromosomeParams = &params;
    config.fitnessOperation = &fitness;
    config.fitnessComparator = comparator;
    config.mutationOperation = &mutation;
    config.crossoverOperation = &crossover;
  }

  // Numbers 7, 7, 3, 4, 1, 25: two 7s, and a 1 for mutations that change nothing.
  TestConfig test{{7, 7, 3, 4, 1, 25}, 100};
  // The tests below rely on 0.5 as the mutation probability and 0.8 as the crossover probability.
  // Mutation size and the improving-only flag are set by the tests that need them.
  GaChromosomeParams params{0.5f, 1, false, 0.8f, 1};
  TreeValueFitness fitness;
  AppendLeafMutation mutation;
  SecondParentCrossover crossover;
  GaFitnessComparator* comparator = nullptr;
};

// A prototype carries only the config, and size and text must still work on it: they give 0 and an
// empty string instead of following the null root.
TEST_F(RkaChromosomeTest, PrototypeHasNoTree) {
  RkaChromosome prototype(&test.config);
  EXPECT_EQ(prototype.root, nullptr);
  EXPECT_EQ(prototype.mutationBackup, nullptr);
  EXPECT_EQ(prototype.GetFitness(), 0.0f);
  EXPECT_EQ(prototype.GetConfig(), &test.config);
  EXPECT_EQ(prototype.GetSize(), 0);
  EXPECT_EQ(prototype.GetExpressionText(), "");
  EXPECT_EQ(&prototype.GetChromosomeParams(), &params);
}

// Size counts operators as well as leaves, so n leaves give 2n-1 nodes: the last case has 6 leaves
// and 5 operators, hence 11. Nothing is normalised here, which is why 7*1 stays in the text.
TEST_F(RkaChromosomeTest, SizeAndTextFollowTheTree) {
  struct SizeCase {
    const char* tree;
    int32_t size;
    const char* text;
  };
  const SizeCase cases[] = {
      {"25", 1, "25"},
      {"(7+3)", 3, "( 7+3 )"},
      {"((7+3)*25)", 5, "( ( 7+3 )*25 )"},
      {"(((7+3)*(25-4))/(7*1))", 11, "( ( ( 7+3 )*( 25-4 ) )/( 7*1 ) )"},
  };
  for (const SizeCase& c : cases) {
    auto chromosome = MakeChromosome(test.config, c.tree);
    EXPECT_EQ(chromosome->GetSize(), c.size) << c.tree;
    EXPECT_EQ(chromosome->GetExpressionText(), c.text) << c.tree;
  }
}

// Gathers node addresses rather than contents, so two equal trees still give disjoint sets unless
// they share nodes.
void CollectNodes(const ExpressionNode* node, std::set<const ExpressionNode*>& nodes) {
  nodes.insert(node);
  if (node->left) CollectNodes(node->left, nodes);
  if (node->right) CollectNodes(node->right, nodes);
}

TEST_F(RkaChromosomeTest, DuplicateCopiesTreeAndFitnessIntoNewNodes) {
  auto source = MakeChromosome(test.config, "((7+3)*25)");
  source->UpdateFitness();
  ASSERT_EQ(source->GetFitness(), 250.0f);

  GaChromosomePtr copy = source->Duplicate(false);
  EXPECT_EQ(copy.GetReferenceCount(), 1);
  const RkaChromosome& duplicate = AsRka(copy);
  EXPECT_TRUE(duplicate == *source);
  EXPECT_EQ(duplicate.GetFitness(), 250.0f);
  EXPECT_EQ(duplicate.GetConfig(), &test.config);
  EXPECT_EQ(duplicate.mutationBackup, nullptr);
  EXPECT_EQ(TreeNotation::CheckInvariants(duplicate.root), "");
  std::set<const ExpressionNode*> sourceNodes, copyNodes;
  CollectNodes(source->root, sourceNodes);
  CollectNodes(duplicate.root, copyNodes);
  for (const ExpressionNode* node : copyNodes) EXPECT_EQ(sourceNodes.count(node), 0u);

  // Changing, then dropping, the source leaves the copy as it was.
  source->root->kind = RKA::Subtract;
  // The source root now subtracts while the copy still multiplies. With a shared root both would
  // have changed and would still be equal.
  EXPECT_FALSE(duplicate == *source);
  source.reset();
  EXPECT_EQ(duplicate.GetExpressionText(), "( ( 7+3 )*25 )");
}

// The fitness goes with the tree: the source scores 10, but a copy without a tree starts again at
// 0.
TEST_F(RkaChromosomeTest, DuplicateOfConfigOnlyHasNoTreeAndNoFitness) {
  auto source = MakeChromosome(test.config, "(7+3)");
  source->UpdateFitness();
  GaChromosomePtr copy = source->Duplicate(true);
  const RkaChromosome& duplicate = AsRka(copy);
  EXPECT_EQ(duplicate.root, nullptr);
  EXPECT_EQ(duplicate.GetSize(), 0);
  EXPECT_EQ(duplicate.GetFitness(), 0.0f);
  EXPECT_EQ(duplicate.GetConfig(), &test.config);

  // The tree-less prototype duplicates to another tree-less chromosome.
  RkaChromosome prototype(&test.config);
  EXPECT_EQ(AsRka(prototype.Duplicate(false)).root, nullptr);
}

// Equality does not reorder operands itself, so both trees are normalised in place first. Leaves
// are compared by value, so a and b, indexes 0 and 1, count as the same 7.
TEST_F(RkaChromosomeTest, EqualityComparesNormalisedTreesByValue) {
  struct EqualityCase {
    const char* a;
    const char* b;
    bool equal;
  };
  const EqualityCase cases[] = {
      {"(a+3)", "(b+3)", true},  // different drawn 7s
      {"(3+4)", "(4+3)", true},  // equal once normalised
      {"((3+4)+7)", "(3+(7+4))", true},
      {"(7-3)", "(3-7)", false},
      {"(7-3)", "(7+3)", false},
      {"(7*3)", "7", false},
  };
  for (const EqualityCase& c : cases) {
    auto a = MakeChromosome(test.config, c.a);
    auto b = MakeChromosome(test.config, c.b);
    RKA::NormaliseTree(*a);
    RKA::NormaliseTree(*b);
    EXPECT_EQ(*a == *b, c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(*a != *b, !c.equal) << c.a << " vs " << c.b;
  }
}

TEST_F(RkaChromosomeTest, ChromosomesWithoutATreeAreNeverEqual) {
  RkaChromosome prototype(&test.config);
  RkaChromosome other(&test.config);
  auto withTree = MakeChromosome(test.config, "7");
  EXPECT_FALSE(prototype == other);
  // Not even equal to itself, so operator== must not take a shortcut on identical addresses.
  EXPECT_FALSE(prototype == prototype);
  EXPECT_FALSE(prototype == *withTree);
  EXPECT_FALSE(*withTree == prototype);
  EXPECT_TRUE(*withTree != prototype);
}

// After an assignment the fitness no longer describes the target's tree: it holds 10 from (7+3),
// while its own tree now reads 1-7.
TEST_F(RkaChromosomeTest, AssignmentCopiesFitnessAndConfigButNotTheTree) {
  TestConfig otherSearch({1, 2, 3, 4, 5, 6});
  auto source = MakeChromosome(test.config, "(7+3)");
  source->UpdateFitness();
  auto target = MakeChromosome(otherSearch.config, "(5-2)");

  *target = *source;  // as RkaChromosome
  EXPECT_EQ(target->GetFitness(), 10.0f);
  EXPECT_EQ(target->GetConfig(), &test.config);
  EXPECT_NE(target->root, source->root);
  EXPECT_EQ(target->GetExpressionText(), "( 1-7 )");  // its own tree (indexes 4 and 1), read with the new numbers

  auto third = MakeChromosome(otherSearch.config, "6");
  GaChromosome& asBase = *third;
  // The static type is the base class here, yet the config has to arrive as well. The leaf 6 is
  // index 5, which reads as 25 with the new numbers.
  asBase = *source;  // through the engine's interface
  EXPECT_EQ(third->GetFitness(), 10.0f);
  EXPECT_EQ(third->GetConfig(), &test.config);
  EXPECT_EQ(third->GetExpressionText(), "25");
}

// Runs both ways out of a mutation on one chromosome. Each must leave mutationBackup null, so that
// the next backup starts afresh.
TEST_F(RkaChromosomeTest, UndoRestoresTheTreeAndKeepDropsTheBackup) {
  auto chromosome = MakeChromosome(test.config, "(7+3)");
  auto original = chromosome->Duplicate(false);

  chromosome->BackupBeforeMutation();
  ASSERT_NE(chromosome->mutationBackup, nullptr);
  EXPECT_EQ(TreeNotation::CheckInvariants(chromosome->mutationBackup), "");
  mutation.Apply(chromosome.get());
  // Proves that the mutation changed the tree; otherwise the comparison after the undo would pass
  // without testing anything.
  EXPECT_FALSE(*chromosome == *original);
  chromosome->UndoMutation();
  EXPECT_TRUE(*chromosome == *original);
  EXPECT_EQ(chromosome->mutationBackup, nullptr);
  EXPECT_EQ(TreeNotation::CheckInvariants(chromosome->root), "");

  chromosome->BackupBeforeMutation();
  mutation.Apply(chromosome.get());
  chromosome->KeepMutation();
  EXPECT_EQ(chromosome->mutationBackup, nullptr);
  EXPECT_EQ(chromosome->GetExpressionText(), "( ( 7+3 )+7 )");

  chromosome->KeepMutation();  // without a backup: nothing happens
  EXPECT_EQ(chromosome->GetExpressionText(), "( ( 7+3 )+7 )");
}

// With no tree there is nothing to back up, and the undo that follows must leave the null root
// alone.
TEST_F(RkaChromosomeTest, BackupWithoutATreeOrTwiceStaysConsistent) {
  RkaChromosome prototype(&test.config);
  prototype.BackupBeforeMutation();
  EXPECT_EQ(prototype.mutationBackup, nullptr);
  prototype.UndoMutation();
  EXPECT_EQ(prototype.root, nullptr);

  // A second backup replaces the first: undo returns to the later tree.
  auto chromosome = MakeChromosome(test.config, "7");
  chromosome->BackupBeforeMutation();
  mutation.Apply(chromosome.get());
  chromosome->BackupBeforeMutation();
  mutation.Apply(chromosome.get());
  // The tree went from 7 to (7+7) to ((7+7)+3), and the second backup was taken at (7+7).
  chromosome->UndoMutation();
  EXPECT_EQ(chromosome->GetExpressionText(), "( 7+7 )");
  EXPECT_EQ(chromosome->mutationBackup, nullptr);
}

TEST_F(RkaChromosomeTest, DestroyingDuringAMutationFreesTheBackup) {
  // The live count covers nodes beyond this chromosome, so the test compares differences instead
  // of absolute values.
  const int64_t before = RKA::NodePool::LiveCount();
  auto chromosome = MakeChromosome(test.config, "(7+3)");
  chromosome->BackupBeforeMutation();
  mutation.Apply(chromosome.get());
  ASSERT_NE(chromosome->mutationBackup, nullptr);
  // The tree (5 nodes after the mutation) and its backup (3) are all alive.
  EXPECT_EQ(RKA::NodePool::LiveCount() - before, 8);
  chromosome.reset();
  EXPECT_EQ(RKA::NodePool::LiveCount(), before);
}

TEST_F(RkaChromosomeTest, FitnessGoesThroughTheConfiguredOperations) {
  auto better = MakeChromosome(test.config, "(7*3)");
  auto worse = MakeChromosome(test.config, "(7-3)");
  better->UpdateFitness();
  worse->UpdateFitness();
  EXPECT_EQ(better->GetFitness(), 21.0f);
  // The sign follows the comparator: positive when the chromosome's own fitness, here 21 against
  // 4, is the better one.
  EXPECT_GT(better->CompareFitnesses(worse->GetFitness()), 0);
  EXPECT_LT(worse->CompareFitnesses(better->GetFitness()), 0);
  EXPECT_EQ(better->CompareFitnesses(21.0f), 0);
  GaChromosomePtr worseCopy = worse->Duplicate(false);
  EXPECT_GT(better->CompareFitnessWith(worseCopy), 0);
  EXPECT_EQ(worseCopy.GetReferenceCount(), 1);  // the argument was released
}

// The threshold is exclusive: with probability 0.8 a draw of 0.79 crosses and 0.8 does not.
TEST_F(RkaChromosomeTest, CrossoverStepCrossesOnlyBelowTheProbability) {
  auto first = MakeChromosome(test.config, "(7+3)");
  first->UpdateFitness();
  // Duplicate turns the temporary chromosome into the reference-counted pointer that Crossover
  // takes; the temporary itself ends with this statement.
  GaChromosomePtr second = MakeChromosome(test.config, "(25-4)")->Duplicate(false);

  {
    GaScriptedDraws script({}, {0.79f});
    GaChromosomePtr offspring = first->Crossover(second);
    EXPECT_EQ(AsRka(offspring).GetExpressionText(), "( 25-4 )");
    EXPECT_EQ(script.FloatsLeft(), 0u);
  }
  {
    GaScriptedDraws script({}, {0.8f});
    GaChromosomePtr offspring = first->Crossover(second);
    // Without a crossing the result is still a new chromosome, a copy of the first parent with its
    // fitness, so changing it cannot alter the parent.
    EXPECT_NE(offspring.GetRawPtr(), first.get());
    EXPECT_EQ(AsRka(offspring).GetExpressionText(), "( 7+3 )");
    EXPECT_EQ(offspring->GetFitness(), 10.0f);
  }
  EXPECT_EQ(second.GetReferenceCount(), 1);
}

struct MutationCase {
  const char* name;
  // The scripted float of the step; the mutation runs only when it is below 0.5.
  float draw;
  bool improvingOnly;
  int32_t kind;
  int32_t size;
  const char* tree;  // after the step
  float fitness;     // after the step
  // How often the mutation must have been applied, which tells a step that was undone from one
  // that never started.
  int32_t calls;
};

// The size is the number of applications in one step, and improvement is judged on the final
// result. Subtracting twice gives 10-7-4 = -1, which stays when any change is allowed, while a
// single subtraction to 3 is undone when only improvements count.
TEST_F(RkaChromosomeTest, MutationStepGatesAndKeepsOnlyImprovements) {
  // Starting tree ( 7+3 ) with fitness 10; the lowest unused numbers are 7 (index 1), 4, then 1.
  const MutationCase cases[] = {
      {"above the probability", 0.5f, false, RKA::Add, 1, "( 7+3 )", 10.0f, 0},
      {"any change, once", 0.49f, false, RKA::Subtract, 1, "( ( 7+3 )-7 )", 3.0f, 1},
      {"any change, twice", 0.0f, false, RKA::Subtract, 2, "( ( ( 7+3 )-7 )-4 )", -1.0f, 2},
      {"improving kept", 0.2f, true, RKA::Add, 1, "( ( 7+3 )+7 )", 17.0f, 1},
      {"improving twice kept", 0.2f, true, RKA::Add, 2, "( ( ( 7+3 )+7 )+4 )", 21.0f, 2},
      {"worse undone", 0.2f, true, RKA::Subtract, 1, "( 7+3 )", 10.0f, 1},
      {"above the probability, improving only", 0.9f, true, RKA::Add, 1, "( 7+3 )", 10.0f, 0},
  };
  for (const MutationCase& c : cases) {
    params.improvingMutationsOnly = c.improvingOnly;
    params.mutationSize = c.size;
    mutation.kind = c.kind;
    // One mutation object serves all the cases, so its count would otherwise carry over.
    mutation.calls = 0;
    auto chromosome = MakeChromosome(test.config, "(7+3)");
    // The step compares with the stored fitness, which has to be 10 rather than the initial 0 for
    // the improving-only cases to mean anything.
    chromosome->UpdateFitness();

    GaScriptedDraws script({}, {c.draw});
    chromosome->Mutation();
    EXPECT_EQ(chromosome->GetExpressionText(), c.tree) << c.name;
    EXPECT_EQ(chromosome->GetFitness(), c.fitness) << c.name;
    EXPECT_EQ(mutation.calls, c.calls) << c.name;
    EXPECT_EQ(chromosome->mutationBackup, nullptr) << c.name;
    EXPECT_EQ(script.FloatsLeft(), 0u) << c.name;
  }
}

TEST_F(RkaChromosomeTest, MutationOfEqualFitnessIsUndoneWithTheOldTree) {
  // The next unused numbers are two 1s: two multiplications leave the value as it was,
  // which is not an improvement.
  TestConfig ones({7, 3, 1, 1, 2, 4});
  // SetUp wired only the fixture's own config, so this one still lacks its operations and
  // parameters.
  Wire(ones.config);
  params.improvingMutationsOnly = true;
  params.mutationSize = 2;
  mutation.kind = RKA::Multiply;
  auto chromosome = MakeChromosome(ones.config, "(7+3)");
  chromosome->UpdateFitness();
  // Kept only to compare addresses. The node belongs to the discarded tree after the step and must
  // not be read.
  const ExpressionNode* before = chromosome->root;

  GaScriptedDraws script({}, {0.0f});
  chromosome->Mutation();
  EXPECT_EQ(chromosome->GetExpressionText(), "( 7+3 )");
  EXPECT_EQ(chromosome->GetFitness(), 10.0f);
  // The backup was made while the old root was still alive, so the two addresses cannot coincide.
  EXPECT_NE(chromosome->root, before);  // the backup copy came back
  EXPECT_EQ(mutation.calls, 2);
  EXPECT_EQ(TreeNotation::CheckInvariants(chromosome->root), "");
}

TEST(GaCatalogue, FindsTheMaxFitnessComparatorAfterInitialisation) {
  GaInitialize();
  auto* catalogue = GaCatalogue<GaFitnessComparator>::Instance();
  ASSERT_NE(catalogue, nullptr);
  GaFitnessComparator* comparator = catalogue->GetEntryData("GaMaxFitnessComparator");
  ASSERT_NE(comparator, nullptr);
  EXPECT_GT(comparator->Apply(2.0f, 1.0f), 0);
  EXPECT_LT(comparator->Apply(1.0f, 2.0f), 0);
  EXPECT_EQ(comparator->Apply(1.5f, 1.5f), 0);
  // An unknown name gives null rather than an error, which is why SetUp checks its lookup.
  EXPECT_EQ(catalogue->GetEntryData("NoSuchComparator"), nullptr);
}

}  // namespace
