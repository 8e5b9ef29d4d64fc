// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GaCoupling.h"

// Simple coupling ("GaSimpleCoupling"): offspring i comes from parents i and i + 1 of
// the selection, wrapping round (the last parent pairs with the first). Each offspring
// is the first parent's Crossover with the second (the chromosome applies the
// crossover probability, otherwise it is a copy of the first parent); an offspring of
// the crossover gets its fitness computed; then Mutation (the chromosome applies the
// mutation probability and the improving-only rule and leaves the fitness current).
// With the duplicate check, an offspring equal to one of the others or to an earlier
// offspring of the step is dropped. A single parent pairs with itself.
class GaSimpleCoupling : public GaCouplingOperation {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override;
  bool AcceptsParams(const GaParameters* parameters) const override;
  void Apply(const GaCouplingParams& parameters, std::span<const GaScaledChromosome* const> parents,
             std::span<const GaChromosomeKey> others, GaOffspringSet& offspring) const override;
};
