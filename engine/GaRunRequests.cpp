// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaRunRequests.h"

#include "engine/GaSyncPoint.h"

void GaRunRequests::RequestStop() {
  stop_.store(true, std::memory_order_release);
  // Under the lock, so that a worker about to wait sees the request or is woken by it.
  std::lock_guard<std::mutex> lock(lock_);
  changed_.notify_all();
}

void GaRunRequests::Pause() {
  std::lock_guard<std::mutex> lock(lock_);
  paused_.store(true, std::memory_order_release);
}

void GaRunRequests::Resume() {
  std::lock_guard<std::mutex> lock(lock_);
  paused_.store(false, std::memory_order_release);
  changed_.notify_all();
}

bool GaRunRequests::WaitWhilePaused() {
  if (!PauseRequested()) return false;
  // From here on the worker makes no step until the pause ends.
  GA_SYNC_POINT("GaMultithreadingAlgorithm::Pause:Waiting");
  std::unique_lock<std::mutex> lock(lock_);
  changed_.wait(lock, [this] {
    const bool goOn = !PauseRequested() || StopRequested() || Released();
    // Tests hold a worker here, under the lock, having found it must wait.
    if (!goOn) GA_SYNC_POINT("GaRunRequests::Pause:MustWait");
    return goOn;
  });
  return true;
}

void GaRunRequests::Release() {
  std::lock_guard<std::mutex> lock(lock_);
  released_.store(true, std::memory_order_release);
  changed_.notify_all();
}

void GaRunRequests::Rearm() {
  std::lock_guard<std::mutex> lock(lock_);
  released_.store(false, std::memory_order_release);
}
