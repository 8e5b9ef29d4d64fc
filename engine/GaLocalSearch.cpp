// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaLocalSearch.h"

// Climbs by steepest ascent, keeping the latest accepted copy in climbed, so null comes back when
// the first step finds nothing better.
GaChromosomePtr GaHillClimbing::Apply(const GaChromosome& chromosome) const {
  GaChromosomePtr climbed;
  const GaChromosome* at = &chromosome;
  for (int32_t step = 0; step < kMostSteps; ++step) {
    GaChromosomePtr best;
    const int32_t count = at->GetNeighbourCount();
    for (int32_t i = 0; i < count; ++i) {
      GaChromosomePtr neighbour = at->MakeNeighbour(i);
      if (!neighbour) continue;
      neighbour->UpdateFitness();
      // A tie keeps the earlier neighbour, since each must beat the best so far.
      if (neighbour->CompareFitnesses(best ? best->GetFitness() : at->GetFitness()) > 0) best = std::move(neighbour);
    }
    if (!best) break;
    climbed = std::move(best);
    at = climbed.GetRawPtr();
  }
  return climbed;
}
