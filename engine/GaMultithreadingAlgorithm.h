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
#include "engine/GaRunRequests.h"

class GaMultithreadingAlgorithmParams : public GaCloneableParameters<GaMultithreadingAlgorithmParams> {
 public:
  // keepWorkers false: each run starts its workers and WaitForThreads joins them. True:
  // a worker's thread is started by the first run that needs it and stays, waiting
  // between runs; each run wakes those it needs (all but worker 0 in RunSolving), and
  // they are joined when the algorithm is destroyed.
  explicit GaMultithreadingAlgorithmParams(int32_t numberOfWorkers, bool keepWorkers = false)
      : numberOfWorkers_(numberOfWorkers), keepWorkers_(keepWorkers) {}
  int32_t GetNumberOfWorkers() const { return numberOfWorkers_; }
  bool GetKeepWorkers() const { return keepWorkers_; }

 private:
  int32_t numberOfWorkers_;
  bool keepWorkers_;
};

// Starts, stops and joins the workers; what a worker does belongs to the derived class.
// Every derived class calls StopAndJoin() first thing in its destructor, so that no
// worker runs on a half-destroyed object. Kept workers (GetKeepWorkers) run one run
// after another on the same threads; between runs they wait, holding nothing.
class GaMultithreadingAlgorithm : public GaBaseAlgorithm {
 public:
  // std::invalid_argument for fewer than one worker.
  explicit GaMultithreadingAlgorithm(const GaMultithreadingAlgorithmParams& parameters);
  ~GaMultithreadingAlgorithm() override;

  void StartSolving(bool continueSolving) override;
  // Any thread, never waits. A stop request also ends a pause: the workers waiting in
  // it go on at once to end the run.
  void StopSolving() override;
  void ClearStopRequest() override { requests_->ClearStop(); }
  // The run's own end (a criterion met on a step under way) releases every worker
  // waiting in a pause, so that WaitForThreads returns.
  void PauseSolving() override;
  void ResumeSolving() override;
  bool IsPauseRequested() const override { return requests_->PauseRequested(); }
  // With kept workers it returns once every worker of the run is back waiting for the
  // next run (none of them is joined).
  bool WaitForThreads() override;
  // With kept workers the calling thread is worker 0 of the run and only the others are
  // woken; the thread of worker 0 is started only when StartSolving needs it. Without
  // kept workers, or from inside a notification, it is StartSolving and WaitForThreads.
  bool RunSolving(bool continueSolving) override;
  int32_t GetState() const override { return state_.load(std::memory_order_acquire); }

  int32_t GetNumberOfWorkers() const { return parameters_->GetNumberOfWorkers(); }
  bool GetKeepWorkers() const { return parameters_->GetKeepWorkers(); }
  // Threads of this algorithm started and not joined yet: a run's workers, or kept ones.
  int32_t GetLiveWorkerCount() const { return liveWorkers_.load(std::memory_order_acquire); }

 protected:
  // On the thread that calls StartSolving or RunSolving, before any worker starts.
  virtual void PrepareRun(bool continueSolving) = 0;
  // The body of worker index (0 to GetNumberOfWorkers() - 1); returns once the run has
  // ended. An exception it throws is kept and rethrown by WaitForThreads; the derived
  // class ends the run for the other workers first.
  virtual void RunWorker(int32_t index) = 0;
  // After every worker has been joined, on the thread that joined them.
  virtual void FinishRun() = 0;

  bool IsStopRequested() const { return requests_->StopRequested(); }
  // Whether this run has ended (ReleasePausedWorkers): for an algorithm that runs as a
  // part of another, the end of the whole run, which may come from another part.
  bool IsRunReleased() const { return requests_->Released(); }
  // Makes this algorithm a part of another one's runs: from now on its stop, pause and
  // release are the owner's (the owner outlives it). The owner then drives its runs:
  // BeginDrivenRun, RunWorker on the owner's workers, FinishRun; never StartSolving.
  void UseRunControlOf(GaMultithreadingAlgorithm& owner) { requests_ = owner.requests_; }
  // Whether this algorithm runs as a part of another's runs; the stop request then ends
  // with the owner's run, not with this algorithm's part of it.
  bool IsDriven() const { return requests_ != &ownRequests_; }
  // A driven run's start, on the owner's thread that starts the whole run.
  void BeginDrivenRun(bool continueSolving);
  void SetState(int32_t state) { state_.store(state, std::memory_order_release); }
  // Stops the run, if any, and joins its workers, kept ones too; swallows what
  // WaitForThreads throws.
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
  // A kept worker: one run each time the run number passes `done`, until ended.
  void KeptWorkerMain(int32_t index, uint64_t done);
  void RunGuarded(int32_t index);
  // Starts the kept workers from first on that do not run yet; on failure ends every
  // kept worker.
  void StartKeptWorkersLocked(int32_t first);
  // Under control_, once kept workers are there: prepares the run and, with kept
  // workers, wakes those from firstWoken on.
  void BeginRunLocked(bool continueSolving, int32_t firstWoken);
  // A worker of a kept run is done; the last one tells whoever waits for the run.
  void LeaveKeptRun();
  void EndKeptWorkers() noexcept;
  void JoinLocked();

  std::unique_ptr<GaMultithreadingAlgorithmParams> parameters_;
  GaRunRequests ownRequests_;
  GaRunRequests* requests_ = &ownRequests_;  // its own, or those of the algorithm that drives it
  std::atomic<int32_t> state_{GAS_NOT_STARTED};
  std::mutex control_;  // StartSolving and WaitForThreads; never taken by a worker
  std::vector<std::thread> threads_;
  std::atomic<int32_t> liveWorkers_{0};  // threads_.size(), for any thread to read
  bool runPending_ = false;  // under control_: a run that WaitForThreads has not waited for
  // The kept workers between runs: each run has a number, and a worker that sees a new
  // one runs it unless it comes before firstWoken_; the last worker of a run to finish
  // (the caller of RunSolving among them) tells the one waiting for it.
  std::mutex parkLock_;
  std::condition_variable parkChanged_;
  uint64_t runNumber_ = 0;      // under parkLock_
  int32_t workersInRun_ = 0;    // under parkLock_: workers of the current run not done yet
  bool closing_ = false;        // under parkLock_: the kept workers are to end
  // Copies of the three, written under parkLock_ with them, that a thread polls for a
  // moment before it sleeps on parkChanged_: one search after another, the next run (or
  // the last worker's end) often comes sooner than a sleeping thread could be woken.
  std::atomic<uint64_t> polledRunNumber_{0};
  std::atomic<int32_t> polledWorkersInRun_{0};
  std::atomic<bool> polledClosing_{false};
  int32_t firstWoken_ = 0;      // under parkLock_: the first kept worker of the current run
  // Under control_: kept workers from this index on have a thread in threads_
  // (GetNumberOfWorkers() when none has).
  int32_t keptFrom_ = 0;
  // The thread that runs worker 0 in RunSolving, while it does.
  std::atomic<std::thread::id> callerId_{};
  std::unique_ptr<std::atomic<std::thread::id>[]> workerIds_;
  std::mutex errorLock_;
  std::exception_ptr error_;
};
