// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OptimumStopCriteria.h"

#include "chromosome/RkaFitnessOperation.h"

namespace Cli {

// These values pass AcceptsParams: one second, and an exact hit as the optimum. The start of 0
// must be replaced by a clock reading for the limit to count from the search's start.
std::unique_ptr<GaParameters> OptimumStopCriteria::CreateDefaultParams() const {
  return std::make_unique<OptimumStopCriteriaParams>(0, 1000, 0);
}

// The cast gives null for a null pointer or another type; Apply's unchecked static_cast relies on
// this test.
bool OptimumStopCriteria::AcceptsParams(const GaParameters* parameters) const {
  const auto* own = dynamic_cast<const OptimumStopCriteriaParams*>(parameters);
  return own != nullptr && own->limitMs > 0 && own->optimumDistance >= 0;
}

bool OptimumStopCriteria::Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const {
  const auto& own = static_cast<const OptimumStopCriteriaParams&>(parameters);
  if (clock_.NowMs() - own.startMs >= own.limitMs) return true;
  // Fitness values are 1 / (d + 1) as floats, which fall as d grows.
  return algorithm.CurrentStatistics().bestFitness >= RKA::FitnessOfDistance(own.optimumDistance);
}

}  // namespace Cli
