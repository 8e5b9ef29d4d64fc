#pragma once
// The part of an algorithm that does not depend on how it runs: observers, the stop
// criterion with its parameters, and the statistics.

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/GaAlgorithm.h"
#include "engine/GaObserver.h"
#include "engine/GaStopCriteria.h"

class GaBaseAlgorithm : public GaAlgorithm {
 public:
  GaBaseAlgorithm() = default;
  GaBaseAlgorithm(const GaBaseAlgorithm&) = delete;
  GaBaseAlgorithm& operator=(const GaBaseAlgorithm&) = delete;

  GaObserversList& GetObservers() override { return observers_; }
  void SetStopCriteria(const GaStopCriteria* criteria, const GaStopCriteriaParams& parameters) override;
  const GaStopCriteria* GetStopCriteria() const { return stopCriteria_; }
  // Null when no criterion has been set.
  const GaStopCriteriaParams* GetStopCriteriaParams() const { return stopParams_.get(); }

  GaStatistics CurrentStatistics() const override;

 protected:
  // True when the criterion says the run is over; false without a criterion.
  bool CheckStopCriteria() const;
  void SetStatistics(const GaStatistics& statistics);
  GaObserversList& Observers() { return observers_; }

 private:
  const GaStopCriteria* stopCriteria_ = nullptr;
  std::unique_ptr<GaStopCriteriaParams> stopParams_;
  GaObserversList observers_;
  // Generation and best fitness packed into one word, so that a snapshot takes no lock.
  std::atomic<uint64_t> statistics_{0};
};
