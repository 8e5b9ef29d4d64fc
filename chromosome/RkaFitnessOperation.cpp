// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/RkaFitnessOperation.h"

#include <cstdint>

#include "chromosome/RkaChromosome.h"

namespace RKA {

float RkaFitnessOperation::Apply(const GaChromosome* chromosome) const {
  const auto& rka = static_cast<const RkaChromosome&>(*chromosome);
  const int32_t value = EvaluateTree(rka.root, rka.Numbers());
  // Drawn numbers keep the distance far inside 32 bits; taking it in 64 bits keeps any
  // other numbers from overflowing.
  const int64_t difference = static_cast<int64_t>(rka.Config().target) - value;
  const int64_t distance = difference < 0 ? -difference : difference;
  return static_cast<float>(1.0 / (static_cast<double>(distance) + 1.0));
}

}  // namespace RKA
