// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "chromosome/ExpressionTree.h"
#include "chromosome/RkaChromosomeConfig.h"
#include "engine/GaChromosome.h"

namespace RKA {

// One candidate expression of the computer player's search: an expression tree plus
// the stored fitness, pointing at the search's shared configuration block.
class RkaChromosome : public GaDynamicOperationChromosome {
 public:
  // No tree and no backup; fitness 0.
  explicit RkaChromosome(RkaChromosomeConfig* config);
  ~RkaChromosome() override;
  RkaChromosome(const RkaChromosome&) = delete;
  // Copies only the fitness and the configuration pointer: each chromosome keeps its own tree.
  RkaChromosome& operator=(const RkaChromosome& other);

  GaChromosomePtr Duplicate(bool configOnly) const override;
  GaChromosomePtr CreateRandom() const override;
  int32_t GetSize() const override;
  using GaDefaultChromosome::operator=;
  bool operator==(const GaChromosome& other) const override;
  // Between two expression chromosomes: an exact match, so that C++20's reversed
  // candidates of the base's operator do not make the comparison ambiguous.
  bool operator==(const RkaChromosome& other) const { return *this == static_cast<const GaChromosome&>(other); }
  bool operator!=(const RkaChromosome& other) const { return !(*this == other); }
  using GaDefaultChromosome::operator!=;

  void BackupBeforeMutation() override;
  void KeepMutation() override;
  void UndoMutation() override;

  // The neighbours for a local search, each normalised. First the single changes, in
  // pre-order: a leaf given a drawn number that the tree does not use ((6 - leaves)
  // each), an operator given another of the four (3 each). Then the grown trees: the
  // subtree x of each node, in pre-order, with each unused number n in ascending order
  // of index, in six forms: x+n, x*n, x-n, n-x, x/n, n/x ((6 - leaves) * 6 per node).
  int32_t GetNeighbourCount() const override;
  GaChromosomePtr MakeNeighbour(int32_t index) const override;

  // The text form of the tree; empty without a tree.
  std::string GetExpressionText() const;

  const RkaChromosomeConfig& Config() const { return *static_cast<const RkaChromosomeConfig*>(config); }
  const int32_t* Numbers() const { return Config().numbers; }

  // The tree, owned by the chromosome. Mutation edits it in place, crossover gives the
  // offspring a grafted copy, and both then normalise; whoever replaces root frees the
  // old tree.
  ExpressionNode* root = nullptr;
  ExpressionNode* mutationBackup = nullptr;
};

}  // namespace RKA
