// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaChromosome.h"

#include "engine/GaGeneticOperations.h"
#include "engine/GaRandom.h"

// The base class offers no neighbour and returns an empty pointer.
GaChromosomePtr GaChromosome::MakeNeighbour(int32_t) const { return GaChromosomePtr(); }

GaChromosomePtr GaDefaultChromosome::Crossover(const GaChromosomePtr& secondParent) const {
  bool fitnessCurrent = false;
  return Crossover(secondParent, fitnessCurrent);
}

// One random draw decides. Without crossover the child is a duplicate of this parent and
// fitnessCurrent is true; after a crossover it is false, as the child's fitness has not been
// worked out here.
GaChromosomePtr GaDefaultChromosome::Crossover(const GaChromosomePtr& secondParent, bool& fitnessCurrent) const {
  fitnessCurrent = !GaGlobalRandomBoolGenerator.Generate(config->chromosomeParams->crossoverProbability);
  if (!fitnessCurrent) return PerformCrossover(secondParent);
  return Duplicate(false);
}

void GaDefaultChromosome::Mutation() {
  const GaChromosomeParams& parameters = *config->chromosomeParams;
  if (!GaGlobalRandomBoolGenerator.Generate(parameters.mutationProbability)) return;

  // In this mode the mutations are kept even when they lower the fitness, so it must be
  // recalculated.
  if (!parameters.improvingMutationsOnly) {
    for (int32_t i = 0; i < parameters.mutationSize; ++i) PerformMutation();
    UpdateFitness();
    return;
  }

  float before = fitness;
  // Must come before the first PerformMutation, so that UndoMutation can bring back the old state.
  // The whole batch of mutationSize mutations is then kept or undone together.
  BackupBeforeMutation();
  for (int32_t i = 0; i < parameters.mutationSize; ++i) PerformMutation();
  // Held in a local, because CompareFitnesses needs the old value still in the fitness field.
  float after = CalculateFitness();
  if (CompareFitnesses(after) < 0) {  // the new fitness beats the stored one
    KeepMutation();
    fitness = after;
  } else {
    // An equal fitness also ends here, so only a strict improvement survives.
    UndoMutation();
    fitness = before;
  }
}

// Copies just the fitness and the configuration; a derived class has to copy its own genes. The
// other object must be a GaDefaultChromosome, as the cast is unchecked.
GaChromosome& GaDefaultChromosome::operator=(const GaChromosome& other) {
  const auto& source = static_cast<const GaDefaultChromosome&>(other);
  fitness = source.fitness;
  config = source.config;
  return *this;
}

// The stored fitness goes first, so Mutation reads a negative result as the other fitness being
// better.
int32_t GaDynamicOperationChromosome::CompareFitnesses(float otherFitness) const {
  return config->fitnessComparator->Apply(fitness, otherFitness);
}

float GaDynamicOperationChromosome::CalculateFitness() const { return config->fitnessOperation->Apply(this); }

void GaDynamicOperationChromosome::PerformMutation() { config->mutationOperation->Apply(this); }

GaChromosomePtr GaDynamicOperationChromosome::PerformCrossover(const GaChromosomePtr& secondParent) const {
  return config->crossoverOperation->Apply(this, secondParent.GetRawPtr());
}
