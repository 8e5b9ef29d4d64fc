// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/RkaFitnessOperation.h"

#include "chromosome/RkaChromosome.h"
#include "parsing/Distance.h"

namespace RKA {

// The 1 is added after widening to double, so even the largest distance cannot overflow; distance
// 0 gives 1, distance 3 gives 0.25.
float FitnessOfDistance(int64_t distance) { return static_cast<float>(1.0 / (static_cast<double>(distance) + 1.0)); }

float RkaFitnessOperation::Apply(const GaChromosome* chromosome) const {
  const auto& rka = static_cast<const RkaChromosome&>(*chromosome);
  // An impossible division yields its left operand, so it needs no failure case here.
  const int32_t value = EvaluateTree(rka.root, rka.Numbers());
  return FitnessOfDistance(Parsing::Distance(value, rka.Config().target));
}

}  // namespace RKA
