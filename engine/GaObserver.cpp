// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaObserver.h"

#include <algorithm>

GaObserversList& GaObserversList::operator+=(GaObserver& observer) {
  std::lock_guard<std::recursive_mutex> lock(lock_);
  if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) observers_.push_back(&observer);
  return *this;
}

GaObserversList& GaObserversList::operator-=(GaObserver& observer) {
  std::lock_guard<std::recursive_mutex> lock(lock_);
  auto found = std::find(observers_.begin(), observers_.end(), &observer);
  if (found != observers_.end()) observers_.erase(found);
  return *this;
}

int32_t GaObserversList::GetCount() const {
  std::lock_guard<std::recursive_mutex> lock(lock_);
  return int32_t(observers_.size());
}

bool GaObserversList::Contains(const GaObserver& observer) const {
  std::lock_guard<std::recursive_mutex> lock(lock_);
  return std::find(observers_.begin(), observers_.end(), &observer) != observers_.end();
}

template <typename Call>
void GaObserversList::ForEach(const Call& call) {
  // Under the list's lock, so that removal from another thread waits for a delivery in
  // progress. By index: an observer may add or remove observers from inside the call.
  std::lock_guard<std::recursive_mutex> lock(lock_);
  for (std::size_t i = 0; i < observers_.size(); ++i) {
    GaObserver* observer = observers_[i];
    call(*observer);
    if (i < observers_.size() && observers_[i] != observer) {
      // The observer removed itself (or one before it): the next one is now at i or earlier.
      auto found = std::find(observers_.begin(), observers_.end(), observer);
      i = found == observers_.end() ? i - 1 : std::size_t(found - observers_.begin());
    }
  }
}

void GaObserversList::StatisticsChanged(const GaStatistics& statistics, const GaAlgorithm& algorithm) {
  ForEach([&](GaObserver& observer) { observer.OnStatisticsChanged(statistics, algorithm); });
}

void GaObserversList::BestChromosomeChanged(const GaChromosome& newBest, const GaAlgorithm& algorithm) {
  ForEach([&](GaObserver& observer) { observer.OnBestChromosomeChanged(newBest, algorithm); });
}

void GaObserversList::AlgorithmStateChanged(int32_t newState, const GaAlgorithm& algorithm) {
  ForEach([&](GaObserver& observer) { observer.OnAlgorithmStateChanged(newState, algorithm); });
}
