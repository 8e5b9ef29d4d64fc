// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which members of an island leave it as migrants: copies, the members stay.

#include <cstdint>
#include <vector>

#include "engine/GaChromosome.h"

class GaPopulation;

class GaMigrantSelection {
 public:
  virtual ~GaMigrantSelection() = default;
  // Appends to out copies of at most `count` members of the population. Under the
  // island's lock, on its thread; the population does not change.
  virtual void Select(const GaPopulation& population, int32_t count, std::vector<GaChromosomePtr>& out) const = 0;
};

// The best members, best first.
class GaSelectBestMigrants : public GaMigrantSelection {
 public:
  void Select(const GaPopulation& population, int32_t count, std::vector<GaChromosomePtr>& out) const override;
};
