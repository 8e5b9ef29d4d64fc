#pragma once
// What every algorithm offers its stop criterion and its observers.

#include <cstdint>

// Statistics of a run, as of the last completed generation.
struct GaStatistics {
  int32_t currentGeneration = 0;
  float bestFitness = 0.0f;  // the best fitness of any chromosome scored so far
};

class GaAlgorithm {
 public:
  virtual ~GaAlgorithm() = default;
  // A consistent snapshot; safe to call from any thread.
  virtual GaStatistics CurrentStatistics() const = 0;
};
