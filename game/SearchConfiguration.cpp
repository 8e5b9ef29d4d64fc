// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SearchConfiguration.h"

#include <stdexcept>
#include <string>

#include "engine/GaCatalogue.h"
#include "game/LevelSearch.h"

namespace Game {

namespace {

// Gathers what a genetic search runs with: operations fetched by name from the engine's
// catalogues, and the fixed sizes below. The constructor points the chromosome block at the
// object's own members, so rates set later through SetOperatorRates show in it without rewiring,
// while SetDraw writes the draw straight into it. The lookups run before that wiring, and one that
// fails throws out of the constructor.
constexpr int32_t kPopulationSize = 32;
constexpr int32_t kParents = 8;
constexpr int32_t kOffspring = 8;
constexpr int32_t kReplaced = 8;

}  // namespace

// A null catalogue or entry ends in an exception here, so callers use the result unchecked, even
// inside an initialiser list.
template <typename T>
T* LookUpOperation(const char* name) {
  GaCatalogue<T>* catalogue = GaCatalogue<T>::Instance();
  if (!catalogue) throw std::logic_error("the computer player needs GaInitialize() first");
  // A misspelt name must not quietly leave a search without its operation.
  T* entry = catalogue->GetEntryData(name);
  if (!entry) throw std::invalid_argument(std::string("no operation named \"") + name + "\" in the catalogue");
  return entry;
}

// The template's body is in this file only, so other files can link against just the types
// instantiated here; a new operation type needs its own line.
template GaCouplingOperation* LookUpOperation<GaCouplingOperation>(const char*);
template GaReplacementOperation* LookUpOperation<GaReplacementOperation>(const char*);
template GaSelectionOperation* LookUpOperation<GaSelectionOperation>(const char*);
template GaFitnessComparator* LookUpOperation<GaFitnessComparator>(const char*);
template GaStagnationOperation* LookUpOperation<GaStagnationOperation>(const char*);
template GaLocalSearchOperation* LookUpOperation<GaLocalSearchOperation>(const char*);

namespace {

GaPopulationConfiguration MakePopulationConfiguration(const GaFitnessComparator* comparator) {
  const GaPopulationParameters parameters(kPopulationSize, false, true, false, 0, 0);
  const GaCouplingParams couplingParams(kOffspring, true);
  const GaCouplingOperation* coupling = LookUpOperation<GaCouplingOperation>("GaSimpleCoupling");
  const GaReplacementParams replacementParams(kReplaced);
  const GaReplacementOperation* replacement = LookUpOperation<GaReplacementOperation>("GaReplaceWorst");
  const GaSelectDuplicatesParams selectionParams(kParents, false);
  const GaSelectionOperation* selection = LookUpOperation<GaSelectionOperation>("GaSelectRouletteWheel");
  return GaPopulationConfiguration(parameters, comparator, selection, selectionParams, replacement,
                                   replacementParams, coupling, couplingParams);
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here:
// fitnessComparator must stay declared before populationConfig, which is built from it.
SearchConfiguration::SearchConfiguration()
    : chromosomeParams(LevelSearch{}.mutationProbability, 1, true, LevelSearch{}.crossoverProbability, 1),
      fitnessComparator(LookUpOperation<GaFitnessComparator>("GaMaxFitnessComparator")),
      populationConfig(MakePopulationConfiguration(fitnessComparator)),
      restart(LookUpOperation<GaStagnationOperation>("GaRandomRestart")),
      localSearch(LookUpOperation<GaLocalSearchOperation>("GaHillClimbing")) {
  chromosomeConfig.chromosomeParams = &chromosomeParams;
  chromosomeConfig.fitnessOperation = &fitnessOperation;
  // The same catalogue entry that the population configuration was given, so chromosomes and
  // population are set up with one comparator.
  chromosomeConfig.fitnessComparator = fitnessComparator;
  chromosomeConfig.mutationOperation = &mutationOperation;
  chromosomeConfig.crossoverOperation = &crossoverOperation;
}

void SearchConfiguration::SetOperatorRates(float crossoverProbability, float mutationProbability) {
  chromosomeParams.crossoverProbability = crossoverProbability;
  chromosomeParams.mutationProbability = mutationProbability;
}

void SearchConfiguration::SetDraw(const DrawnNumbers& numbers) {
  for (int i = 0; i < 6; ++i) chromosomeConfig.numbers[i] = numbers[std::size_t(i)];
  chromosomeConfig.target = numbers[kTargetIndex];
}

}  // namespace Game
