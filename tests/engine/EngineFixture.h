// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the engine's tests: the catalogues, the toy chromosome's block and
// a population configuration with the built-in operations.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ToyChromosome.h"
#include "engine/GaCatalogue.h"
#include "engine/GaInitialization.h"
#include "engine/GaPopulation.h"
#include "engine/GaPopulationConfiguration.h"

namespace EngineTest {

// Gives engine tests populations of toy chromosomes with known values, configured with operations
// looked up by name in the catalogues. The prototype and the chromosomes made here are all given
// the address of the fixture's one config, so a test steers them by changing its fields. For the
// same reason populations and chromosomes must not outlive the fixture.
struct Sizes {
  int32_t population = 32;
  int32_t selection = 8;
  int32_t offspring = 8;
  int32_t replacement = 8;
  bool checkDuplicates = true;
};

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { GaInitialize(); }

  static GaFitnessComparator* Comparator(const char* name = "GaMaxFitnessComparator") {
    GaInitialize();  // members are built before SetUp runs
    return GaCatalogue<GaFitnessComparator>::Instance()->GetEntryData(name);
  }

  // Only the sizes, the duplicate check and the comparator vary; the operations are the same for
  // every test.
  static GaPopulationConfiguration MakeConfiguration(const Sizes& sizes = {},
                                                     const char* comparator = "GaMaxFitnessComparator") {
    return GaPopulationConfiguration(
        GaPopulationParameters(sizes.population, false, true, false, 0, 0), Comparator(comparator),
        GaCatalogue<GaSelectionOperation>::Instance()->GetEntryData("GaSelectRouletteWheel"),
        GaSelectDuplicatesParams(sizes.selection, false),
        GaCatalogue<GaReplacementOperation>::Instance()->GetEntryData("GaReplaceWorst"),
        GaReplacementParams(sizes.replacement),
        GaCatalogue<GaCouplingOperation>::Instance()->GetEntryData("GaSimpleCoupling"),
        GaCouplingParams(sizes.offspring, sizes.checkDuplicates));
  }

  // A population whose members have exactly these values (in any order).
  std::unique_ptr<GaPopulation> PopulationOf(const std::vector<int32_t>& values, const Sizes& sizes = {}) {
    Sizes fixed = sizes;
    // The value count overrides sizes.population: {40, 30, 20, 10} gives four members even with
    // the default of 32.
    fixed.population = int32_t(values.size());
    auto population = std::make_unique<GaPopulation>(&prototype, MakeConfiguration(fixed));
    for (std::size_t i = 0; i < values.size(); ++i) population->Replace(int32_t(i), Make(values[i]));
    // Replace filled the positions in the order of values; tests that address members by rank need
    // them sorted by fitness.
    population->Sort();
    return population;
  }

  GaChromosomePtr Make(int32_t value) {
    auto* chromosome = new ToyChromosome(&config, value);
    // The fitness must be current before the chromosome enters a population, since Sort ranks by
    // it.
    chromosome->UpdateFitness();
    return GaChromosomePtr(chromosome);
  }

  // The cast is unchecked, so the chromosome must be a ToyChromosome.
  static int32_t ValueOf(const GaChromosome& chromosome) { return static_cast<const ToyChromosome&>(chromosome).value; }
  static int32_t ValueAt(const GaPopulation& population, int32_t position) {
    return ValueOf(*population.GetAt(position).GetChromosome());
  }
  static std::vector<int32_t> Values(const GaPopulation& population) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < population.GetCount(); ++i) values.push_back(ValueAt(population, i));
    return values;
  }

  // Must stay declared before prototype, whose initializer takes its address.
  ToyConfig config{Comparator()};
  ToyChromosome prototype{&config, 0};
};

}  // namespace EngineTest
