// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed cost of a run: starting it, its generation 0 and a few steps, and waiting
// for its end, on the computer player's configuration, with workers started and
// joined for each run and with kept workers, for one shared population and for islands.
// The algorithm and its populations are made once; each run refills the populations.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "chromosome/RkaChromosome.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaInitialization.h"
#include "engine/GaIslandAlgorithm.h"
#include "engine/GaPopulation.h"
#include "engine/GaRandom.h"
#include "game/DrawnNumbers.h"
#include "game/SearchConfiguration.h"

namespace {

constexpr int32_t kGenerations = 8;

void BM_RunFixedCost(benchmark::State& state) {
  const bool islands = state.range(0) != 0;
  const bool keep = state.range(1) != 0;
  GaInitialize();
  GaGlobalRandomGenerator.Seed(23);
  Game::SearchConfiguration configuration;
  configuration.SetDraw({2, 5, 7, 8, 20, 75, 812});
  RKA::RkaChromosome prototype(&configuration.ChromosomeConfig());
  std::vector<std::unique_ptr<GaPopulation>> populations;
  std::vector<GaPopulation*> raw;
  for (int32_t i = 0; i < (islands ? 2 : 1); ++i) {
    populations.push_back(std::make_unique<GaPopulation>(&prototype, configuration.PopulationConfig()));
    raw.push_back(populations.back().get());
  }
  std::unique_ptr<GaAlgorithm> algorithm;
  if (islands)
    algorithm = std::make_unique<GaIslandAlgorithm>(raw, GaMigrationParams(0, 1), keep);
  else
    algorithm = std::make_unique<GaIncrementalAlgorithm>(raw[0], GaMultithreadingAlgorithmParams(2, keep));
  GaGenerationCriteria criteria;
  algorithm->SetStopCriteria(&criteria, GaGenerationCriteriaParams(kGenerations));
  for (auto _ : state) {
    state.PauseTiming();
    for (GaPopulation* population : raw) population->Initialize();
    state.ResumeTiming();
    algorithm->StartSolving(false);
    algorithm->WaitForThreads();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunFixedCost)
    ->ArgNames({"islands", "keep_workers"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
