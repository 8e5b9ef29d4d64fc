// Generations per second of the engine's incremental algorithm on the computer
// player's configuration, with one and with two workers, on the same draws.
// Each iteration is a whole run of a fixed number of generations (started and
// joined); the population is filled outside the timing.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

#include "chromosome/RkaChromosome.h"
#include "chromosome/RkaChromosomeConfig.h"
#include "chromosome/RkaCrossover.h"
#include "chromosome/RkaFitnessOperation.h"
#include "chromosome/RkaMutation.h"
#include "engine/GaCatalogue.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaInitialization.h"
#include "engine/GaPopulation.h"
#include "engine/GaRandom.h"

namespace {

// Six numbers and a target each; the first two have no exact answer, so their
// searches never settle on a hit.
constexpr std::array<std::array<int32_t, 7>, 4> kDraws = {{
    {1, 1, 2, 2, 10, 25, 997},
    {3, 3, 4, 9, 15, 100, 941},
    {2, 5, 7, 8, 20, 75, 812},
    {1, 4, 6, 9, 10, 50, 523},
}};

constexpr int32_t kGenerations = 4000;

struct Search {
  Search() {
    GaInitialize();
    comparator = GaCatalogue<GaFitnessComparator>::Instance()->GetEntryData("GaMaxFitnessComparator");
    config.chromosomeParams = &chromosomeParams;
    config.fitnessOperation = &fitness;
    config.fitnessComparator = comparator;
    config.mutationOperation = &mutation;
    config.crossoverOperation = &crossover;
    populationConfig = std::make_unique<GaPopulationConfiguration>(
        GaPopulationParameters(32, false, true, false, 0, 0), comparator,
        GaCatalogue<GaSelectionOperation>::Instance()->GetEntryData("GaSelectRouletteWheel"),
        GaSelectDuplicatesParams(8, false),
        GaCatalogue<GaReplacementOperation>::Instance()->GetEntryData("GaReplaceWorst"), GaReplacementParams(8),
        GaCatalogue<GaCouplingOperation>::Instance()->GetEntryData("GaSimpleCoupling"), GaCouplingParams(8, true));
  }

  void SetDraw(const std::array<int32_t, 7>& draw) {
    for (std::size_t i = 0; i < 6; ++i) config.numbers[i] = draw[i];
    config.target = draw[6];
  }

  GaChromosomeParams chromosomeParams{0.3f, 1, true, 0.8f, 1};
  RKA::RkaFitnessOperation fitness;
  RKA::RkaMutation mutation;
  RKA::RkaCrossover crossover;
  GaFitnessComparator* comparator = nullptr;
  RKA::RkaChromosomeConfig config;
  std::unique_ptr<GaPopulationConfiguration> populationConfig;
  GaGenerationCriteria criteria;
};

void BM_IncrementalAlgorithmGeneration(benchmark::State& state) {
  const auto workers = static_cast<int32_t>(state.range(0));
  Search search;
  GaGlobalRandomGenerator.Seed(17);
  std::size_t drawIndex = 0;
  int64_t generations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    search.SetDraw(kDraws[drawIndex++ % kDraws.size()]);
    RKA::RkaChromosome prototype(&search.config);
    auto population = std::make_unique<GaPopulation>(&prototype, *search.populationConfig);
    auto algorithm = std::make_unique<GaIncrementalAlgorithm>(population.get(), GaMultithreadingAlgorithmParams(workers));
    algorithm->SetStopCriteria(&search.criteria, GaGenerationCriteriaParams(kGenerations));
    state.ResumeTiming();

    algorithm->StartSolving(false);
    algorithm->WaitForThreads();
    generations += algorithm->CurrentStatistics().currentGeneration;

    state.PauseTiming();
    algorithm.reset();
    population.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(generations);
  state.counters["generations_per_s"] = benchmark::Counter(double(generations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IncrementalAlgorithmGeneration)->ArgName("workers")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
