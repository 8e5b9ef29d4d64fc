// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaCoupling.h"

bool GaSameChromosome(const GaChromosomeKey& a, const GaChromosomeKey& b) {
  return GaSameFitness(a.fitness, b.fitness) && a.hash == b.hash && *a.chromosome == *b.chromosome;
}
