// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search ends once its best is as close to the target as the best possible answer:
// no later generation can come closer.

#include <cstdint>
#include <memory>

#include "engine/GaStopCriteria.h"

namespace Game {

class BestPossibleCriteriaParams
    : public GaCloneableParameters<BestPossibleCriteriaParams, GaStopCriteriaParams> {
 public:
  explicit BestPossibleCriteriaParams(int64_t distance) : distance(distance) {}
  int64_t distance;  // the best possible answer's distance to the target (0 or more)
};

class BestPossibleCriteria : public GaStopCriteria {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override;
  // BestPossibleCriteriaParams with a distance of 0 or more.
  bool AcceptsParams(const GaParameters* parameters) const override;
  // True once the run's best fitness is that of the distance (1 / (d + 1), as the
  // fitness operation computes it) or better.
  bool Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const override;
};

}  // namespace Game
