// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How migrants that reached an island go into its population.

#include <cstdint>
#include <vector>

#include "engine/GaChromosome.h"

class GaPopulation;

class GaMigrantReplacement {
 public:
  virtual ~GaMigrantReplacement() = default;
  // Puts arrivals (their fitness current) into the population, leaving it sorted;
  // those it does not take stay in arrivals, moved-from ones null. Returns whether the
  // population changed. Under the island's lock, on its thread.
  virtual bool Apply(GaPopulation& population, std::vector<GaChromosomePtr>& arrivals, int32_t producer) const = 0;
};

// Each arrival, in order, takes the place of the worst member that has not just come
// in, unless the population already holds an equal chromosome (an earlier arrival
// included): every chromosome is there at most once.
class GaReplaceWorstUnlessHeld : public GaMigrantReplacement {
 public:
  bool Apply(GaPopulation& population, std::vector<GaChromosomePtr>& arrivals, int32_t producer) const override;
};
