// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaBaseAlgorithm.h"

#include <bit>
#include <stdexcept>

#include "engine/GaPopulation.h"

// The criterion itself is kept by pointer and not owned, so it must outlive its use here; only the
// parameters are cloned.
void GaBaseAlgorithm::SetStopCriteria(const GaStopCriteria* criteria, const GaStopCriteriaParams& parameters) {
  if (GetState() == GAS_RUNNING) throw std::logic_error("the stop criterion cannot change while the algorithm runs");
  // Checked before either member is assigned, so a rejected call leaves the previous criterion and
  // parameters in force.
  if (criteria && !criteria->AcceptsParams(&parameters))
    throw std::invalid_argument("the stop criterion does not accept its parameters");
  // Cloned before the pointer changes: if cloning throws, the old criterion still has its own
  // parameters.
  stopParams_ = GaCloneStopCriteriaParams(parameters);
  stopCriteria_ = criteria;
}

void GaBaseAlgorithm::SetStagnationOperation(const GaStagnationOperation* operation,
                                             const GaStagnationParams& parameters) {
  if (GetState() == GAS_RUNNING) throw std::logic_error("the stagnation operation cannot change while the algorithm runs");
  if (operation && !operation->AcceptsParams(&parameters))
    throw std::invalid_argument("the stagnation operation does not accept its parameters");
  stagnationParams_ = std::make_unique<GaStagnationParams>(parameters);
  stagnation_ = operation;
  // A fresh state keeps what an earlier operation recorded from reaching the new one.
  stagnationState_ = GaStagnationState{};
}

bool GaBaseAlgorithm::ApplyStagnationOperation(GaPopulation& population, int32_t producer) {
  // stagnationParams_ needs no null check, since the setter stores it before a non-null operation.
  return stagnation_ && stagnation_->Apply(*stagnationParams_, population, stagnationState_, producer);
}

bool GaBaseAlgorithm::CheckStopCriteria() const {
  return stopCriteria_ && stopParams_ && stopCriteria_->Apply(*this, *stopParams_);
}

void GaBaseAlgorithm::SetStatistics(const GaStatistics& statistics) {
  // Generation 3 with fitness 1.0f packs to 0x000000033F800000: generation in the high half, the
  // float's bits in the low.
  uint64_t packed = (uint64_t(uint32_t(statistics.currentGeneration)) << 32) | std::bit_cast<uint32_t>(statistics.bestFitness);
  statistics_.packed.store(packed, std::memory_order_release);
}

GaStatistics GaBaseAlgorithm::CurrentStatistics() const {
  // A single load, so both halves come from the same SetStatistics call.
  uint64_t packed = statistics_.packed.load(std::memory_order_acquire);
  GaStatistics statistics;
  statistics.currentGeneration = int32_t(uint32_t(packed >> 32));
  statistics.bestFitness = std::bit_cast<float>(uint32_t(packed & 0xFFFFFFFFu));
  return statistics;
}
