// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaCoupling.h"

#include <cmath>

bool GaSameChromosome(const GaChromosomeKey& a, const GaChromosomeKey& b) {
  bool sameFitness = a.fitness == b.fitness || (std::isnan(a.fitness) && std::isnan(b.fitness));
  return sameFitness && a.hash == b.hash && *a.chromosome == *b.chromosome;
}
