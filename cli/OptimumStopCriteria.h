// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmark's stop criterion: the search has reached a known best distance to
// the target, or its time is up.

#include <cstdint>
#include <memory>

#include "engine/GaClock.h"
#include "engine/GaStopCriteria.h"

namespace Cli {

class OptimumStopCriteriaParams
    : public GaCloneableParameters<OptimumStopCriteriaParams, GaStopCriteriaParams> {
 public:
  OptimumStopCriteriaParams(uint32_t startMs, uint32_t limitMs, int64_t optimumDistance)
      : startMs(startMs), limitMs(limitMs), optimumDistance(optimumDistance) {}

  uint32_t startMs;         // clock reading when the search starts
  uint32_t limitMs;         // longest search, in milliseconds
  int64_t optimumDistance;  // the best distance any expression reaches
};

class OptimumStopCriteria : public GaStopCriteria {
 public:
  // The clock must outlive the criterion.
  explicit OptimumStopCriteria(const GaClock& clock) : clock_(clock) {}

  std::unique_ptr<GaParameters> CreateDefaultParams() const override;
  // OptimumStopCriteriaParams with a limit above 0 and a distance of 0 or more.
  bool AcceptsParams(const GaParameters* parameters) const override;
  // True once limitMs have passed since startMs, or once the best fitness is that of
  // the optimum distance (RKA::FitnessOfDistance).
  bool Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const override;

 private:
  const GaClock& clock_;
};

}  // namespace Cli
