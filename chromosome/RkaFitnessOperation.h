// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitness of an expression chromosome: 1 / (d + 1) for the distance d between the
// value of its tree and the target, so 1 is a hit and higher is better.

#include <cstdint>
#include <memory>

#include "engine/GaGeneticOperations.h"

namespace RKA {

// The fitness of an expression at the distance d from the target: 1 / (d + 1), taken in
// double precision and stored as a float.
float FitnessOfDistance(int64_t distance);

class RkaFitnessOperation : public GaFitnessOperation {
 public:
  // No parameters.
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  // The chromosome is an RkaChromosome with a tree; it is only read.
  float Apply(const GaChromosome* chromosome) const override;
};

}  // namespace RKA
