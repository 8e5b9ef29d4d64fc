// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaSimpleCoupling.h"

#include "engine/GaPopulation.h"

std::unique_ptr<GaParameters> GaSimpleCoupling::CreateDefaultParams() const {
  return std::make_unique<GaCouplingParams>(2, false);
}

bool GaSimpleCoupling::AcceptsParams(const GaParameters* parameters) const {
  return dynamic_cast<const GaCouplingParams*>(parameters) != nullptr;
}

void GaSimpleCoupling::Apply(const GaCouplingParams& parameters, std::span<const GaScaledChromosome* const> parents,
                             std::span<const GaChromosomeKey> others, GaOffspringSet& offspring) const {
  offspring.Clear();
  std::size_t count = parents.size();
  if (count == 0) return;
  bool checkDuplicates = parameters.GetCheckForDuplicates();
  int32_t wanted = parameters.GetNumberOfOffspring();

  for (int32_t i = 0; i < wanted; ++i) {
    // Neighbouring parents are paired in a ring: three parents and four offspring give the pairs
    // 0-1, 1-2, 2-0 and 0-1. A single parent is crossed with itself.
    const GaScaledChromosome& first = *parents[std::size_t(i) % count];
    const GaScaledChromosome& second = *parents[(std::size_t(i) + 1) % count];

    bool fitnessCurrent = false;
    GaChromosomePtr child = first.GetChromosome()->Crossover(second.GetChromosome(), fitnessCurrent);
    // A crossover without a child still uses up its turn, so fewer than wanted may be made.
    if (!child) continue;
    if (!fitnessCurrent) child->UpdateFitness();
    child->Mutation();

    // Taken after Mutation, so that the hash describes the genes the child ends up with.
    uint64_t hash = child->GetGenesHash();
    if (checkDuplicates) {
      // The key borrows the child's raw pointer, so it is used up before the child is moved into
      // the set.
      GaChromosomeKey key{child.GetRawPtr(), child->GetFitness(), hash};
      bool duplicate = false;
      for (const GaChromosomeKey& other : others) {
        if (GaSameChromosome(key, other)) {
          duplicate = true;
          break;
        }
      }
      // The child must also differ from those already accepted in this call, which others does not
      // hold.
      for (std::size_t j = 0; !duplicate && j < offspring.chromosomes.size(); ++j) {
        const GaChromosome* earlier = offspring.chromosomes[j].GetRawPtr();
        duplicate = GaSameChromosome(key, {earlier, earlier->GetFitness(), offspring.hashes[j]});
      }
      // A duplicate is dropped without another attempt, so the set may end up smaller or empty.
      if (duplicate) continue;
    }
    offspring.chromosomes.push_back(std::move(child));
    offspring.hashes.push_back(hash);
  }
}
