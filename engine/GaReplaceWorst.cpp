// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaReplaceWorst.h"

#include <algorithm>

#include "engine/GaPopulation.h"

std::unique_ptr<GaParameters> GaReplaceWorst::CreateDefaultParams() const {
  return std::make_unique<GaReplacementParams>(2);
}

bool GaReplaceWorst::AcceptsParams(const GaParameters* parameters) const {
  return dynamic_cast<const GaReplacementParams*>(parameters) != nullptr;
}

void GaReplaceWorst::Apply(const GaReplacementParams& parameters, GaPopulation& population,
                           GaOffspringSet& offspring) const {
  std::vector<GaChromosomePtr>& chromosomes = offspring.chromosomes;
  std::vector<uint64_t>& hashes = offspring.hashes;
  std::vector<GaScaledChromosome*>& entries = offspring.entries;
  // Entries are used when there is one for each chromosome; otherwise the chromosomes go in
  // through Replace.
  const bool prepared = !chromosomes.empty() && entries.size() == chromosomes.size();
  // Computes the hashes the producer left out, so that hashes[i] exists for each chromosome in the
  // sort and in Replace below.
  for (std::size_t i = hashes.size(); i < chromosomes.size(); ++i) hashes.push_back(chromosomes[i]->GetGenesHash());
  int32_t count = population.GetCount();
  // With a replacement size of 2, three offspring and ten members, replaced is 2. A negative size
  // counts as 0.
  int32_t replaced = std::min({std::max(0, parameters.GetReplacementSize()), int32_t(chromosomes.size()), count});
  // When all offspring go in, their order does not decide which are kept, so the sort is skipped.
  if (replaced < int32_t(chromosomes.size())) {
    // Keep the best offspring: a stable insertion sort, so that equal ones keep the
    // order they were made in (and nothing is allocated).
    for (std::size_t i = 1; i < chromosomes.size(); ++i) {
      for (std::size_t j = i; j > 0; --j) {
        if (population.CompareFitness(chromosomes[j]->GetFitness(), chromosomes[j - 1]->GetFitness()) <= 0) break;
        // The lists are matched by index, so each swap must be made in all of them.
        std::swap(chromosomes[j], chromosomes[j - 1]);
        std::swap(hashes[j], hashes[j - 1]);
        if (prepared) std::swap(entries[j], entries[j - 1]);
      }
    }
  }
  // Fills from the worst position upwards: with ten members and two replacements, the best
  // offspring goes to position 9 and the next to 8.
  for (int32_t i = 0; i < replaced; ++i) {
    const std::size_t at = std::size_t(i);
    if (prepared)
      population.Insert(count - 1 - i, entries[at], std::move(chromosomes[at]));
    else
      population.Replace(count - 1 - i, std::move(chromosomes[at]), offspring.producer, hashes[at]);
  }
  offspring.Clear();
  if (replaced > 0) population.Sort();
}

int32_t GaReplaceWorst::CountStaying(const GaReplacementParams& parameters, const GaPopulation& population) const {
  // Assumes a full replacement: ten members and size 2 give 8, even if a step brings fewer
  // offspring.
  return std::max(0, population.GetCount() - std::max(0, parameters.GetReplacementSize()));
}
