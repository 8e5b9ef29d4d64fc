// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Observers of an algorithm's run and the list through which an algorithm calls them.

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/GaAlgorithm.h"

class GaChromosome;

// The algorithm calls these on its own threads, one notification at a time, and the
// population does not change while one runs.
class GaObserver {
 public:
  virtual ~GaObserver() = default;
  // After every generation, generation 0 (the population as the run starts) included.
  virtual void OnStatisticsChanged(const GaStatistics& statistics, const GaAlgorithm& algorithm) = 0;
  // When a generation brings a better best fitness than any before it in the run, and
  // when the stagnation operation has renewed the population around its best.
  virtual void OnBestChromosomeChanged(const GaChromosome& newBest, const GaAlgorithm& algorithm) = 0;
  // GAS_RUNNING when a run starts; a state with one of the GAS_ENDED_MASK bits when it ends.
  virtual void OnAlgorithmStateChanged(int32_t newState, const GaAlgorithm& algorithm) = 0;
};

// The observers of one algorithm, not owned. Adding and removing are safe at any time,
// from any thread, also from inside a notification; once operator-= has returned (on a
// thread other than the one delivering), the observer is not called again.
class GaObserversList {
 public:
  // An observer already in the list is not added twice.
  GaObserversList& operator+=(GaObserver& observer);
  GaObserversList& operator-=(GaObserver& observer);
  int32_t GetCount() const;
  bool Contains(const GaObserver& observer) const;

  // Used by algorithms to deliver notifications.
  void StatisticsChanged(const GaStatistics& statistics, const GaAlgorithm& algorithm);
  void BestChromosomeChanged(const GaChromosome& newBest, const GaAlgorithm& algorithm);
  void AlgorithmStateChanged(int32_t newState, const GaAlgorithm& algorithm);

 private:
  template <typename Call>
  void ForEach(const Call& call);

  mutable std::recursive_mutex lock_;
  std::vector<GaObserver*> observers_;
};
