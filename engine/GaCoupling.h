// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Coupling: the offspring of one step, made from the selected parents.

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/GaChromosome.h"
#include "engine/GaOperation.h"
#include "engine/GaParameters.h"

class GaScaledChromosome;

class GaCouplingParams : public GaCloneableParameters<GaCouplingParams> {
 public:
  GaCouplingParams(int32_t numberOfOffspring, bool checkForDuplicates)
      : numberOfOffspring_(numberOfOffspring), checkForDuplicates_(checkForDuplicates) {}
  int32_t GetNumberOfOffspring() const { return numberOfOffspring_; }
  void SetNumberOfOffspring(int32_t number) { numberOfOffspring_ = number; }
  // With the check, an offspring equal to a member that stays in the population or to
  // an earlier offspring of the same step is dropped.
  bool GetCheckForDuplicates() const { return checkForDuplicates_; }
  void SetCheckForDuplicates(bool check) { checkForDuplicates_ = check; }

 private:
  int32_t numberOfOffspring_;
  bool checkForDuplicates_;
};

// The offspring of one step, each with its fitness current, and their genes hashes
// (GetGenesHash, taken once; when hashes is shorter, the missing ones are taken again
// where needed). producer is the worker that made them (-1 for none in particular);
// each worker reuses its own set. entries, when as long as chromosomes, are the
// population entries the producer prepared for them (GaPopulation::PrepareEntry),
// which the replacement puts in; otherwise the replacement makes its own.
struct GaOffspringSet {
  std::vector<GaChromosomePtr> chromosomes;
  std::vector<uint64_t> hashes;
  std::vector<GaScaledChromosome*> entries;
  int32_t producer = -1;

  void Clear() {
    chromosomes.clear();
    hashes.clear();
    entries.clear();
  }
  uint64_t HashAt(std::size_t i) const { return i < hashes.size() ? hashes[i] : chromosomes[i]->GetGenesHash(); }
};

// Chromosome equality as the duplicate check uses it: equal chromosomes have equal
// fitness (fitness is a function of the genes) and equal genes hashes, so those are
// compared first and the full equality test runs only when both match.
struct GaChromosomeKey {
  const GaChromosome* chromosome;
  float fitness;
  uint64_t hash;
};
// The fitness part of that test: equal, or both NaN.
inline bool GaSameFitness(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
// Inline, since the duplicate checks call it for every pair of offspring and member
// and nearly every call ends at the hash; the genes are compared in full only when the
// fitness and the hash are the same.
inline bool GaSameChromosome(const GaChromosomeKey& a, const GaChromosomeKey& b) {
  return a.hash == b.hash && GaSameFitness(a.fitness, b.fitness) && *a.chromosome == *b.chromosome;
}

class GaCouplingOperation : public GaOperation {
 public:
  // Makes offspring from the parents into offspring (cleared first). others are the
  // members that stay in the population, checked for duplicates when the parameters ask
  // for it. Neither parents nor others change.
  virtual void Apply(const GaCouplingParams& parameters, std::span<const GaScaledChromosome* const> parents,
                     std::span<const GaChromosomeKey> others, GaOffspringSet& offspring) const = 0;
};
