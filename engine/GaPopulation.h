// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A population of chromosomes, kept sorted by fitness with the best at position 0.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/GaChromosome.h"
#include "engine/GaCoupling.h"
#include "engine/GaPopulationConfiguration.h"

// One member of a population: the chromosome and the fitness by which it is compared
// (the raw fitness, as scaling is off). An entry never changes while it is a member.
class GaScaledChromosome {
 public:
  const GaChromosomePtr& GetChromosome() const { return chromosome_; }
  float GetFitnessForComparison() const { return fitness_; }
  // The worker that made the chromosome, -1 when none did (the initial members).
  int32_t GetProducer() const { return producer_; }
  // Increases by one with every chromosome put into the population.
  int64_t GetInsertionNumber() const { return insertion_; }
  // The chromosome's GetGenesHash, taken when it was put in.
  uint64_t GetGenesHash() const { return hash_; }
  GaChromosomeKey GetKey() const { return {chromosome_.GetRawPtr(), fitness_, hash_}; }

 private:
  friend class GaPopulation;

  GaChromosomePtr chromosome_;
  float fitness_ = 0.0f;
  int32_t producer_ = -1;
  int64_t insertion_ = 0;
  uint64_t hash_ = 0;
};

// A chromosome that has left the population, handed to whoever releases it.
struct GaRetiredChromosome {
  GaChromosomePtr chromosome;
  int32_t producer = -1;
};

class GaPopulation {
 public:
  // Fills the population with the configured number of chromosomes made by the
  // prototype's CreateRandom, computes their fitness and sorts them; generation 0.
  // The configuration is copied; the prototype is not owned and must outlive the
  // population. std::invalid_argument for a null prototype.
  GaPopulation(const GaChromosome* prototype, const GaPopulationConfiguration& configuration);
  GaPopulation(const GaPopulation&) = delete;
  GaPopulation& operator=(const GaPopulation&) = delete;
  ~GaPopulation();

  int32_t GetCount() const { return int32_t(slots_.size()); }
  // The member at a position: 0 is the best, GetCount() - 1 the worst.
  const GaScaledChromosome& GetAt(int32_t position) const { return *slots_[std::size_t(position)].entry; }
  const GaScaledChromosome& operator[](int32_t position) const { return GetAt(position); }
  // The same as GetAt(position).GetFitnessForComparison() and GetKey() and
  // GetInsertionNumber(), read from the population's own sorted array.
  float GetFitnessAt(int32_t position) const { return slots_[std::size_t(position)].key.fitness; }
  const GaChromosomeKey& GetKeyAt(int32_t position) const { return slots_[std::size_t(position)].key; }
  int64_t GetInsertionNumberAt(int32_t position) const { return slots_[std::size_t(position)].insertion; }
  int32_t GetCurrentGeneration() const;
  const GaChromosome* GetPrototype() const { return prototype_; }
  const GaPopulationConfiguration& GetConfiguration() const { return configuration_; }
  // Positive when fitness a is better than b by the configured comparator.
  int32_t CompareFitness(float a, float b) const { return comparator_->Apply(a, b); }

  // Refills with new random chromosomes and sets the generation to 0.
  void Initialize();
  void SetCurrentGeneration(int64_t generation) { generation_ = generation; }
  void NextGeneration() { ++generation_; }

  // Puts a chromosome (its fitness current) at a position in place of the member there,
  // which leaves the population. Call Sort() after a batch of replacements. The second
  // form takes the chromosome's GetGenesHash, already known.
  void Replace(int32_t position, GaChromosomePtr chromosome, int32_t producer = -1);
  void Replace(int32_t position, GaChromosomePtr chromosome, int32_t producer, uint64_t genesHash);
  // Best first; among equal fitness the later inserted first.
  void Sort();

  // For algorithms whose workers read members outside the population's lock. While
  // deferred release is on, a member that leaves stays alive (retired) until taken by
  // TakeRetired; off, it is released at once. Turning it off releases every retired one.
  void SetDeferredRelease(bool deferred);
  // Number of the last insertion so far; a reader that copied member pointers when it
  // was n may read them until every retired member it could have seen is taken.
  int64_t GetInsertionCount() const { return insertions_; }
  // Moves into out every retired member that left at or before insertion number
  // upToInsertion, i.e. that no reader which copied pointers at upToInsertion or later
  // can hold.
  void TakeRetired(int64_t upToInsertion, std::vector<GaRetiredChromosome>& out);
  int32_t GetRetiredCount() const { return int32_t(retired_.size()); }

 private:
  // What the sorted order and the readers need, next to each other: the entries
  // themselves live wherever they were made.
  struct Slot {
    GaScaledChromosome* entry;
    int64_t insertion;
    GaChromosomeKey key;
  };

  bool Before(const Slot& a, const Slot& b) const;
  GaScaledChromosome* NewEntry(GaChromosomePtr chromosome, int32_t producer, uint64_t genesHash);
  void Retire(GaScaledChromosome* entry);
  void Free(GaScaledChromosome* entry);
  void Fill();

  GaPopulationConfiguration configuration_;
  const GaChromosome* prototype_;
  const GaFitnessComparator* comparator_;
  std::vector<Slot> slots_;  // the members, sorted
  std::deque<GaScaledChromosome> storage_;  // every entry object; addresses stay put
  std::vector<GaScaledChromosome*> free_;
  // Retired entries with the insertion number at which each left, kept here rather
  // than in the entry, so that retiring writes nothing into an entry that the other
  // workers may be reading.
  struct Retired {
    GaScaledChromosome* entry;
    int64_t retiredAt;
  };
  std::vector<Retired> retired_;
  int64_t generation_ = 0;
  int64_t insertions_ = 0;
  bool deferred_ = false;
};
