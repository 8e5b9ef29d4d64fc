// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's genetic-algorithm configuration, built once: the chromosome
// operations and parameters, and the population's (32 members, roulette-wheel
// selection of 8 parents, 8 offspring with the duplicate check, the 8 worst replaced).
// The game's player and the engine benchmark both search with it.

#include "chromosome/RkaChromosomeConfig.h"
#include "chromosome/RkaCrossover.h"
#include "chromosome/RkaFitnessOperation.h"
#include "chromosome/RkaMutation.h"
#include "engine/GaChromosome.h"
#include "engine/GaLocalSearch.h"
#include "engine/GaPopulationConfiguration.h"
#include "engine/GaStagnation.h"
#include "game/DrawnNumbers.h"

namespace Game {

// The engine's operation of that name in its catalogue of T: std::logic_error unless
// GaInitialize() has run, std::invalid_argument for a name it does not hold.
template <typename T>
T* LookUpOperation(const char* name);

class SearchConfiguration {
 public:
  // Looks the engine's operations up once; std::logic_error unless GaInitialize() has run.
  SearchConfiguration();
  // The chromosome block points into the object itself.
  SearchConfiguration(const SearchConfiguration&) = delete;
  SearchConfiguration& operator=(const SearchConfiguration&) = delete;

  // The numbers and target of the next search; not while one runs.
  void SetDraw(const DrawnNumbers& numbers);
  // The chances of crossover and of a mutation for each offspring of the next search
  // (at first the defaults of LevelSearch); not while one runs.
  void SetOperatorRates(float crossoverProbability, float mutationProbability);

  // Shared by every chromosome of a search (the prototype's configuration).
  RKA::RkaChromosomeConfig& ChromosomeConfig() { return chromosomeConfig; }
  const GaPopulationConfiguration& PopulationConfig() const { return populationConfig; }
  // "GaRandomRestart": how the Expert level leaves a population that stands still.
  const GaStagnationOperation* RestartOperation() const { return restart; }
  // "GaHillClimbing": the Expert level's local search around a new best.
  const GaLocalSearchOperation* LocalSearchOperation() const { return localSearch; }

 private:
  RKA::RkaCrossover crossoverOperation;
  RKA::RkaMutation mutationOperation;
  RKA::RkaFitnessOperation fitnessOperation;
  GaChromosomeParams chromosomeParams;
  GaFitnessComparator* fitnessComparator;  // "GaMaxFitnessComparator"
  RKA::RkaChromosomeConfig chromosomeConfig;
  GaPopulationConfiguration populationConfig;
  const GaStagnationOperation* restart;
  const GaLocalSearchOperation* localSearch;
};

}  // namespace Game
