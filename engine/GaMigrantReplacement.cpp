// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaMigrantReplacement.h"

#include <utility>

#include "engine/GaPopulation.h"

// Newcomers fill places from the end of the population upwards and it is sorted only after the
// last one, so the falling position never lands on an earlier arrival, while the search for an
// equal key covers them too.
bool GaReplaceWorstUnlessHeld::Apply(GaPopulation& population, std::vector<GaChromosomePtr>& arrivals,
                                     int32_t producer) const {
  bool changed = false;
  int32_t position = population.GetCount();
  for (GaChromosomePtr& arrival : arrivals) {
    // With 3 members and 5 new arrivals, position reaches 0 after three, and the last two stay in
    // arrivals.
    if (!arrival || position == 0) continue;
    const GaChromosomeKey key{arrival.GetRawPtr(), arrival->GetFitness(), arrival->GetGenesHash()};
    bool held = false;
    for (int32_t i = 0; i < population.GetCount() && !held; ++i) held = GaSameChromosome(key, population.GetKeyAt(i));
    if (held) continue;
    population.Replace(--position, std::move(arrival), producer, key.hash);
    changed = true;
  }
  if (changed) population.Sort();
  return changed;
}
