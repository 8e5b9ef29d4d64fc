// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's chromosome hierarchy. The engine creates, copies, compares, mutates,
// crosses and destroys chromosomes only through these virtual operations.

#include <cstdint>

#include "engine/GaParameters.h"
#include "engine/GaSmartPtr.h"

class GaChromosome;
class GaFitnessOperation;
class GaFitnessComparator;
class GaMutationOperation;
class GaCrossoverOperation;

using GaChromosomePtr = GaSmartPtr<GaChromosome>;

// How chromosomes are mutated and crossed.
class GaChromosomeParams : public GaCloneableParameters<GaChromosomeParams> {
 public:
  GaChromosomeParams(float mutationProbability, int32_t mutationSize, bool improvingMutationsOnly,
                     float crossoverProbability, int32_t numberOfCrossoverPoints)
      : mutationProbability(mutationProbability),
        mutationSize(mutationSize),
        improvingMutationsOnly(improvingMutationsOnly),
        crossoverProbability(crossoverProbability),
        numberOfCrossoverPoints(numberOfCrossoverPoints) {}

  float mutationProbability;
  int32_t mutationSize;  // changes per mutation
  bool improvingMutationsOnly;
  float crossoverProbability;
  int32_t numberOfCrossoverPoints;
};

// The block of parameters and operations that all chromosomes of one search share.
// A program extends it with its own data (the block stays a plain record).
struct GaChromosomeOperationsBlock {
  GaChromosomeParams* chromosomeParams = nullptr;
  GaFitnessOperation* fitnessOperation = nullptr;
  GaFitnessComparator* fitnessComparator = nullptr;
  GaMutationOperation* mutationOperation = nullptr;
  GaCrossoverOperation* crossoverOperation = nullptr;
};

class GaChromosome {
 public:
  virtual ~GaChromosome() = default;

  // Offspring of this chromosome and the second parent.
  virtual GaChromosomePtr Crossover(const GaChromosomePtr& secondParent) const = 0;
  // The same, telling whether the offspring's stored fitness is already that of its
  // genes (a copy of this parent) or still to be computed. The default cannot tell and
  // answers false.
  virtual GaChromosomePtr Crossover(const GaChromosomePtr& secondParent, bool& fitnessCurrent) const {
    fitnessCurrent = false;
    return Crossover(secondParent);
  }
  virtual void Mutation() = 0;
  // A new chromosome sharing the configuration; with configOnly false also a copy of
  // the fitness and of the genes.
  virtual GaChromosomePtr Duplicate(bool configOnly) const = 0;
  virtual GaChromosomePtr CreateRandom() const = 0;
  virtual float GetFitness() const = 0;
  // Positive when this chromosome's fitness is better than the given one, negative
  // when worse, 0 when equal.
  virtual int32_t CompareFitnesses(float otherFitness) const = 0;
  virtual int32_t CompareFitnessWith(GaChromosomePtr other) const = 0;
  virtual void UpdateFitness() = 0;
  virtual const GaChromosomeParams& GetChromosomeParams() const = 0;
  virtual void SetChromosomeParams(GaChromosomeParams* parameters) = 0;
  virtual int32_t GetSize() const = 0;
  virtual GaChromosome& operator=(const GaChromosome& other) = 0;
  virtual bool operator==(const GaChromosome& other) const = 0;
  virtual bool operator!=(const GaChromosome& other) const = 0;
  // A hash of the genes, consistent with operator== (equal chromosomes give equal
  // hashes), so that the duplicate check can skip most full comparisons. 0, the
  // default, means the chromosome offers none and every candidate is compared.
  virtual uint64_t GetGenesHash() const { return 0; }
  // The chromosomes one small change away, for a local search: how many there are, and
  // a new one for each index from 0 (fitness not yet computed). The default offers none.
  virtual int32_t GetNeighbourCount() const { return 0; }
  virtual GaChromosomePtr MakeNeighbour(int32_t index) const;

 protected:
  GaChromosome() = default;
  GaChromosome(const GaChromosome&) = default;

  virtual float CalculateFitness() const = 0;
};

// Holds the fitness and the configuration block, and runs the engine's crossover and
// mutation steps; the program supplies the genes and the Perform... operations.
class GaDefaultChromosome : public GaChromosome {
 public:
  explicit GaDefaultChromosome(GaChromosomeOperationsBlock* config) : config(config) {}

  // With the crossover probability PerformCrossover, otherwise a full copy of this parent.
  GaChromosomePtr Crossover(const GaChromosomePtr& secondParent) const override;
  // fitnessCurrent is true for the copy, false for an offspring of PerformCrossover.
  GaChromosomePtr Crossover(const GaChromosomePtr& secondParent, bool& fitnessCurrent) const override;
  // With the mutation probability, mutationSize changes. With improvingMutationsOnly the
  // change is kept only when the new fitness is strictly better than the stored one
  // (which must be current); otherwise it is undone and the old fitness restored.
  // Afterwards the stored fitness is that of the genes.
  void Mutation() override;

  float GetFitness() const override { return fitness; }
  int32_t CompareFitnessWith(GaChromosomePtr other) const override { return CompareFitnesses(other->GetFitness()); }
  void UpdateFitness() override { fitness = CalculateFitness(); }
  const GaChromosomeParams& GetChromosomeParams() const override { return *config->chromosomeParams; }
  void SetChromosomeParams(GaChromosomeParams* parameters) override { config->chromosomeParams = parameters; }
  // Copies the fitness and the configuration pointer, not the genes.
  GaChromosome& operator=(const GaChromosome& other) override;
  bool operator!=(const GaChromosome& other) const override { return !(*this == other); }

  virtual GaChromosomeOperationsBlock* GetConfig() const { return config; }
  virtual void SetConfig(GaChromosomeOperationsBlock* newConfig) { config = newConfig; }

 protected:
  GaDefaultChromosome(const GaDefaultChromosome&) = default;
  GaDefaultChromosome& operator=(const GaDefaultChromosome& other) {
    fitness = other.fitness;
    config = other.config;
    return *this;
  }

  virtual void PerformMutation() = 0;
  virtual GaChromosomePtr PerformCrossover(const GaChromosomePtr& secondParent) const = 0;

 public:
  virtual void BackupBeforeMutation() = 0;
  virtual void KeepMutation() = 0;
  virtual void UndoMutation() = 0;

 protected:
  float fitness = 0.0f;
  GaChromosomeOperationsBlock* config;
};

// Reaches fitness, comparison, mutation and crossover through the operations of the
// configuration block.
class GaDynamicOperationChromosome : public GaDefaultChromosome {
 public:
  using GaDefaultChromosome::GaDefaultChromosome;

  int32_t CompareFitnesses(float otherFitness) const override;

 protected:
  GaDynamicOperationChromosome(const GaDynamicOperationChromosome&) = default;

  float CalculateFitness() const override;
  void PerformMutation() override;
  GaChromosomePtr PerformCrossover(const GaChromosomePtr& secondParent) const override;
};
