// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaPopulation.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <typeinfo>

// Fills, replaces and sorts the members of a population and decides when one that left can be
// reused. Fitness, insertion word and entry pointer sit in three parallel arrays, so every change
// to a position writes all three. A new member arrives through Replace, or through PrepareEntry
// and then Insert; both end in Put, which sends the old member to Retire. From there it goes
// straight back to its pool or, under deferred release, waits for TakeRetired. Put does not keep
// the order: positions stay put during a batch, and Sort must follow it.
GaPopulation::GaPopulation(const GaChromosome* prototype, const GaPopulationConfiguration& configuration)
    : configuration_(configuration),
      prototype_(prototype),
      comparator_(&configuration_.GetComparator()),
      largerIsBetter_(typeid(*comparator_) == typeid(GaMaxFitnessComparator)) {
  // Checked before Fill, which calls the prototype without a test of its own.
  if (!prototype) throw std::invalid_argument("population without a prototype");
  Fill();
}

GaPopulation::~GaPopulation() = default;

// Clamps rather than wraps: a generation of 3000000000 is reported as 2147483647.
int32_t GaPopulation::GetCurrentGeneration() const {
  return int32_t(std::min<int64_t>(generation_, std::numeric_limits<int32_t>::max()));
}

void GaPopulation::Initialize() {
  if (!deferred_) {
    // No reader can hold a member: the old ones go first, and the new ones take their
    // entries (and their chromosomes' memory), so that refills allocate no entries.
    for (GaScaledChromosome* entry : entries_) Free(entry);
    entries_.clear();
    insertion_.clear();
    fitness_.clear();
    Fill();
    return;
  }
  // The old members retire after the new ones are in, so that they count as seen by
  // every reader that copied pointers before the refill.
  GaLineVector<GaScaledChromosome*> old;
  GaLineVector<int64_t> oldOrder;
  old.swap(entries_);
  oldOrder.swap(insertion_);
  fitness_.clear();
  Fill();
  for (std::size_t i = 0; i < old.size(); ++i) Retire(old[i], oldOrder[i]);
}

// Expects the three arrays to be empty, as it only appends. The generation restarts at 0, but
// insertion numbers go on counting across refills, so they stay distinct from those of retired
// members.
void GaPopulation::Fill() {
  int32_t size = configuration_.GetParameters().GetPopulationSize();
  fitness_.reserve(std::size_t(size));
  insertion_.reserve(std::size_t(size));
  entries_.reserve(std::size_t(size));
  for (int32_t i = 0; i < size; ++i) {
    GaChromosomePtr chromosome = prototype_->CreateRandom();
    // Must come before NewEntry, which copies the fitness into the entry's key; sorting then uses
    // that copy and not the chromosome.
    chromosome->UpdateFitness();
    uint64_t hash = chromosome->GetGenesHash();
    GaScaledChromosome* entry = NewEntry(std::move(chromosome), -1, hash);
    fitness_.push_back(entry->key_.fitness);
    insertion_.push_back(OrderWord(*entry));
    entries_.push_back(entry);
  }
  generation_ = 0;
  Sort();
}

// Reuses the entry freed last, and grows the storage only when none is free.
GaScaledChromosome* GaPopulation::Take(Pool& pool) {
  if (pool.free.empty()) return &pool.storage.emplace_back();
  GaScaledChromosome* entry = pool.free.back();
  pool.free.pop_back();
  return entry;
}

GaScaledChromosome* GaPopulation::NewEntry(GaChromosomePtr chromosome, int32_t producer, uint64_t genesHash) {
  GaScaledChromosome* entry = Take(own_);
  // The key is read from the chromosome before the next line moves it away.
  entry->key_ = {chromosome.GetRawPtr(), chromosome->GetFitness(), genesHash};
  entry->chromosome_ = std::move(chromosome);
  entry->producer_ = producer;
  // The pool is the population's own even when a producer is named: producer_ says who made the
  // chromosome, pool_ where the entry returns to.
  entry->pool_ = -1;
  entry->insertion_ = ++insertions_;
  return entry;
}

