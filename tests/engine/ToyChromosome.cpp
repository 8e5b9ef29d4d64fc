// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToyChromosome.h"

#include <stdexcept>

#include "engine/GaRandom.h"

namespace EngineTest {

// Adds one to the config's alive count and the destructor takes one off, so the config must
// outlive every chromosome made with it.
ToyChromosome::ToyChromosome(ToyConfig* config, int32_t value) : GaDynamicOperationChromosome(config), value(value) {
  config->alive.fetch_add(1, std::memory_order_relaxed);
}

ToyChromosome::~ToyChromosome() { Config().alive.fetch_sub(1, std::memory_order_relaxed); }

// The downcast holds because the constructor takes only a ToyConfig. The reference is non-const so
// that const operations can still update the counters.
ToyConfig& ToyChromosome::Config() const { return *static_cast<ToyConfig*>(config); }

GaChromosomePtr ToyChromosome::Duplicate(bool configOnly) const {
  // A configOnly copy starts with gene 0 and does not take over the fitness; a full copy takes
  // both, but never the mutation backup.
  auto* copy = new ToyChromosome(&Config(), configOnly ? 0 : value);
  if (!configOnly) copy->fitness = fitness;
  return GaChromosomePtr(copy);
}

GaChromosomePtr ToyChromosome::CreateRandom() const {
  if (Config().recordCreators) {
    std::lock_guard<std::mutex> lock(Config().creatorsLock);
    Config().creators.push_back(std::this_thread::get_id());
  }
  return GaChromosomePtr(new ToyChromosome(&Config(), GaGlobalRandomIntegerGenerator.Generate(0, Config().maxRandomValue)));
}

bool ToyChromosome::operator==(const GaChromosome& other) const {
  Config().comparisons.fetch_add(1, std::memory_order_relaxed);
  // Compares the gene alone, so chromosomes with different fitness can be equal; the unchecked
  // cast needs other to be a ToyChromosome.
  return value == static_cast<const ToyChromosome&>(other).value;
}

uint64_t ToyChromosome::GetGenesHash() const {
  // Setting the lowest bit keeps a real hash from being 0, which stands for no hash: value 0 gives
  // 1.
  return Config().offerHash ? (uint64_t(uint32_t(value)) * 0x9E3779B97F4A7C15ull) | 1u : 0;
}

int32_t ToyChromosome::GetNeighbourCount() const { return Config().offerNeighbours ? 2 : 0; }

GaChromosomePtr ToyChromosome::MakeNeighbour(int32_t index) const {
  if (index < 0 || index >= GetNeighbourCount()) return GaChromosomePtr();
  return GaChromosomePtr(new ToyChromosome(&Config(), index == 0 ? value - 1 : value + 1));
}

float ToyFitness::Apply(const GaChromosome* chromosome) const {
  const auto& toy = static_cast<const ToyChromosome&>(*chromosome);
  // fetch_add returns the count before this call: with a limit of 3, calls 1 to 3 see 0 to 2 and
  // succeed, and the fourth sees 3 and throws, as does each later one.
  int64_t done = toy.Config().evaluations.fetch_add(1, std::memory_order_relaxed);
  if (toy.Config().failAfterEvaluations >= 0 && done >= toy.Config().failAfterEvaluations)
    throw std::runtime_error("fitness failed");
  int32_t modulo = toy.Config().fitnessModulo;
  // With modulo 5, values 7 and 12 both give 3.
  return float((modulo > 0 ? toy.value % modulo : toy.value) + 1);
}

GaChromosomePtr ToyCrossover::Apply(const GaChromosome* first, const GaChromosome* second) const {
  const auto& a = static_cast<const ToyChromosome&>(*first);
  const auto& b = static_cast<const ToyChromosome&>(*second);
  ToyConfig& config = a.Config();
  config.crossovers.fetch_add(1, std::memory_order_relaxed);
  if (config.recordPairs) config.pairs.emplace_back(a.value, b.value);
  // Integer division drops the fraction: parents 3 and 6 give 4.
  auto* child = new ToyChromosome(&config, (a.value + b.value) / 2);
  child->SetFitness(-1000.0f);  // stale on purpose: the engine must compute it
  return GaChromosomePtr(child);
}

void ToyMutation::Apply(GaChromosome* chromosome) const {
  auto& toy = static_cast<ToyChromosome&>(*chromosome);
  const ToyConfig& config = toy.Config();
  // Changes only the gene; the stored fitness stays that of the old value until it is computed
  // again.
  toy.value += config.fixedMutation != 0
                   ? config.fixedMutation
                   : GaGlobalRandomIntegerGenerator.Generate(-config.mutationStep, config.mutationStep);
}

ToyConfig::ToyConfig(GaFitnessComparator* comparator, float mutationProbability, bool improvingOnly,
                     float crossoverProbability)
    : params(mutationProbability, 1, improvingOnly, crossoverProbability, 1) {
  // These pointers lead to members of this same object, so a member-wise copy would still point
  // into the original.
  chromosomeParams = &params;
  fitnessOperation = &fitnessOp;
  fitnessComparator = comparator;
  mutationOperation = &mutationOp;
  crossoverOperation = &crossoverOp;
}

}  // namespace EngineTest
