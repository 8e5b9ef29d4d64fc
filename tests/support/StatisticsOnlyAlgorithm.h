// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a stop criterion may read, and nothing more, for testing one: an algorithm that
// has only statistics, which the test sets, and an engine clock whose time the test
// sets. Every other call on the algorithm throws std::logic_error, so a criterion that
// asks for more fails its test.

#include <cstdint>

#include "engine/GaAlgorithm.h"
#include "engine/GaClock.h"

namespace TestSupport {

class ManualGaClock : public GaClock {
 public:
  uint32_t NowMs() const override { return now; }
  uint32_t now = 0;
};

class StatisticsOnlyAlgorithm : public GaAlgorithm {
 public:
  GaStatistics CurrentStatistics() const override { return statistics; }
  GaStatistics statistics;

  void StartSolving(bool continueSolving) override;
  void StopSolving() override;
  void ClearStopRequest() override;
  void PauseSolving() override;
  void ResumeSolving() override;
  bool IsPauseRequested() const override;
  bool WaitForThreads() override;
  int32_t GetState() const override;
  const GaPopulation& GetPopulation() const override;
  GaObserversList& GetObservers() override;
  void SetStopCriteria(const GaStopCriteria* criteria, const GaStopCriteriaParams& parameters) override;
};

}  // namespace TestSupport
