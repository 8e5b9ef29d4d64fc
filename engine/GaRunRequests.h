// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the users of a run ask of its workers, and the run's own end: a sticky stop
// request, a pause, and the release of every worker at the end of the run. One object
// of this kind serves one run control; the workers of an algorithm (or of all islands of
// an archipelago) read the same one.

#include <atomic>
#include <condition_variable>
#include <mutex>

class GaRunRequests {
 public:
  // Any thread, never waits. The stop request stays until ClearStop().
  void RequestStop();
  void ClearStop() { stop_.store(false, std::memory_order_release); }
  bool StopRequested() const { return stop_.load(std::memory_order_acquire); }

  // Any thread, never waits; the pause lasts until Resume().
  void Pause();
  void Resume();
  bool PauseRequested() const { return paused_.load(std::memory_order_acquire); }

  // A worker between steps, holding no lock of its algorithm: returns at once unless
  // paused; otherwise waits until resumed, stopped or released. Returns whether it waited.
  bool WaitWhilePaused();

  // The run has ended: workers waiting in the pause go on, and Released() holds until
  // Rearm() (at the start of the next run).
  void Release();
  void Rearm();
  bool Released() const { return released_.load(std::memory_order_acquire); }

 private:
  // The flags are read without the lock between steps; the waiting, and every change
  // that ends it, go under lock_, which is held only briefly and never across anything
  // that waits for another thread (so that a waiter cannot miss the change).
  std::atomic<bool> stop_{false};
  std::atomic<bool> paused_{false};
  std::atomic<bool> released_{false};
  std::mutex lock_;
  std::condition_variable changed_;
};