void GaPopulation::Retire(GaScaledChromosome* entry, int64_t order) {
  if (!deferred_) {
    Free(entry);
    return;
  }
  // insertions_ is the latest insertion at this moment, so whoever replaces a member must have
  // counted the new one already.
  retired_.push_back({entry, insertions_, order});
}

// Drops the chromosome and returns the entry to the pool it came from. That may be a producer's
// pool, which has no lock, so that producer must not be using it meanwhile.
void GaPopulation::Free(GaScaledChromosome* entry) {
  entry->chromosome_.Reset();
  entry->key_.chromosome = nullptr;
  entry->insertion_ = 0;
  Pool& pool = entry->pool_ < 0 ? own_ : *producers_[std::size_t(entry->pool_)];
  pool.free.push_back(entry);
}

void GaPopulation::Replace(int32_t position, GaChromosomePtr chromosome, int32_t producer) {
  // The null test is needed here as well, since the hash is read before the other overload makes
  // its own.
  if (!chromosome) throw std::invalid_argument("null chromosome");
  uint64_t hash = chromosome->GetGenesHash();
  Replace(position, std::move(chromosome), producer, hash);
}

void GaPopulation::Replace(int32_t position, GaChromosomePtr chromosome, int32_t producer, uint64_t genesHash) {
  // Both checks precede NewEntry, so a rejected call uses up neither an entry nor an insertion
  // number.
  if (position < 0 || position >= GetCount()) throw std::out_of_range("population position");
  if (!chromosome) throw std::invalid_argument("null chromosome");
  Put(position, NewEntry(std::move(chromosome), producer, genesHash));
}

void GaPopulation::Put(int32_t position, GaScaledChromosome* entry) {
  const std::size_t at = std::size_t(position);
  GaScaledChromosome* old = entries_[at];
  const int64_t oldOrder = insertion_[at];
  entries_[at] = entry;
  fitness_[at] = entry->key_.fitness;
  insertion_[at] = OrderWord(*entry);
  // The old member retires at the number of the insertion that replaced it: readers
  // that copied pointers before that insertion may still hold it.
  Retire(old, oldOrder);
}

void GaPopulation::ReserveProducers(int32_t count) {
  // The insertion word has 8 bits for pool + 1, with 0 taken by the population's own pool.
  // Producer 254 is stored as 255, the largest value that fits.
  if (count >= (1 << kPoolBits)) throw std::invalid_argument("too many producers");
  while (int32_t(producers_.size()) < count) producers_.push_back(std::make_unique<Pool>());
}

GaScaledChromosome* GaPopulation::PrepareEntry(int32_t producer, const GaChromosomePtr& chromosome,
                                               uint64_t genesHash) {
  if (producer < 0 || producer >= int32_t(producers_.size())) throw std::out_of_range("producer without a pool");
  if (!chromosome) throw std::invalid_argument("null chromosome");
  GaScaledChromosome* entry = Take(*producers_[std::size_t(producer)]);
  // The key holds only a raw pointer and the entry does not own the chromosome yet, so the caller
  // keeps it alive until Insert takes it over.
  entry->key_ = {chromosome.GetRawPtr(), chromosome->GetFitness(), genesHash};
  entry->producer_ = producer;
  entry->pool_ = producer;
  // Zero marks the entry as prepared but not put in; Insert refuses an entry with any other
  // number.
  entry->insertion_ = 0;
  return entry;
}

void GaPopulation::Insert(int32_t position, GaScaledChromosome* entry, GaChromosomePtr chromosome) {
  if (position < 0 || position >= GetCount()) throw std::out_of_range("population position");
  if (!entry || entry->pool_ < 0 || entry->insertion_ != 0 || chromosome.GetRawPtr() != entry->key_.chromosome)
    throw std::invalid_argument("not a prepared entry of this chromosome");
  entry->chromosome_ = std::move(chromosome);
  // Numbered before Put, which packs the number into the insertion word and retires the old member
  // at the same count.
  entry->insertion_ = ++insertions_;
  Put(position, entry);
}

void GaPopulation::RecycleEntry(GaScaledChromosome* entry) {
  if (!entry || entry->pool_ < 0 || entry->pool_ >= int32_t(producers_.size()))
    throw std::invalid_argument("not an entry of a producer's pool");
  Free(entry);
}

