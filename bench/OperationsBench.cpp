// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Per-call cost of the genetic operations of the expression chromosome: crossover and
// mutation (each with its normalisation) and fitness, on random chromosomes and on
// trees of three and of six leaves.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "chromosome/RkaChromosome.h"
#include "chromosome/RkaChromosomeConfig.h"
#include "chromosome/RkaCrossover.h"
#include "chromosome/RkaFitnessOperation.h"
#include "chromosome/RkaMutation.h"
#include "chromosome/TreeNormalisation.h"
#include "engine/GaRandom.h"
#include "tests/chromosome/RandomTrees.h"

namespace {

using RKA::RkaChromosome;
using TreeNotation::RandomTree;

constexpr std::size_t kPoolSize = 1024;  // a power of two, cycled through by the loops

// Normalised chromosomes as a search holds them. With leaves 0 they are the engine's
// random ones (CreateRandom, one to six leaves before pruning); otherwise every tree
// has exactly that many leaves after normalisation.
struct Population {
  RKA::RkaChromosomeConfig config;
  RKA::RkaFitnessOperation fitness;
  RKA::RkaCrossover crossover;
  RKA::RkaMutation mutation;
  std::vector<GaChromosomePtr> members;

  explicit Population(int32_t leaves) {
    const int32_t numbers[6] = {3, 8, 6, 1, 15, 75};
    for (int32_t i = 0; i < 6; ++i) config.numbers[i] = numbers[i];
    config.target = 523;
    config.fitnessOperation = &fitness;
    GaGlobalRandomGenerator.Seed(42);
    RkaChromosome prototype(&config);
    std::mt19937 engine(42);
    while (members.size() < kPoolSize) {
      if (leaves == 0) {
        members.push_back(prototype.CreateRandom());
        continue;
      }
      int32_t indexes[6] = {0, 1, 2, 3, 4, 5};
      std::shuffle(std::begin(indexes), std::end(indexes), engine);
      GaChromosomePtr member(new RkaChromosome(&config));
      auto& rka = static_cast<RkaChromosome&>(*member);
      rka.root = RandomTree(engine, indexes, leaves);
      RKA::NormaliseTree(rka);
      if (rka.GetSize() == 2 * leaves - 1) members.push_back(member);
    }
  }
  ~Population() { GaGlobalRandomGenerator.SeedFromDevice(); }

  static std::size_t Partner(std::size_t i) { return (i * 7 + 3) & (kPoolSize - 1); }

  double AverageSize() const {
    double nodes = 0;
    for (const GaChromosomePtr& member : members) nodes += member->GetSize();
    return nodes / static_cast<double>(members.size());
  }
};

void BM_CrossoverWithNormalisation(benchmark::State& state) {
  Population population(static_cast<int32_t>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    GaChromosomePtr offspring = population.crossover.Apply(population.members[next].GetRawPtr(),
                                                           population.members[Population::Partner(next)].GetRawPtr());
    benchmark::DoNotOptimize(offspring.GetRawPtr());
    next = (next + 1) & (kPoolSize - 1);
  }
  state.counters["parentNodes"] = population.AverageSize();
}
BENCHMARK(BM_CrossoverWithNormalisation)->ArgName("leaves")->Arg(0)->Arg(3)->Arg(6);

// Mutation changes the trees in place (and pruning shrinks them), so the pool is put
// back after each pass through it, outside the timing.
void BM_MutationWithNormalisation(benchmark::State& state) {
  Population population(static_cast<int32_t>(state.range(0)));
  std::vector<GaChromosomePtr> working;
  for (const GaChromosomePtr& member : population.members) working.push_back(member->Duplicate(false));
  std::size_t next = 0;
  for (auto _ : state) {
    population.mutation.Apply(working[next].GetRawPtr());
    benchmark::ClobberMemory();
    next = (next + 1) & (kPoolSize - 1);
    if (next == 0) {
      state.PauseTiming();
      for (std::size_t i = 0; i < kPoolSize; ++i) working[i] = population.members[i]->Duplicate(false);
      state.ResumeTiming();
    }
  }
  state.counters["nodes"] = population.AverageSize();
}
BENCHMARK(BM_MutationWithNormalisation)->ArgName("leaves")->Arg(0)->Arg(3)->Arg(6);

void BM_Fitness(benchmark::State& state) {
  Population population(static_cast<int32_t>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(population.fitness.Apply(population.members[next].GetRawPtr()));
    next = (next + 1) & (kPoolSize - 1);
  }
  state.counters["nodes"] = population.AverageSize();
}
BENCHMARK(BM_Fitness)->ArgName("leaves")->Arg(0)->Arg(3)->Arg(6);

}  // namespace
