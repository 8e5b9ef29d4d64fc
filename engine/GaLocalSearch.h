// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Local search: a better chromosome among the neighbours of one, as the chromosome
// defines them (GaChromosome::GetNeighbourCount and MakeNeighbour).

#include "engine/GaChromosome.h"
#include "engine/GaOperation.h"

class GaLocalSearchOperation : public GaOperation {
 public:
  // A new chromosome better than the given one (its fitness current), or null when the
  // search finds none. The given chromosome does not change.
  virtual GaChromosomePtr Apply(const GaChromosome& chromosome) const = 0;
};

// Hill climbing ("GaHillClimbing"): makes every neighbour of the chromosome, moves to
// the best of them while it is better, and stops where no neighbour is better (or after
// kMostSteps moves). Takes no parameters.
class GaHillClimbing : public GaLocalSearchOperation {
 public:
  static constexpr int32_t kMostSteps = 64;

  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  GaChromosomePtr Apply(const GaChromosome& chromosome) const override;
};
