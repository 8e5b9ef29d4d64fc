// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GaStagnation.h"

// Random restart ("GaRandomRestart"): once the best fitness has not improved for the
// given number of generations, the best members (the kept count of them) stay and every
// other member is replaced by a new one from the prototype's CreateRandom. The count
// starts again from the restart. With a kept count of the population's size or more
// nothing changes.
class GaRandomRestart : public GaStagnationOperation {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override;
  // GaStagnationParams with at least one generation and a kept count of 0 or more.
  bool AcceptsParams(const GaParameters* parameters) const override;
  bool Apply(const GaStagnationParams& parameters, GaPopulation& population, GaStagnationState& state,
             int32_t producer) const override;
};
