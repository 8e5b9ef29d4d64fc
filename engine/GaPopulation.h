// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A population of chromosomes, kept sorted by fitness with the best at position 0.

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/GaChromosome.h"
#include "engine/GaLineAllocator.h"
#include "engine/GaCoupling.h"
#include "engine/GaPopulationConfiguration.h"

// One member of a population: the chromosome and the fitness by which it is compared
// (the raw fitness, as scaling is off). An entry never changes while it is a member.
// Each entry has a cache line to itself, so that writing one (a worker preparing its
// offspring's entries) never takes away a line that another worker is reading.
class alignas(64) GaScaledChromosome {
 public:
  const GaChromosomePtr& GetChromosome() const { return chromosome_; }
  float GetFitnessForComparison() const { return key_.fitness; }
  // The worker that made the chromosome, -1 when none did (the initial members).
  int32_t GetProducer() const { return producer_; }
  // Increases by one with every chromosome put into the population.
  int64_t GetInsertionNumber() const { return insertion_; }
  // The chromosome's GetGenesHash, taken when it was put in.
  uint64_t GetGenesHash() const { return key_.hash; }
  GaChromosomeKey GetKey() const { return key_; }

 private:
  friend class GaPopulation;

  GaChromosomePtr chromosome_;
  GaChromosomeKey key_{nullptr, 0.0f, 0};
  int64_t insertion_ = 0;  // 0 while prepared and not yet put in
  int32_t producer_ = -1;
  int32_t pool_ = -1;  // the producer whose pool holds the entry; -1: the population's own
};

// A chromosome that has left the population, handed to whoever releases it. When its
// entry came from the producer's pool (PrepareEntry), entry is set and the chromosome
// is still in it: the producer releases both with RecycleEntry.
struct GaRetiredChromosome {
  GaChromosomePtr chromosome;
  int32_t producer = -1;
  GaScaledChromosome* entry = nullptr;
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

  int32_t GetCount() const { return int32_t(entries_.size()); }
  // The member at a position: 0 is the best, GetCount() - 1 the worst.
  const GaScaledChromosome& GetAt(int32_t position) const { return *entries_[std::size_t(position)]; }
  const GaScaledChromosome& operator[](int32_t position) const { return GetAt(position); }
  // The same as GetAt(position).GetFitnessForComparison() and GetKey() and
  // GetInsertionNumber(), read from the population's own sorted array.
  float GetFitnessAt(int32_t position) const { return fitness_[std::size_t(position)]; }
  const GaChromosomeKey& GetKeyAt(int32_t position) const { return entries_[std::size_t(position)]->key_; }
  int64_t GetInsertionNumberAt(int32_t position) const { return insertion_[std::size_t(position)] >> kPoolBits; }
  // The members' fitness and entries in population order, for a reader that copies them.
  std::span<const float> GetFitnessArray() const { return fitness_; }
  std::span<const GaScaledChromosome* const> GetEntryArray() const { return entries_; }
  int32_t GetCurrentGeneration() const;
  const GaChromosome* GetPrototype() const { return prototype_; }
  const GaPopulationConfiguration& GetConfiguration() const { return configuration_; }
  // Positive when fitness a is better than b by the configured comparator.
  int32_t CompareFitness(float a, float b) const { return comparator_->Apply(a, b); }

  // Refills with new random chromosomes and sets the generation to 0. Outside deferred
  // release the new members reuse the entries of the old ones: a population kept from
  // one run to the next allocates no entries for its refills.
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

  // Entries that a producer prepares outside the population's lock. ReserveProducers
  // makes a pool of entries for each producer from 0 to count - 1 (never while a
  // producer uses its pool; std::invalid_argument for more than 255 producers). Only
  // the producer's own thread calls PrepareEntry and RecycleEntry for its pool, so they
  // take no lock: PrepareEntry fills an entry for a chromosome (its fitness current)
  // from the pool; Insert, under the lock, puts it in at a position in place of the
  // member there, like Replace; RecycleEntry gives back an entry that never went in, or
  // one handed back by TakeRetired.
  void ReserveProducers(int32_t count);
  GaScaledChromosome* PrepareEntry(int32_t producer, const GaChromosomePtr& chromosome, uint64_t genesHash);
  void Insert(int32_t position, GaScaledChromosome* entry, GaChromosomePtr chromosome);
  void RecycleEntry(GaScaledChromosome* entry);

