// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaPopulation.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

GaPopulation::GaPopulation(const GaChromosome* prototype, const GaPopulationConfiguration& configuration)
    : configuration_(configuration), prototype_(prototype), comparator_(&configuration_.GetComparator()) {
  if (!prototype) throw std::invalid_argument("population without a prototype");
  Fill();
}

GaPopulation::~GaPopulation() = default;

int32_t GaPopulation::GetCurrentGeneration() const {
  return int32_t(std::min<int64_t>(generation_, std::numeric_limits<int32_t>::max()));
}

void GaPopulation::Initialize() {
  // The old members retire after the new ones are in, so that they count as seen by
  // every reader that copied pointers before the refill.
  std::vector<Slot> old;
  old.swap(slots_);
  Fill();
  for (Slot& slot : old) Retire(slot.entry);
}

void GaPopulation::Fill() {
  int32_t size = configuration_.GetParameters().GetPopulationSize();
  slots_.reserve(std::size_t(size));
  for (int32_t i = 0; i < size; ++i) {
    GaChromosomePtr chromosome = prototype_->CreateRandom();
    chromosome->UpdateFitness();
    uint64_t hash = chromosome->GetGenesHash();
    GaScaledChromosome* entry = NewEntry(std::move(chromosome), -1, hash);
    slots_.push_back({entry, entry->insertion_, entry->GetKey()});
  }
  generation_ = 0;
  Sort();
}

GaScaledChromosome* GaPopulation::NewEntry(GaChromosomePtr chromosome, int32_t producer, uint64_t genesHash) {
  GaScaledChromosome* entry;
  if (free_.empty()) {
    entry = &storage_.emplace_back();
  } else {
    entry = free_.back();
    free_.pop_back();
  }
  entry->fitness_ = chromosome->GetFitness();
  entry->chromosome_ = std::move(chromosome);
  entry->producer_ = producer;
  entry->insertion_ = ++insertions_;
  entry->hash_ = genesHash;
  return entry;
}

void GaPopulation::Retire(GaScaledChromosome* entry) {
  if (!deferred_) {
    Free(entry);
    return;
  }
  retired_.push_back({entry, insertions_});
}

void GaPopulation::Free(GaScaledChromosome* entry) {
  entry->chromosome_.Reset();
  free_.push_back(entry);
}

void GaPopulation::Replace(int32_t position, GaChromosomePtr chromosome, int32_t producer) {
  if (!chromosome) throw std::invalid_argument("null chromosome");
  uint64_t hash = chromosome->GetGenesHash();
  Replace(position, std::move(chromosome), producer, hash);
}

void GaPopulation::Replace(int32_t position, GaChromosomePtr chromosome, int32_t producer, uint64_t genesHash) {
  if (position < 0 || position >= GetCount()) throw std::out_of_range("population position");
  if (!chromosome) throw std::invalid_argument("null chromosome");
  Slot& slot = slots_[std::size_t(position)];
  GaScaledChromosome* old = slot.entry;
  GaScaledChromosome* entry = NewEntry(std::move(chromosome), producer, genesHash);
  slot = {entry, entry->insertion_, entry->GetKey()};
  // The old member retires at the number of the insertion that replaced it: readers
  // that copied pointers before that insertion may still hold it.
  Retire(old);
}

bool GaPopulation::Before(const Slot& a, const Slot& b) const {
  int32_t order = comparator_->Apply(a.key.fitness, b.key.fitness);
  if (order != 0) return order > 0;
  return a.insertion > b.insertion;
}

void GaPopulation::Sort() {
  // A step changes only a few positions, so insertion sort is quick on small
  // populations; the order is total, so both sorts give the same result.
  if (slots_.size() > 64) {
    std::sort(slots_.begin(), slots_.end(), [this](const Slot& a, const Slot& b) { return Before(a, b); });
    return;
  }
  for (std::size_t i = 1; i < slots_.size(); ++i) {
    Slot moving = slots_[i];
    std::size_t j = i;
    while (j > 0 && Before(moving, slots_[j - 1])) {
      slots_[j] = slots_[j - 1];
      --j;
    }
    slots_[j] = moving;
  }
}

void GaPopulation::SetDeferredRelease(bool deferred) {
  deferred_ = deferred;
  if (!deferred) {
    for (const Retired& retired : retired_) Free(retired.entry);
    retired_.clear();
  }
}

void GaPopulation::TakeRetired(int64_t upToInsertion, std::vector<GaRetiredChromosome>& out) {
  std::size_t kept = 0;
  for (const Retired& retired : retired_) {
    GaScaledChromosome* entry = retired.entry;
    if (retired.retiredAt <= upToInsertion) {
      out.push_back({std::move(entry->chromosome_), entry->producer_});
      entry->chromosome_.Reset();
      free_.push_back(entry);
    } else {
      retired_[kept++] = retired;
    }
  }
  retired_.resize(kept);
}
