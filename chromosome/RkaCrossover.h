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

// The node of the offspring's tree to replace, and a new copy of the donor subtree of
// the second parent (no parent link; owned by the caller until it is grafted).
struct CrossoverNodes {
  ExpressionNode* replaced;
  ExpressionNode* donor;
};

// Draws a node of the offspring and a node of the second parent, each uniformly over
// pre-order positions (offspring first), again and again until the donor's leaves fit
// among the numbers that the offspring has free once the replaced subtree is gone.
CrossoverNodes SelectCrossoverNodes(RkaChromosome& offspring, const RkaChromosome& secondParent);

// Renumbers the leaves of incoming that clash with the numbers that the tree under root
// keeps once replaced's subtree is gone (GraftSubtree's renumbering).
void RenumberClashes(const ExpressionNode* root, const ExpressionNode* replaced, ExpressionNode* incoming);

}  // namespace RKA
