// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An algorithm whose runs go on a fixed number of worker threads of its own.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/GaBaseAlgorithm.h"
#include "engine/GaParameters.h"

class GaMultithreadingAlgorithmParams : public GaCloneableParameters<GaMultithreadingAlgorithmParams> {
 public:
  explicit GaMultithreadingAlgorithmParams(int32_t numberOfWorkers) : numberOfWorkers_(numberOfWorkers) {}
  int32_t GetNumberOfWorkers() const { return numberOfWorkers_; }

 private:
  int32_t numberOfWorkers_;
};

// Starts, stops and joins the workers; what a worker does belongs to the derived class.
// Every derived class calls StopAndJoin() first thing in its destructor, so that no
// worker runs on a half-destroyed object.
class GaMultithreadingAlgorithm : public GaBaseAlgorithm {
 public:
  // std::invalid_argument for fewer than one worker.
  explicit GaMultithreadingAlgorithm(const GaMultithreadingAlgorithmParams& parameters);
  ~GaMultithreadingAlgorithm() override;

  void StartSolving(bool continueSolving) override;
  // Any thread, never waits. A stop request also ends a pause: the workers waiting in
  // it go on at once to end the run.
  void StopSolving() override;
  // The run's own end (a criterion met on a step under way) releases every worker
  // waiting in a pause, so that WaitForThreads returns.
  void PauseSolving() override;
  void ResumeSolving() override;
  bool IsPauseRequested() const override { return paused_.load(std::memory_order_acquire); }
  bool WaitForThreads() override;
  int32_t GetState() const override { return state_.load(std::memory_order_acquire); }

  int32_t GetNumberOfWorkers() const { return parameters_->GetNumberOfWorkers(); }

 protected:
  // On the thread that calls StartSolving, before any worker starts.
  virtual void PrepareRun(bool continueSolving) = 0;
  // The body of worker index (0 to GetNumberOfWorkers() - 1); returns once the run has
  // ended. An exception it throws is kept and rethrown by WaitForThreads; the derived
  // class ends the run for the other workers first.
  virtual void RunWorker(int32_t index) = 0;
  // After every worker has been joined, on the thread that joined them.
  virtual void FinishRun() = 0;

  bool IsStopRequested() const { return stopRequested_.load(std::memory_order_acquire); }
  void ClearStopRequest() { stopRequested_.store(false, std::memory_order_release); }
  void SetState(int32_t state) { state_.store(state, std::memory_order_release); }
  // Stops the run, if any, and joins its workers; swallows what WaitForThreads throws.
  void StopAndJoin() noexcept;
  // A worker between steps, holding no lock of the derived class: returns at once
  // unless paused; otherwise waits until resumed, stopped or the run is released.
  // Returns whether it waited.
  bool WaitWhilePaused();
  // The run has ended: workers waiting in a pause go on (and find the run over).
  void ReleasePausedWorkers();

 private:
  bool OnWorkerThread() const;
  void WorkerMain(int32_t index);
  void JoinLocked();

  std::unique_ptr<GaMultithreadingAlgorithmParams> parameters_;
  std::atomic<bool> stopRequested_{false};
  std::atomic<int32_t> state_{GAS_NOT_STARTED};
  std::mutex control_;  // StartSolving and WaitForThreads; never taken by a worker
  std::vector<std::thread> threads_;
  std::unique_ptr<std::atomic<std::thread::id>[]> workerIds_;
  std::mutex errorLock_;
  std::exception_ptr error_;
  // The pause: paused_ is read without the lock between steps; the waiting and the
  // changes that end it go under pauseLock_, which is held only briefly and never
  // across anything that waits for another thread.
  std::atomic<bool> paused_{false};
  std::mutex pauseLock_;
  std::condition_variable pauseChanged_;
  bool released_ = false;  // under pauseLock_: this run has ended
};
