// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Crossover and mutation over many seeded random trees, offspring fed back into the
// pool: every tree keeps its invariants and normal form, parents never change, and
// (under AddressSanitizer) nothing leaks.
//
// RECKORA_PROPERTY_OPERATIONS sets the number of operations (default one million).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "NormalFormCheck.h"
#include "TreeLetters.h"
#include "RandomTrees.h"
#include "TreeNotation.h"
#include "chromosome/RkaChromosome.h"
#include "chromosome/RkaCrossover.h"
#include "chromosome/RkaFitnessOperation.h"
#include "chromosome/RkaMutation.h"
#include "engine/GaRandom.h"

namespace {

using TreeNotation::DrawNumbers;

using RKA::ExpressionNode;
using RKA::RkaChromosome;

constexpr int64_t kDefaultOperations = 1000000;
constexpr int32_t kPoolSize = 16;
constexpr int32_t kOperationsPerDraw = 2000;  // then new numbers and a new pool

int64_t OperationCount() {
  const char* text = std::getenv("RECKORA_PROPERTY_OPERATIONS");
  if (text == nullptr || *text == '\0') return kDefaultOperations;
  const long long count = std::strtoll(text, nullptr, 10);
  return count > 0 ? count : kDefaultOperations;
}

// Every node of a tree as it stands: address, links, kind and number, in pre-order.
struct Structure {
  struct Node {
    const ExpressionNode* node;
    const ExpressionNode* parent;
    const ExpressionNode* left;
    const ExpressionNode* right;
    int32_t kind;
    int32_t numberIndex;
    bool operator==(const Node&) const = default;
  };
  std::array<Node, 16> nodes{};
  int32_t count = 0;
  bool operator==(const Structure&) const = default;

  explicit Structure(const ExpressionNode* root) { Add(root); }
  void Add(const ExpressionNode* node) {
    if (count == static_cast<int32_t>(nodes.size())) return;  // too big: the invariant check reports it
    nodes[count++] = {node, node->parent, node->left, node->right, node->kind, node->numberIndex};
    if (node->left) Add(node->left);
    if (node->right) Add(node->right);
  }
};

// What a crossover must leave untouched in a parent.
struct ParentState {
  explicit ParentState(const RkaChromosome& chromosome)
      : structure(chromosome.root), text(chromosome.GetExpressionText()), fitness(chromosome.GetFitness()) {}
  bool operator==(const ParentState&) const = default;

  Structure structure;
  std::string text;
  float fitness;
};

// "" when the chromosome's tree keeps the invariants and is normalised.
std::string CheckTree(const RkaChromosome& chromosome) {
  std::string fault = TreeNotation::CheckInvariants(chromosome.root);
  if (fault.empty()) fault = TreeNotation::CheckNormalForm(chromosome.root, chromosome.Numbers());
  return fault.empty() ? fault : fault + " in " + TreeNotation::Letters(chromosome.root);
}

RkaChromosome& AsRka(const GaChromosomePtr& pointer) { return static_cast<RkaChromosome&>(*pointer); }

TEST(OperationsProperty, CrossoverAndMutationKeepEveryInvariant) {
  const int64_t operations = OperationCount();
  std::mt19937 engine(20240611);
  GaGlobalRandomGenerator.Seed(77);
  RKA::RkaFitnessOperation fitness;
  RKA::RkaCrossover crossover;
  RKA::RkaMutation mutation;
  int64_t crossovers = 0;
  int64_t mutations = 0;

  for (int64_t done = 0; done < operations;) {
    TreeNotation::TestConfig test(DrawNumbers(engine), std::uniform_int_distribution<int32_t>(101, 999)(engine));
    test.config.fitnessOperation = &fitness;
    RkaChromosome prototype(&test.config);
    std::vector<GaChromosomePtr> pool;
    for (int32_t i = 0; i < kPoolSize; ++i) {
      pool.push_back(prototype.CreateRandom());
      pool.back()->UpdateFitness();
    }
    std::uniform_int_distribution<int32_t> member(0, kPoolSize - 1);

    for (int32_t step = 0; step < kOperationsPerDraw && done < operations; ++step, ++done) {
      const int32_t choice = std::uniform_int_distribution<int32_t>(0, 99)(engine);
      if (choice < 3) {
        // Now and then a fresh random tree, so that small trees keep coming.
        GaChromosomePtr fresh = prototype.CreateRandom();
        fresh->UpdateFitness();
        pool[member(engine)] = fresh;
      }
      if (choice < 50) {
        const GaChromosomePtr first = pool[member(engine)];
        const GaChromosomePtr second = pool[member(engine)];  // may be the first one
        const ParentState firstBefore(AsRka(first));
        const ParentState secondBefore(AsRka(second));
        GaChromosomePtr offspring = crossover.Apply(first.GetRawPtr(), second.GetRawPtr());
        ++crossovers;
        ASSERT_TRUE(ParentState(AsRka(first)) == firstBefore) << firstBefore.text;
        ASSERT_TRUE(ParentState(AsRka(second)) == secondBefore) << secondBefore.text;
        ASSERT_EQ(offspring.GetReferenceCount(), 1);
        const RkaChromosome& child = AsRka(offspring);
        ASSERT_EQ(CheckTree(child), "") << firstBefore.text << " x " << secondBefore.text;
        ASSERT_EQ(child.GetFitness(), first->GetFitness());
        ASSERT_EQ(child.GetConfig(), &test.config);
        ASSERT_EQ(child.mutationBackup, nullptr);
        offspring->UpdateFitness();
        pool[member(engine)] = offspring;
      } else {
        RkaChromosome& target = AsRka(pool[member(engine)]);
        const std::string before = target.GetExpressionText();
        const float fitnessBefore = target.GetFitness();
        mutation.Apply(&target);
        ++mutations;
        ASSERT_EQ(CheckTree(target), "") << before;
        ASSERT_EQ(target.GetFitness(), fitnessBefore);
        ASSERT_EQ(target.mutationBackup, nullptr);
        target.UpdateFitness();
      }
    }
  }
  GaGlobalRandomGenerator.SeedFromDevice();
  // Both operations ran about equally often.
  EXPECT_GT(crossovers, operations / 3);
  EXPECT_GT(mutations, operations / 3);
  EXPECT_EQ(crossovers + mutations, operations);
}

}  // namespace