  // For algorithms whose workers read members outside the population's lock. While
  // deferred release is on, a member that leaves stays alive (retired) until taken by
  // TakeRetired; off, it is released at once. Turning it off releases every retired one.
  void SetDeferredRelease(bool deferred);
  // Number of the last insertion so far; a reader that copied member pointers when it
  // was n may read them until every retired member it could have seen is taken.
  int64_t GetInsertionCount() const { return insertions_; }
  // Moves into out every retired member that left at or before insertion number
  // upToInsertion, i.e. that no reader which copied pointers at upToInsertion or later
  // can hold. An entry from a producer's pool goes with it (GaRetiredChromosome::entry).
  void TakeRetired(int64_t upToInsertion, std::vector<GaRetiredChromosome>& out);
  int32_t GetRetiredCount() const { return int32_t(retired_.size()); }

 private:
  static int64_t OrderWord(const GaScaledChromosome& entry) {
    return (entry.insertion_ << kPoolBits) | (entry.pool_ + 1);
  }

  // Where entries come from: the population's own pool, and one per producer. Entries
  // stay put (a deque never moves its elements).
  struct Pool {
    std::deque<GaScaledChromosome> storage;
    GaLineVector<GaScaledChromosome*> free;
  };

  bool Before(std::size_t a, std::size_t b) const;
  // The insertion sort of Sort for small populations, with compare as the comparator.
  template <typename Compare>
  void InsertionSort(Compare compare);
  GaScaledChromosome* NewEntry(GaChromosomePtr chromosome, int32_t producer, uint64_t genesHash);
  static GaScaledChromosome* Take(Pool& pool);
  void Put(int32_t position, GaScaledChromosome* entry);
  void Retire(GaScaledChromosome* entry, int64_t order);
  void Free(GaScaledChromosome* entry);
  void Fill();

  // Read by the workers outside the lock while a run goes on.
  GaPopulationConfiguration configuration_;
  const GaChromosome* prototype_;
  const GaFitnessComparator* comparator_;
  // The comparator is exactly GaMaxFitnessComparator: the sort after each step then
  // compares inline instead of calling it for every pair.
  bool largerIsBetter_;
  std::vector<std::unique_ptr<Pool>> producers_;
  // Under the lock, from a cache line of its own on, so that the writes of a step do
  // not take away the lines that the other workers read outside it.
  // The members, sorted, as three arrays side by side: what a reader copies (fitness,
  // entries) and what the order needs (fitness, insertion numbers) on as few cache
  // lines as possible. An insertion word holds the insertion number above kPoolBits
  // bits that say whose pool the entry came from (0: the population's own, p + 1:
  // producer p's), so that retiring and taking an entry read nothing from it; as the
  // numbers are distinct, the words order like them.
  static constexpr int kPoolBits = 8;
  alignas(64) GaLineVector<float> fitness_;
  GaLineVector<int64_t> insertion_;
  GaLineVector<GaScaledChromosome*> entries_;
  // The full sort's scratch, kept so that sorting a large population in a step
  // allocates nothing.
  GaLineVector<std::size_t> sortOrder_;
  GaLineVector<float> sortedFitness_;
  GaLineVector<int64_t> sortedInsertion_;
  GaLineVector<GaScaledChromosome*> sortedEntries_;
  // Retired entries with the insertion number at which each left, kept here rather
  // than in the entry, so that retiring writes nothing into an entry that the other
  // workers may be reading; the pool the entry came from, so that taking it reads
  // nothing from the entry either.
  struct Retired {
    GaScaledChromosome* entry;
    int64_t retiredAt;
    int64_t order;  // the entry's insertion_ word, with its pool
  };
  GaLineVector<Retired> retired_;
  int64_t generation_ = 0;
  int64_t insertions_ = 0;
  bool deferred_ = false;
  Pool own_;
};
