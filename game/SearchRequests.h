// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The requests that other threads make of the computer player's search (stop, pause)
// and the search they reach: one at a time, published by the thread that runs it.
// Both requests are sticky, so that one made while no algorithm runs (before it is set
// up, say) reaches the next as soon as it is published.

#include <condition_variable>
#include <mutex>

#include "engine/GaAlgorithm.h"
#include "engine/GaClock.h"
#include "engine/GaPausableClock.h"

namespace Game {

class SearchRequests {
 public:
  // The underlying clock must outlive the requests.
  explicit SearchRequests(const GaClock& clock);
  SearchRequests(const SearchRequests&) = delete;
  SearchRequests& operator=(const SearchRequests&) = delete;

  // The search's time: the underlying clock's, standing still while paused.
  const GaClock& SearchClock() const { return searchClock; }

  // Any thread, never waits (the algorithm's own requests only set flags).
  void Stop();
  void ClearStop();
  void Pause();
  void Resume();

  // The thread that runs searches. BeginSearch: std::logic_error while one runs.
  // Publish: the algorithm that is about to start (it gets the requests made so far,
  // and none left from its earlier runs); Unpublish before it is destroyed or rebuilt.
  // EndSearch: the search has returned.
  void BeginSearch();
  void Publish(GaAlgorithm& algorithm);
  void Unpublish();
  void EndSearch();
  // Stops the search in progress, if any, also one being set up, and waits until
  // EndSearch; not from the searching thread.
  void StopAndWaitForEnd();

 private:
  // Under lock: the request, passed on to the running algorithm, if any.
  void StopLocked();

  // Stands still while a pause is requested: the pause request itself.
  GaPausableClock searchClock;
  // Held only briefly, never across a port call; the algorithm's requests only set
  // flags, so they may be made under it.
  mutable std::mutex lock;
  std::condition_variable searchEnded;
  GaAlgorithm* running = nullptr;  // written only by the searching thread
  bool stopRequested = false;      // sticky until ClearStop
  bool searching = false;          // between BeginSearch and EndSearch
};

}  // namespace Game
