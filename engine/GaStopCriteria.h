#pragma once

#include "engine/GaAlgorithm.h"
#include "engine/GaOperation.h"

class GaStopCriteriaParams : public GaParameters {};

// Decides when a run ends. The algorithm calls Apply after each generation with the
// parameters it holds (its own Clone of those it was given).
class GaStopCriteria : public GaOperation {
 public:
  virtual bool Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const = 0;
};
