// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaMigrantSelection.h"

#include <algorithm>

#include "engine/GaPopulation.h"

// Relies on the population being sorted best first and caps count at its size: asked for 5 of 3
// members, it appends 3 copies.
void GaSelectBestMigrants::Select(const GaPopulation& population, int32_t count,
                                  std::vector<GaChromosomePtr>& out) const {
  const int32_t migrants = std::min(count, population.GetCount());
  for (int32_t i = 0; i < migrants; ++i) out.push_back(population.GetAt(i).GetChromosome()->Duplicate(false));
}
