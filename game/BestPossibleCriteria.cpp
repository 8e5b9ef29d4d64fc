// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BestPossibleCriteria.h"

#include "chromosome/RkaFitnessOperation.h"

namespace Game {

// Stops a search by comparing its best fitness with that of a given distance, 0 (an exact hit) by
// default. Apply casts unchecked, so it needs parameters that AcceptsParams would take.
std::unique_ptr<GaParameters> BestPossibleCriteria::CreateDefaultParams() const {
  return std::make_unique<BestPossibleCriteriaParams>(0);
}

bool BestPossibleCriteria::AcceptsParams(const GaParameters* parameters) const {
  const auto* own = dynamic_cast<const BestPossibleCriteriaParams*>(parameters);
  return own != nullptr && own->distance >= 0;
}

bool BestPossibleCriteria::Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const {
  const auto& own = static_cast<const BestPossibleCriteriaParams&>(parameters);
  // Fitness falls with distance: for distance 1 the threshold is 0.5.
  return algorithm.CurrentStatistics().bestFitness >= RKA::FitnessOfDistance(own.distance);
}

}  // namespace Game
