// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Per-call cost of the expression tree's hot operations.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "chromosome/ExpressionTree.h"
#include "chromosome/RkaChromosome.h"
#include "chromosome/RkaChromosomeConfig.h"
#include "chromosome/TreeNormalisation.h"
#include "engine/GaRandom.h"
#include "tests/chromosome/RandomTrees.h"

namespace {

using RKA::ExpressionNode;
using RKA::RkaChromosome;
using TreeNotation::RandomTree;

constexpr std::size_t kPoolSize = 1024;  // a power of two, cycled through by the loops

RKA::RkaChromosomeConfig MakeConfig() {
  RKA::RkaChromosomeConfig config;
  const int32_t numbers[6] = {3, 8, 6, 1, 15, 75};
  for (int32_t i = 0; i < 6; ++i) config.numbers[i] = numbers[i];
  config.target = 523;
  return config;
}

struct TreePool {
  std::vector<ExpressionNode*> trees;
  explicit TreePool(int32_t leaves) {
    std::mt19937 engine(42);
    for (std::size_t i = 0; i < kPoolSize; ++i) {
      int32_t indexes[6] = {0, 1, 2, 3, 4, 5};
      std::shuffle(std::begin(indexes), std::end(indexes), engine);
      trees.push_back(RandomTree(engine, indexes, leaves));
    }
  }
  ~TreePool() {
    for (ExpressionNode* tree : trees) RKA::FreeSubtree(tree);
  }
  TreePool(const TreePool&) = delete;
  TreePool& operator=(const TreePool&) = delete;
};

void BM_EvaluateTree(benchmark::State& state) {
  RKA::RkaChromosomeConfig config = MakeConfig();
  TreePool pool(static_cast<int32_t>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RKA::EvaluateTree(pool.trees[next], config.numbers));
    next = (next + 1) & (kPoolSize - 1);
  }
}
BENCHMARK(BM_EvaluateTree)->Arg(6)->Arg(3);

// Copy and free alone: the baseline to subtract from BM_NormaliseTreeOfCopy.
void BM_CopyAndFreeTree(benchmark::State& state) {
  TreePool pool(static_cast<int32_t>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    ExpressionNode* copy = RKA::CopySubtree(pool.trees[next]);
    benchmark::DoNotOptimize(copy);
    RKA::FreeSubtree(copy);
    next = (next + 1) & (kPoolSize - 1);
  }
}
BENCHMARK(BM_CopyAndFreeTree)->Arg(6);

// Normalises a fresh copy of an unnormalised tree (the copy is part of the figure).
void BM_NormaliseTreeOfCopy(benchmark::State& state) {
  RKA::RkaChromosomeConfig config = MakeConfig();
  TreePool pool(static_cast<int32_t>(state.range(0)));
  RkaChromosome chromosome(&config);
  std::size_t next = 0;
  for (auto _ : state) {
    chromosome.root = RKA::CopySubtree(pool.trees[next]);
    RKA::NormaliseTree(chromosome);
    benchmark::DoNotOptimize(chromosome.root);
    RKA::FreeSubtree(chromosome.root);
    chromosome.root = nullptr;
    next = (next + 1) & (kPoolSize - 1);
  }
}
BENCHMARK(BM_NormaliseTreeOfCopy)->Arg(6)->Arg(3);

// Normalises trees that are normalised already, as after most small changes: no copy needed.
void BM_NormaliseTreeInPlace(benchmark::State& state) {
  RKA::RkaChromosomeConfig config = MakeConfig();
  TreePool pool(6);
  std::vector<std::unique_ptr<RkaChromosome>> chromosomes;
  for (ExpressionNode* tree : pool.trees) {
    chromosomes.push_back(std::make_unique<RkaChromosome>(&config));
    chromosomes.back()->root = RKA::CopySubtree(tree);
    RKA::NormaliseTree(*chromosomes.back());
  }
  std::size_t next = 0;
  for (auto _ : state) {
    RKA::NormaliseTree(*chromosomes[next]);
    benchmark::DoNotOptimize(chromosomes[next]->root);
    next = (next + 1) & (kPoolSize - 1);
  }
}
BENCHMARK(BM_NormaliseTreeInPlace);

// One new random normalised chromosome, created and released, as when a population fills.
void BM_CreateRandom(benchmark::State& state) {
  RKA::RkaChromosomeConfig config = MakeConfig();
  RkaChromosome prototype(&config);
  GaGlobalRandomGenerator.Seed(42);
  for (auto _ : state) {
    GaChromosomePtr chromosome = prototype.CreateRandom();
    benchmark::DoNotOptimize(chromosome.GetRawPtr());
  }
  GaGlobalRandomGenerator.SeedFromDevice();
}
BENCHMARK(BM_CreateRandom);

}  // namespace
