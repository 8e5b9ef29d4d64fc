// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaRandomRestart.h"

#include "engine/GaPopulation.h"

std::unique_ptr<GaParameters> GaRandomRestart::CreateDefaultParams() const {
  return std::make_unique<GaStagnationParams>(1000, 1);
}

bool GaRandomRestart::AcceptsParams(const GaParameters* parameters) const {
  const auto* own = dynamic_cast<const GaStagnationParams*>(parameters);
  return own != nullptr && own->GetGenerations() >= 1 && own->GetKeptCount() >= 0;
}

bool GaRandomRestart::Apply(const GaStagnationParams& parameters, GaPopulation& population,
                            GaStagnationState& state, int32_t producer) const {
  const int32_t count = population.GetCount();
  if (count == 0) return false;
  const int32_t generation = population.GetCurrentGeneration();
  // Relies on the population being sorted, with its best member at position 0.
  const float best = population.GetFitnessAt(0);
  // On the first call, or when the generation has not advanced since the last one, there is no
  // usable history, so counting starts from the present best.
  if (!state.started || generation <= state.lastGeneration) {
    state = GaStagnationState{true, best, generation, generation, 0};
    return false;
  }
  state.lastGeneration = generation;
  // Equal fitness is no improvement and lets the count run on.
  if (population.CompareFitness(best, state.bestFitness) > 0) {
    state.bestFitness = best;
    state.since = generation;
    return false;
  }
  // With a limit of 1000 and the last improvement at generation 10, generation 1009 returns here
  // and 1010 restarts.
  if (generation - state.since < parameters.GetGenerations()) return false;

  const int32_t kept = parameters.GetKeptCount();
  if (kept >= count) return false;  // nothing to refill
  for (int32_t position = kept; position < count; ++position) {
    GaChromosomePtr fresh = population.GetPrototype()->CreateRandom();
    fresh->UpdateFitness();
    population.Replace(position, std::move(fresh), producer);
  }
  // Sorting waits until the loop is done, so that positions below kept go on holding the old best
  // members while the others are refilled.
  population.Sort();
  // A new member may be better than those kept; without any kept the best may also fall.
  state.bestFitness = population.GetFitnessAt(0);
  state.since = generation;
  ++state.restarts;
  return true;
}
