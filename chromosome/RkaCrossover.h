// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Crossover of two expression chromosomes: the offspring is a copy of the first parent
// in which one random subtree is replaced by a copy of a random subtree of the second
// parent, renumbered so that no drawn number is used twice, then normalised.

#include <memory>

#include "chromosome/ExpressionTree.h"
#include "chromosome/RkaChromosome.h"
#include "engine/GaGeneticOperations.h"

namespace RKA {

class RkaCrossover : public GaCrossoverOperation {
 public:
  // No parameters.
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  // Both parents are RkaChromosomes of one search with a tree; neither changes. The
  // offspring keeps the first parent's stored fitness.
  GaChromosomePtr Apply(const GaChromosome* firstParent, const GaChromosome* secondParent) const override;
};

// The node to replace, in the first parent's tree (whose copy the offspring is), and
// the donor node of the second parent's tree; neither is copied.
struct CrossoverNodes {
  const ExpressionNode* replaced;
  const ExpressionNode* donor;
};

// Draws a node of the first parent and a node of the second parent, each uniformly
// over pre-order positions (first parent first), again and again until the donor's
// leaves fit among the numbers that the first parent's tree has free once the replaced
// subtree is gone.
CrossoverNodes SelectCrossoverNodes(const RkaChromosome& firstParent, const RkaChromosome& secondParent);

// The offspring's tree before normalisation: a copy of the tree under root with a copy
// of donor in place of replaced (a node of that tree, whose subtree is not copied).
// The donor's leaves that clash with the numbers the rest of the tree keeps are
// renumbered from the right, each taking the highest number still free.
ExpressionNode* GraftedCopy(const ExpressionNode* root, const ExpressionNode* replaced, const ExpressionNode* donor);

}  // namespace RKA
