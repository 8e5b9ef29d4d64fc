// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PopulationFitness.h"

namespace Game {

// Summarises a population in one pass: the mean from a running sum, the best from position 0,
// which relies on sorted order.
FitnessSummary SummariseFitness(const GaPopulation& population) {
  const int32_t count = population.GetCount();
  if (count == 0) return {};
  double sum = 0;
  for (int32_t i = 0; i < count; ++i) sum += population.GetFitnessAt(i);
  return {population.GetFitnessAt(0), sum / count};
}

}  // namespace Game