bool GaPopulation::Before(std::size_t a, std::size_t b) const {
  int32_t order = comparator_->Apply(fitness_[a], fitness_[b]);
  if (order != 0) return order > 0;
  // Compares whole words, pool bits included. Insertion 5 from producer 2 is 5 * 256 + 3 = 1283,
  // and insertion 6 from the own pool is 1536, so the later one still comes first.
  return insertion_[a] > insertion_[b];
}

void GaPopulation::Sort() {
  const std::size_t count = entries_.size();
  // A step changes only a few positions, so insertion sort is quick on small
  // populations; the order is total, so both sorts give the same result.
  if (count > 64) {
    // Sorts indices, then applies the one order to all three arrays. The swaps leave the old
    // arrays as scratch for the next large sort.
    GaLineVector<std::size_t>& order = sortOrder_;
    order.resize(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return Before(a, b); });
    sortedFitness_.resize(count);
    sortedInsertion_.resize(count);
    sortedEntries_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      sortedFitness_[i] = fitness_[order[i]];
      sortedInsertion_[i] = insertion_[order[i]];
      sortedEntries_[i] = entries_[order[i]];
    }
    fitness_.swap(sortedFitness_);
    insertion_.swap(sortedInsertion_);
    entries_.swap(sortedEntries_);
    return;
  }
  if (largerIsBetter_)
    // The comparator's own order, called directly (the class is final), not through its vtable.
    InsertionSort([max = static_cast<const GaMaxFitnessComparator*>(comparator_)](float a, float b) {
      return max->Apply(a, b);
    });
  else
    InsertionSort([this](float a, float b) { return comparator_->Apply(a, b); });
}

template <typename Compare>
void GaPopulation::InsertionSort(Compare compare) {
  const std::size_t count = entries_.size();
  for (std::size_t i = 1; i < count; ++i) {
    const float fitness = fitness_[i];
    const int64_t insertion = insertion_[i];
    GaScaledChromosome* const entry = entries_[i];
    std::size_t j = i;
    for (; j > 0; --j) {
      const int32_t order = compare(fitness, fitness_[j - 1]);
      // Stops at the first neighbour that is better, or equal and inserted later. With larger
      // fitness better, 9, 5, 7 becomes 9, 7, 5: the 7 passes the 5 and stops at the 9.
      if (order < 0 || (order == 0 && insertion <= insertion_[j - 1])) break;
      fitness_[j] = fitness_[j - 1];
      insertion_[j] = insertion_[j - 1];
      entries_[j] = entries_[j - 1];
    }
    fitness_[j] = fitness;
    insertion_[j] = insertion;
    entries_[j] = entry;
  }
}

void GaPopulation::SetDeferredRelease(bool deferred) {
  deferred_ = deferred;
  if (!deferred) {
    // Nothing may stay in retired_ once release is immediate, because Initialize then reuses
    // entries without looking there.
    for (const Retired& retired : retired_) Free(retired.entry);
    retired_.clear();
  }
}

void GaPopulation::TakeRetired(int64_t upToInsertion, std::vector<GaRetiredChromosome>& out) {
  std::size_t kept = 0;
  for (const Retired& retired : retired_) {
    GaScaledChromosome* entry = retired.entry;
    if (retired.retiredAt <= upToInsertion) {
      // Undoes the packing of OrderWord: 1283 & 255 is 3, less 1 gives producer 2; low bits of 0
      // give -1, the own pool.
      const int32_t pool = int32_t(retired.order & ((int64_t{1} << kPoolBits) - 1)) - 1;
      if (pool < 0) {
        // The chromosome is moved out first, as Free would otherwise release it here instead of
        // leaving that to the receiver.
        out.push_back({std::move(entry->chromosome_), entry->producer_, nullptr});
        Free(entry);
      } else {
        // The producer's pool is its own: the entry goes back untouched, with the
        // chromosome still in it, for the producer to release.
        out.push_back({GaChromosomePtr(), pool, entry});
      }
    } else {
      // Closes the gaps in place and keeps the order; kept never passes the element being read, so
      // nothing unread is overwritten.
      retired_[kept++] = retired;
    }
  }
  retired_.resize(kept);
}
