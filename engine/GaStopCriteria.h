// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <stdexcept>

#include "engine/GaAlgorithm.h"
#include "engine/GaOperation.h"

class GaStopCriteriaParams : public GaParameters {};

// A Clone of stop criterion parameters, typed. std::invalid_argument when Clone gives
// another type.
inline std::unique_ptr<GaStopCriteriaParams> GaCloneStopCriteriaParams(const GaStopCriteriaParams& parameters) {
  std::unique_ptr<GaParameters> copy = parameters.Clone();
  auto* typed = dynamic_cast<GaStopCriteriaParams*>(copy.get());
  if (!typed) throw std::invalid_argument("stop criterion parameters whose Clone gives another type");
  copy.release();
  return std::unique_ptr<GaStopCriteriaParams>(typed);
}

// Decides when a run ends. The algorithm calls Apply after each generation with the
// parameters it holds (its own Clone of those it was given).
class GaStopCriteria : public GaOperation {
 public:
  virtual bool Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const = 0;
};
