// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SearchRequests.h"

#include <stdexcept>

#include "engine/GaSyncPoint.h"

namespace Game {

SearchRequests::SearchRequests(const GaClock& clock) : searchClock(clock) {}

void SearchRequests::Stop() {
  std::lock_guard<std::mutex> guard(lock);
  StopLocked();
}

void SearchRequests::StopLocked() {
  stopRequested = true;
  GA_SYNC_POINT_ARG("SearchRequests::Stop:Reaching", &lock);
  if (running) running->StopSolving();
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
  // A request that came before the algorithm was published ends the run right away;
  // a pause holds it before its first step. A stop or a pause left from an earlier
  // search on this algorithm (a stop may reach it after its run has ended) is lifted.
  algorithm.ClearStopRequest();
  if (stopRequested) algorithm.StopSolving();
  if (searchClock.Paused()) {
    algorithm.PauseSolving();
  } else {
    algorithm.ResumeSolving();
  }
}

void SearchRequests::Unpublish() {
  std::lock_guard<std::mutex> guard(lock);
  running = nullptr;
}

void SearchRequests::EndSearch() {
  std::lock_guard<std::mutex> guard(lock);
  searching = false;
  searchEnded.notify_all();
}

void SearchRequests::StopAndWaitForEnd() {
  std::unique_lock<std::mutex> guard(lock);
  StopLocked();  // the request also ends a search that is being set up
  searchEnded.wait(guard, [this] { return !searching; });
}

}  // namespace Game
