// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GaReplacement.h"

// Replace-worst ("GaReplaceWorst"): the best of the offspring, at most the replacement
// size of them and at most the population's count, take the places of the worst
// members; the population is then sorted again. Offspring left over are dropped (with
// prepared entries, those stay unused for their producer to recycle).
class GaReplaceWorst : public GaReplacementOperation {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override;
  bool AcceptsParams(const GaParameters* parameters) const override;
  void Apply(const GaReplacementParams& parameters, GaPopulation& population,
             GaOffspringSet& offspring) const override;
  int32_t CountStaying(const GaReplacementParams& parameters, const GaPopulation& population) const override;
};
