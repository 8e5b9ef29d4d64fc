// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/RkaStopCriteria.h"

#include <bit>

namespace RKA {

namespace {

// With a fitness of 1 / (d + 1), a miss by 1 scores 0.5, which lies 8388608 float steps below 1,
// so ten steps absorb rounding without taking a miss for a hit.
constexpr int32_t kHitToleranceUlps = 10;
constexpr uint32_t kMillisecondsPerSecond = 1000;
constexpr uint32_t kSignBit = 0x80000000u;

}  // namespace

bool FloatsAlmostEqual(float a, float b, int32_t maxUlps) {
  uint32_t aBits = std::bit_cast<uint32_t>(a);
  uint32_t bBits = std::bit_cast<uint32_t>(b);
  // Across signs only +0 and -0 are equal, though their patterns lie 2^31 apart.
  if ((aBits & kSignBit) != (bBits & kSignBit)) return a == b;
  // Negative patterns mapped so that the integers order like the floats (in unsigned
  // arithmetic, which is the two's-complement result without overflow).
  if (aBits & kSignBit) aBits = kSignBit - aBits;
  if (bBits & kSignBit) bBits = kSignBit - bBits;
  const int64_t difference =
      static_cast<int64_t>(static_cast<int32_t>(aBits)) - static_cast<int64_t>(static_cast<int32_t>(bBits));
  return (difference < 0 ? -difference : difference) <= maxUlps;
}

std::unique_ptr<GaParameters> RkaStopCriteria::CreateDefaultParams() const {
  return std::make_unique<RkaStopCriteriaParams>();
}

bool RkaStopCriteria::AcceptsParams(const GaParameters* parameters) const {
  const auto* own = dynamic_cast<const RkaStopCriteriaParams*>(parameters);
  // The cast gives null for a null pointer or another type, so that test must come before the
  // fields are read.
  return own != nullptr && own->StartTime != 0 && own->TimeLimit != 0;
}

bool RkaStopCriteria::Apply(const GaAlgorithm& algorithm, const GaStopCriteriaParams& parameters) const {
  // Unchecked cast: the type must be right beforehand, which AcceptsParams can tell.
  const auto& own = static_cast<const RkaStopCriteriaParams&>(parameters);
  // A start of 4294967000 and a reading of 704 give 1000 ms, so 1; 1999 ms also gives 1.
  const uint32_t elapsedSeconds = (clock_.NowMs() - own.StartTime) / kMillisecondsPerSecond;
  if (elapsedSeconds >= own.TimeLimit) return true;
  return FloatsAlmostEqual(algorithm.CurrentStatistics().bestFitness, 1.0f, kHitToleranceUlps);
}

}  // namespace RKA
