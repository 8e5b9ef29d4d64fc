#include "engine/GaBaseAlgorithm.h"

#include <bit>
#include <stdexcept>

void GaBaseAlgorithm::SetStopCriteria(const GaStopCriteria* criteria, const GaStopCriteriaParams& parameters) {
  if (GetState() == GAS_RUNNING) throw std::logic_error("the stop criterion cannot change while the algorithm runs");
  if (criteria && !criteria->AcceptsParams(&parameters))
    throw std::invalid_argument("the stop criterion does not accept its parameters");
  std::unique_ptr<GaParameters> copy = parameters.Clone();
  auto* typed = dynamic_cast<GaStopCriteriaParams*>(copy.get());
  if (!typed) throw std::invalid_argument("stop criterion parameters whose Clone gives another type");
  copy.release();
  stopParams_.reset(typed);
  stopCriteria_ = criteria;
}

bool GaBaseAlgorithm::CheckStopCriteria() const {
  return stopCriteria_ && stopParams_ && stopCriteria_->Apply(*this, *stopParams_);
}

void GaBaseAlgorithm::SetStatistics(const GaStatistics& statistics) {
  uint64_t packed = (uint64_t(uint32_t(statistics.currentGeneration)) << 32) | std::bit_cast<uint32_t>(statistics.bestFitness);
  statistics_.store(packed, std::memory_order_release);
}

GaStatistics GaBaseAlgorithm::CurrentStatistics() const {
  uint64_t packed = statistics_.load(std::memory_order_acquire);
  GaStatistics statistics;
  statistics.currentGeneration = int32_t(uint32_t(packed >> 32));
  statistics.bestFitness = std::bit_cast<float>(uint32_t(packed & 0xFFFFFFFFu));
  return statistics;
}
