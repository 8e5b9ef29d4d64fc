// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Generations per second of the engine's incremental algorithm on the computer
// player's configuration, with one and with two workers, on the same draws; and of
// the islands (Expert's shape: one worker per island, migration every 500
// generations), with one and with two islands, all of whose generations count.
// Each iteration is a whole run of a fixed number of generations (started and
// joined); the population is filled outside the timing.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "chromosome/RkaChromosome.h"
#include "engine/GaAlgorithm.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaInitialization.h"
#include "engine/GaIslandAlgorithm.h"
#include "engine/GaPopulation.h"
#include "engine/GaRandom.h"
#include "game/DrawnNumbers.h"
#include "game/LevelSearch.h"
#include "game/SearchConfiguration.h"

namespace {

// Six numbers and a target each; the first two have no exact answer (the best is one
// off), so their searches never settle on a hit.
constexpr std::array<Game::DrawnNumbers, 4> kDraws = {{
    {1, 1, 2, 2, 10, 25, 905},
    {3, 3, 4, 9, 15, 100, 929},
    {2, 5, 7, 8, 20, 75, 812},
    {1, 4, 6, 9, 10, 50, 523},
}};

constexpr int32_t kGenerations = 4000;

// The game's search configuration, made once the engine is initialised.
struct Search {
  struct Engine {
    Engine() { GaInitialize(); }
  } engine;
  Game::SearchConfiguration configuration;
  GaGenerationCriteria criteria;
};

// One run of the game's search per iteration, over the draws in turn, until
// kGenerations; `make` builds the run's populations and algorithm from the prototype
// (untimed, as their release is).
template <typename MakeRun>
void RunGenerations(benchmark::State& state, MakeRun make) {
  Search search;
  GaGlobalRandomGenerator.Seed(17);
  std::size_t drawIndex = 0;
  int64_t generations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Game::SearchConfiguration& configuration = search.configuration;
    configuration.SetDraw(kDraws[drawIndex++ % kDraws.size()]);
    RKA::RkaChromosome prototype(&configuration.ChromosomeConfig());
    std::vector<std::unique_ptr<GaPopulation>> populations;
    std::unique_ptr<GaAlgorithm> algorithm = make(prototype, configuration, populations);
    algorithm->SetStopCriteria(&search.criteria, GaGenerationCriteriaParams(kGenerations));
    state.ResumeTiming();

    algorithm->StartSolving(false);
    algorithm->WaitForThreads();
    generations += algorithm->CurrentStatistics().currentGeneration;

    state.PauseTiming();
    algorithm.reset();
    populations.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(generations);
  state.counters["generations_per_s"] = benchmark::Counter(double(generations), benchmark::Counter::kIsRate);
}

void BM_IncrementalAlgorithmGeneration(benchmark::State& state) {
  const auto workers = static_cast<int32_t>(state.range(0));
  RunGenerations(state, [workers](RKA::RkaChromosome& prototype, Game::SearchConfiguration& configuration,
                                  std::vector<std::unique_ptr<GaPopulation>>& populations) {
    populations.push_back(std::make_unique<GaPopulation>(&prototype, configuration.PopulationConfig()));
    return std::unique_ptr<GaAlgorithm>(
        std::make_unique<GaIncrementalAlgorithm>(populations.back().get(), GaMultithreadingAlgorithmParams(workers)));
  });
}
BENCHMARK(BM_IncrementalAlgorithmGeneration)->ArgName("workers")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_IslandAlgorithmGeneration(benchmark::State& state) {
  const auto islands = static_cast<int32_t>(state.range(0));
  RunGenerations(state, [islands](RKA::RkaChromosome& prototype, Game::SearchConfiguration& configuration,
                                  std::vector<std::unique_ptr<GaPopulation>>& populations) {
    std::vector<GaPopulation*> members;
    for (int32_t i = 0; i < islands; ++i) {
      populations.push_back(std::make_unique<GaPopulation>(&prototype, configuration.PopulationConfig()));
      members.push_back(populations.back().get());
    }
    const Game::LevelSearch expert = Game::SearchOfLevel(Game::StrengthLevel::Expert);
    return std::unique_ptr<GaAlgorithm>(
        std::make_unique<GaIslandAlgorithm>(members, GaMigrationParams(expert.migrationEvery, expert.migrants)));
  });
}
BENCHMARK(BM_IslandAlgorithmGeneration)->ArgName("islands")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
