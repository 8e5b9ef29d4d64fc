// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small chromosome for the engine's tests: one integer gene. Its operations come
// through the configuration block, as a program's would; the block also counts the
// calls and the chromosomes alive, so that tests can see what the engine did.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/GaChromosome.h"
#include "engine/GaGeneticOperations.h"

namespace EngineTest {

struct ToyConfig;

class ToyChromosome : public GaDynamicOperationChromosome {
 public:
  ToyChromosome(ToyConfig* config, int32_t value);
  ~ToyChromosome() override;
  ToyChromosome(const ToyChromosome&) = delete;

  GaChromosomePtr Duplicate(bool configOnly) const override;
  GaChromosomePtr CreateRandom() const override;
  int32_t GetSize() const override { return 1; }
  using GaDefaultChromosome::operator=;
  bool operator==(const GaChromosome& other) const override;
  uint64_t GetGenesHash() const override;
  // With the config's offerNeighbours: value - 1 and value + 1; otherwise none.
  int32_t GetNeighbourCount() const override;
  GaChromosomePtr MakeNeighbour(int32_t index) const override;

  void BackupBeforeMutation() override { backup = value; }
  void KeepMutation() override {}
  void UndoMutation() override { value = backup; }

  void SetFitness(float newFitness) { fitness = newFitness; }
  ToyConfig& Config() const;

  int32_t value;
  int32_t backup = 0;
};

// fitness = value + 1, so that every value has a positive roulette weight (with a
// fitness modulo m: value % m + 1, so that different values tie).
class ToyFitness : public GaFitnessOperation {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  float Apply(const GaChromosome* chromosome) const override;
};

// Offspring value = the parents' mean; records each pair when asked to.
class ToyCrossover : public GaCrossoverOperation {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  GaChromosomePtr Apply(const GaChromosome* first, const GaChromosome* second) const override;
};

// Adds a random step in [-step, step] (or the config's fixed change when set).
class ToyMutation : public GaMutationOperation {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters*) const override { return true; }
  void Apply(GaChromosome* chromosome) const override;
};

struct ToyConfig : GaChromosomeOperationsBlock {
  explicit ToyConfig(GaFitnessComparator* comparator, float mutationProbability = 0.3f,
                     bool improvingOnly = true, float crossoverProbability = 0.8f);
  ToyConfig(const ToyConfig&) = delete;

  GaChromosomeParams params;
  ToyFitness fitnessOp;
  ToyCrossover crossoverOp;
  ToyMutation mutationOp;

  int32_t maxRandomValue = 1000;
  int32_t mutationStep = 10;
  int32_t fixedMutation = 0;  // when not 0, every mutation adds exactly this
  int32_t fitnessModulo = 0;
  bool offerHash = false;     // GetGenesHash from the value, or 0 (none)
  bool offerNeighbours = false;
  // Throws std::runtime_error from the fitness once this many evaluations are done (< 0: never).
  int64_t failAfterEvaluations = -1;

  std::atomic<int64_t> alive{0};
  std::atomic<int64_t> evaluations{0};
  std::atomic<int64_t> crossovers{0};
  std::atomic<int64_t> comparisons{0};  // calls of the equality operator
  bool recordPairs = false;  // single-threaded tests only
  std::vector<std::pair<int32_t, int32_t>> pairs;
  // With recordCreators: the thread of each CreateRandom, in order.
  bool recordCreators = false;
  std::mutex creatorsLock;
  std::vector<std::thread::id> creators;
};

}  // namespace EngineTest
