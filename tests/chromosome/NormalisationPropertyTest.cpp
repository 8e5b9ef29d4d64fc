// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Normalisation over thousands of random trees and drawn numbers: the value, the
// invariants and the sorted chains hold whatever the shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "NormalFormCheck.h"
#include "RandomTrees.h"
#include "TreeNotation.h"
#include "chromosome/RkaChromosome.h"
#include "chromosome/TreeNormalisation.h"
#include "engine/GaRandom.h"

namespace {

using TreeNotation::CollectIndexes;
using TreeNotation::DrawNumbers;
using TreeNotation::RandomTree;

using RKA::ExpressionNode;
using RKA::RkaChromosome;

// Normalises the chromosome and checks everything that must hold afterwards.
void NormaliseAndCheck(RkaChromosome& chromosome) {
  const int32_t* numbers = chromosome.Numbers();
  // Text, value and indexes are taken now because normalisation changes this same tree in place.
  const std::string before = chromosome.GetExpressionText();
  const int32_t value = RKA::EvaluateTree(chromosome.root, numbers);
  std::vector<int32_t> indexesBefore;
  CollectIndexes(chromosome.root, indexesBefore);

  RKA::NormaliseTree(chromosome);

  ASSERT_EQ(TreeNotation::CheckInvariants(chromosome.root), "") << before;
  // Holds through pruning too, since an inexact division is worth its dividend: ( ( 7/2 )+1 ) and
  // its normal form ( 1+7 ) both give 8.
  ASSERT_EQ(RKA::EvaluateTree(chromosome.root, numbers), value) << before << " -> " << chromosome.GetExpressionText();
  ASSERT_EQ(TreeNotation::CheckNormalForm(chromosome.root, numbers), "")
      << before << " -> " << chromosome.GetExpressionText();
  std::vector<int32_t> indexes;
  CollectIndexes(chromosome.root, indexes);
  // With n leaves a binary tree has n - 1 operators, so 2n - 1 nodes: 11 for six leaves, 1 for a
  // lone leaf.
  ASSERT_EQ(chromosome.GetSize(), 2 * static_cast<int32_t>(indexes.size()) - 1) << before;
  // Pruning may drop leaves, so the two lists need not match; a leaf that was not there before is
  // the fault.
  for (int32_t index : indexes)
    ASSERT_NE(std::find(indexesBefore.begin(), indexesBefore.end(), index), indexesBefore.end()) << before;

  // The text has one "( " and one " )" per operator node.
  const std::string text = chromosome.GetExpressionText();
  // A lone leaf gives 0, so its text must hold no parentheses.
  const auto operators = static_cast<std::ptrdiff_t>(indexes.size()) - 1;
  ASSERT_EQ(std::count(text.begin(), text.end(), '('), operators) << text;
  ASSERT_EQ(std::count(text.begin(), text.end(), ')'), operators) << text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      ASSERT_EQ(text.substr(i, 2), "( ") << text;
    } else if (text[i] == ')') {
      ASSERT_EQ(text.substr(i - 1, 2), " )") << text;
    }
  }
}

// Trees are built directly from shuffled indexes with one to six leaves, so they reach
// NormaliseTree in shapes that need not be normalised. The fixed seed makes a failing round
// repeatable with the same standard library.
TEST(NormalisationProperty, HoldsForTreesOfEveryShape) {
  std::mt19937 engine(7031);
  for (int32_t round = 0; round < 20000; ++round) {
    TreeNotation::TestConfig test(DrawNumbers(engine));
    int32_t indexes[6] = {0, 1, 2, 3, 4, 5};
    std::shuffle(std::begin(indexes), std::end(indexes), engine);
    const int32_t leaves = std::uniform_int_distribution<int32_t>(1, 6)(engine);
    RkaChromosome chromosome(&test.config);
    chromosome.root = RandomTree(engine, indexes, leaves);
    ASSERT_EQ(TreeNotation::CheckInvariants(chromosome.root), "");
    NormaliseAndCheck(chromosome);
    // A failed ASSERT in NormaliseAndCheck returns only from that helper, so the test has to look
    // for it and stop.
    if (HasFatalFailure()) return;
  }
}

// Starts from what CreateRandom makes, which must already be in normal form before the helper
// normalises it again.
TEST(NormalisationProperty, HoldsForRandomChromosomes) {
  std::mt19937 engine(1187);
  // Two generators are seeded: engine draws the numbers, while the global one is shared state
  // outside this test.
  GaGlobalRandomGenerator.Seed(99);
  for (int32_t round = 0; round < 20000; ++round) {
    TreeNotation::TestConfig test(DrawNumbers(engine));
    RkaChromosome prototype(&test.config);
    GaChromosomePtr created = prototype.CreateRandom();
    // Refers to the object that created holds, so it is usable only while created lives.
    auto& chromosome = static_cast<RkaChromosome&>(*created);
    ASSERT_EQ(TreeNotation::CheckInvariants(chromosome.root), "");
    ASSERT_EQ(TreeNotation::CheckNormalForm(chromosome.root, test.config.numbers), "")
        << chromosome.GetExpressionText();
    // Normalising once more changes the shape at most where the regrouping made a
    // prunable node, and keeps every property.
    NormaliseAndCheck(chromosome);
    // Leaves by break, not return, so that the global generator is still reseeded below and later
    // tests do not continue this fixed sequence.
    if (HasFatalFailure()) break;
  }
  GaGlobalRandomGenerator.SeedFromDevice();
}

}  // namespace
