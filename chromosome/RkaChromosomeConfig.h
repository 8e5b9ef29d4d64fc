// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "engine/GaChromosome.h"

namespace RKA {

// Shared by every chromosome of one search: the engine's parameters and operations
// (chromosomeParams, fitnessOperation, fitnessComparator, mutationOperation,
// crossoverOperation, from the base), then the six drawn numbers and the target.
struct RkaChromosomeConfig : GaChromosomeOperationsBlock {
  int32_t numbers[6] = {0, 0, 0, 0, 0, 0};
  int32_t target = 0;
};

}  // namespace RKA
