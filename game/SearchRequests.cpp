// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SearchRequests.h"

#include <stdexcept>
#include <utility>

#include "engine/GaSyncPoint.h"

namespace Game {

SearchRequests::SearchRequests(const GaClock& clock) : searchClock(clock) {}

void SearchRequests::Stop() {
  std::lock_guard<std::mutex> guard(lock);
  stopRequested = true;
  GA_SYNC_POINT_ARG("SearchRequests::Stop:Reaching", &lock);
  if (!running) return;
  running->StopSolving();
  stopPassed = true;
}

void SearchRequests::ClearStop() {
  std::lock_guard<std::mutex> guard(lock);
  stopRequested = false;
}

void SearchRequests::Pause() {
  std::lock_guard<std::mutex> guard(lock);
  searchClock.Pause();
  if (running) running->PauseSolving();
}

void SearchRequests::Resume() {
  std::lock_guard<std::mutex> guard(lock);
  searchClock.Resume();
  if (running) running->ResumeSolving();
}

void SearchRequests::BeginSearch() {
  std::lock_guard<std::mutex> guard(lock);
  if (searching) throw std::logic_error("the computer player runs one search at a time");
  searching = true;
}

void SearchRequests::Publish(GaAlgorithm& algorithm) {
  std::lock_guard<std::mutex> guard(lock);
  running = &algorithm;
  stopPassed = stopRequested;
  // A request that came before the algorithm was published ends the run right away;
  // a pause holds it before its first step. A pause left from an earlier search on
  // this algorithm is lifted.
  if (stopRequested) algorithm.StopSolving();
  if (searchClock.Paused()) {
    algorithm.PauseSolving();
  } else {
    algorithm.ResumeSolving();
  }
}

bool SearchRequests::Unpublish() {
  std::lock_guard<std::mutex> guard(lock);
  running = nullptr;
  return std::exchange(stopPassed, false);
}

void SearchRequests::EndSearch() {
  std::lock_guard<std::mutex> guard(lock);
  searching = false;
  searchEnded.notify_all();
}

void SearchRequests::StopAndWaitForEnd() {
  std::unique_lock<std::mutex> guard(lock);
  stopRequested = true;  // also ends a search that is being set up
  if (running) {
    running->StopSolving();
    stopPassed = true;
  }
  searchEnded.wait(guard, [this] { return !searching; });
}

}  // namespace Game
