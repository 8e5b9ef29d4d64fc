// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the computer player's search ends: once its time limit has passed, or as soon
// as some chromosome hits the target (a best fitness of 1).

#include <cstdint>
#include <memory>

#include "engine/GaClock.h"
#include "engine/GaStopCriteria.h"

namespace RKA {

class RkaStopCriteriaParams : public GaCloneableParameters<RkaStopCriteriaParams, GaStopCriteriaParams> {
 public:
  RkaStopCriteriaParams() = default;
  RkaStopCriteriaParams(uint32_t startTime, uint32_t timeLimit) : StartTime(startTime), TimeLimit(timeLimit) {}

  uint32_t StartTime = 0;  // clock reading in milliseconds when the search starts
  uint32_t TimeLimit = 0;  // longest search time in whole seconds
};

class RkaStopCriteria : public GaStopCriteria {
 public:
  // Time is read from the given monotonic millisecond clock, which must outlive this object.
  explicit RkaStopCriteria(const GaClock& clock) : clock_(clock) {}

  // StartTime 0 and TimeLimit 0: not accepted, and would stop at the first check.
  std::unique_ptr<GaParameters> CreateDefaultParams() const override;
  // An RkaStopCriteriaParams with both fields non-zero.
  bool AcceptsParams(const GaParameters* parameters) const override;
  // True once TimeLimit whole seconds have passed since StartTime (the millisecond
  // difference taken modulo 2^32, so a clock that wraps is fine), or when the best
  // fitness so far is 1. The parameters are an RkaStopCriteriaParams.
  bool Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const override;

 private:
  const GaClock& clock_;
};

// Equality of floats within maxUlps units in the last place, on their bit patterns:
// floats whose sign bits differ compare by ==; otherwise a negative pattern x is taken
// as 0x80000000 - x and the two integers may differ by at most maxUlps.
bool FloatsAlmostEqual(float a, float b, int32_t maxUlps);

}  // namespace RKA
