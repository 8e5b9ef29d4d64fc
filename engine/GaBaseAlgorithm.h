// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of an algorithm that does not depend on how it runs: observers, the stop
// criterion with its parameters, the stagnation operation with its parameters, and the
// statistics.

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/GaAlgorithm.h"
#include "engine/GaObserver.h"
#include "engine/GaStagnation.h"
#include "engine/GaStopCriteria.h"

class GaBaseAlgorithm : public GaAlgorithm {
 public:
  GaBaseAlgorithm() = default;
  GaBaseAlgorithm(const GaBaseAlgorithm&) = delete;
  GaBaseAlgorithm& operator=(const GaBaseAlgorithm&) = delete;

  GaObserversList& GetObservers() override { return observers_; }
  void SetStopCriteria(const GaStopCriteria* criteria, const GaStopCriteriaParams& parameters) override;

  // What the algorithm does with a population that stands still, from the next run on;
  // null (the default): nothing. Keeps a copy of the parameters. std::logic_error
  // while a run is going on, std::invalid_argument for parameters it does not accept.
  void SetStagnationOperation(const GaStagnationOperation* operation, const GaStagnationParams& parameters);
  const GaStagnationOperation* GetStagnationOperation() const { return stagnation_; }
  // Its parameters; null before any were given.
  const GaStagnationParams* GetStagnationParams() const { return stagnationParams_.get(); }

  GaStatistics CurrentStatistics() const override;

 protected:
  // True when the criterion says the run is over; false without a criterion.
  bool CheckStopCriteria() const;
  void SetStatistics(const GaStatistics& statistics);
  GaObserversList& Observers() { return observers_; }
  // After a generation, under the lock that guards the population: applies the
  // stagnation operation, if any. Returns whether it changed the population; the
  // algorithm then lets the observers hear OnBestChromosomeChanged with the best
  // member, so that they see the new population.
  bool ApplyStagnationOperation(GaPopulation& population, int32_t producer);

 private:
  const GaStopCriteria* stopCriteria_ = nullptr;
  std::unique_ptr<GaStopCriteriaParams> stopParams_;
  const GaStagnationOperation* stagnation_ = nullptr;
  std::unique_ptr<GaStagnationParams> stagnationParams_;
  GaStagnationState stagnationState_;  // under the population's lock
  // Each on a line of its own: every generation writes them (the list's lock, the
  // statistics), while the workers read the stop criterion above at every generation.
  alignas(64) GaObserversList observers_;
  // Generation and best fitness packed into one word, so that a snapshot takes no lock.
  // A type of a whole line: alignas on the member alone would let a derived class put
  // its own members (the run requests every worker reads) in the rest of the line.
  struct alignas(64) StatisticsWord {
    std::atomic<uint64_t> packed{0};
  };
  StatisticsWord statistics_;
};
