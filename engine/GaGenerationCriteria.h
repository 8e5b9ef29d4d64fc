// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "engine/GaStopCriteria.h"

// Ends a run by generation count: the limit travels in the parameter object, and the criterion
// compares it with the algorithm's current statistics.
class GaGenerationCriteriaParams : public GaCloneableParameters<GaGenerationCriteriaParams, GaStopCriteriaParams> {
 public:
  explicit GaGenerationCriteriaParams(int32_t generations) : generations_(generations) {}
  int32_t GetGenerations() const { return generations_; }

 private:
  int32_t generations_;
};

// Ends a run once its statistics reach the given generation number.
class GaGenerationCriteria : public GaStopCriteria {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override {
    return std::make_unique<GaGenerationCriteriaParams>(1000);
  }
  // A null pointer is refused too, since dynamic_cast of null gives null.
  bool AcceptsParams(const GaParameters* parameters) const override {
    return dynamic_cast<const GaGenerationCriteriaParams*>(parameters) != nullptr;
  }
  // The static_cast is unchecked, so the parameters must be of the type AcceptsParams takes. With
  // a limit of 1000, generation 999 goes on and 1000 stops; a limit of 0 is met at generation 0.
  bool Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const override {
    return algorithm.CurrentStatistics().currentGeneration >=
           static_cast<const GaGenerationCriteriaParams&>(parameters).GetGenerations();
  }
};
