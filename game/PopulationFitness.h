// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fitness of a population at a glance, for the plot of a search.

#include "engine/GaPopulation.h"

namespace Game {

struct FitnessSummary {
  double best = 0;  // the member at position 0
  double mean = 0;  // over every member; 0 for an empty population
};

// Reads the population's sorted fitness values; call it while the population cannot
// change (inside an engine notification).
FitnessSummary SummariseFitness(const GaPopulation& population);

}  // namespace Game
