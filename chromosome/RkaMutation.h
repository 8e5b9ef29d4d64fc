// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mutation of an expression chromosome in place: a node change (an operator gets a
// random operator, a leaf the highest-indexed number the tree does not use) or an
// exchange of two subtrees that do not contain each other; then normalisation.

#include <memory>

#include "engine/GaGeneticOperations.h"

namespace RKA {

class RkaMutation : public GaMutationOperation {
 public:
  // No parameters.
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  // The chromosome is an RkaChromosome with a tree. Only the tree changes: the stored
  // fitness and the mutation backup are left alone.
  void Apply(GaChromosome* chromosome) const override;
};

}  // namespace RKA
