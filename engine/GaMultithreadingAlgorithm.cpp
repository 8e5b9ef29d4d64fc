// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaMultithreadingAlgorithm.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/GaSpinWait.h"

namespace {

// How long a kept worker watches for the next run after its own, and the thread that
// waits for a run's end watches for it, before either sleeps.
constexpr std::chrono::microseconds kPollBeforeSleep{200};

}  // namespace


// Runs RunWorker once per worker, on threads that last for one run or stay parked between runs.
// StartSolving, or RunSolving with its caller as worker 0, joins the previous run, prepares the
// new one and lets the workers go; WaitForThreads joins them, has FinishRun called and rethrows
// the first exception a worker threw. control_ serialises starting and joining, while parkLock_
// guards the run number, worker count and closing flag that kept threads sleep on; the polled
// atomics are copies of these for spinning. runPending_ marks a run begun but not yet joined.
GaMultithreadingAlgorithm::GaMultithreadingAlgorithm(const GaMultithreadingAlgorithmParams& parameters)
    : parameters_(std::make_unique<GaMultithreadingAlgorithmParams>(parameters)) {
  if (parameters.GetNumberOfWorkers() < 1) throw std::invalid_argument("an algorithm needs at least one worker");
  workerIds_ = std::make_unique<std::atomic<std::thread::id>[]>(std::size_t(parameters.GetNumberOfWorkers()));
  keptFrom_ = parameters.GetNumberOfWorkers();
}

// The derived part is already gone here, so a class that overrides RunWorker or FinishRun has to
// end its run in its own destructor.
GaMultithreadingAlgorithm::~GaMultithreadingAlgorithm() { StopAndJoin(); }

bool GaMultithreadingAlgorithm::OnWorkerThread() const {
  std::thread::id self = std::this_thread::get_id();
  for (int32_t i = 0; i < GetNumberOfWorkers(); ++i)
    if (workerIds_[std::size_t(i)].load(std::memory_order_relaxed) == self) return true;
  // The caller counts as a worker while it does worker 0's part in RunSolving, so calls from its
  // notifications are recognised too.
  return callerId_.load(std::memory_order_relaxed) == self;
}

void GaMultithreadingAlgorithm::StartSolving(bool continueSolving) {
  // From inside a notification the run is still going on (or ending on this thread).
  if (OnWorkerThread()) return;
  std::lock_guard<std::mutex> lock(control_);
  if (GetState() == GAS_RUNNING) return;
  // A run that ended without anyone waiting for it is still pending: it is joined and finished
  // before the next one is prepared.
  JoinLocked();
  // Kept workers start before anything of the run is prepared: should one fail to
  // start, nothing has changed.
  if (GetKeepWorkers()) {
    StartKeptWorkersLocked(0);
    BeginRunLocked(continueSolving, 0);
    return;
  }
  BeginRunLocked(continueSolving, 0);
  try {
    for (int32_t i = 0; i < GetNumberOfWorkers(); ++i) {
      threads_.emplace_back(&GaMultithreadingAlgorithm::WorkerMain, this, i);
      liveWorkers_.store(int32_t(threads_.size()), std::memory_order_release);
    }
  } catch (...) {
    // Could not start every worker: stop those that did start and report the failure.
    StopSolving();
    // Joined directly, because control_ is held and WaitForThreads would lock it again.
    for (std::thread& thread : threads_) thread.join();
    // With no thread started, no worker can move the state on from the running that BeginRunLocked
    // set.
    if (threads_.empty()) SetState(GAS_FAILED);
    threads_.clear();
    liveWorkers_.store(0, std::memory_order_release);
    runPending_ = false;
    FinishRun();
    throw;
  }
}

bool GaMultithreadingAlgorithm::RunSolving(bool continueSolving) {
  if (!GetKeepWorkers() || OnWorkerThread()) return GaBaseAlgorithm::RunSolving(continueSolving);
  {
    std::unique_lock<std::mutex> lock(control_);
    // A run started elsewhere is only waited for, as StartSolving would leave it.
    if (GetState() == GAS_RUNNING) {
      // WaitForThreads takes control_ itself, so it must be free by then.
      lock.unlock();
      return WaitForThreads();
    }
    JoinLocked();
    StartKeptWorkersLocked(1);
    BeginRunLocked(continueSolving, 1);
    callerId_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  }
  RunGuarded(0);
  // Cleared before the wait, since WaitForThreads returns at once for a thread that counts as a
  // worker, without joining or rethrowing.
  callerId_.store(std::thread::id(), std::memory_order_relaxed);
  LeaveKeptRun();
  return WaitForThreads();
}

void GaMultithreadingAlgorithm::BeginRunLocked(bool continueSolving, int32_t firstWoken) {
  {
    std::lock_guard<std::mutex> errorLock(errorLock_);
    error_ = nullptr;
  }
  requests_->Rearm();
  PrepareRun(continueSolving);
  SetState(GAS_RUNNING);
  runPending_ = true;
  if (!GetKeepWorkers()) return;
  std::lock_guard<std::mutex> park(parkLock_);
  // The new number is what lets kept workers go, so PrepareRun and the running state have to come
  // before it.
  ++runNumber_;
  firstWoken_ = firstWoken;
  // Every worker of the run counts, worker 0 also when the caller runs it.
  workersInRun_ = GetNumberOfWorkers();
  polledWorkersInRun_.store(workersInRun_, std::memory_order_relaxed);
  polledRunNumber_.store(runNumber_, std::memory_order_release);
  // With one worker whose part the caller does, there is nobody to wake.
  if (firstWoken < GetNumberOfWorkers()) parkChanged_.notify_all();
}

// keptFrom_ is the lowest index that has a thread, or the number of workers when none has. With 4
// workers, a first RunSolving starts 1 to 3, and a later StartSolving adds only worker 0.
void GaMultithreadingAlgorithm::StartKeptWorkersLocked(int32_t first) {
  if (first >= keptFrom_) return;
  uint64_t done = 0;  // the runs before these workers, which they do not take part in
  {
    std::lock_guard<std::mutex> park(parkLock_);
    done = runNumber_;
  }
  try {
    for (int32_t i = first; i < keptFrom_; ++i) {
      threads_.emplace_back(&GaMultithreadingAlgorithm::KeptWorkerMain, this, i, done);
      liveWorkers_.store(int32_t(threads_.size()), std::memory_order_release);
    }
    keptFrom_ = first;
  } catch (...) {
    // Ends the threads of earlier runs as well and resets keptFrom_, so the next start makes them
    // all anew.
    EndKeptWorkers();
    throw;
  }
}

void GaMultithreadingAlgorithm::LeaveKeptRun() {
  std::lock_guard<std::mutex> park(parkLock_);
  polledWorkersInRun_.store(--workersInRun_, std::memory_order_release);
  // The last worker to leave wakes a JoinLocked that has gone to sleep on the count.
  if (workersInRun_ == 0) parkChanged_.notify_all();
}

void GaMultithreadingAlgorithm::EndKeptWorkers() noexcept {
  {
    std::lock_guard<std::mutex> park(parkLock_);
    closing_ = true;
    polledClosing_.store(true, std::memory_order_release);
    parkChanged_.notify_all();
  }
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  keptFrom_ = GetNumberOfWorkers();
  liveWorkers_.store(0, std::memory_order_release);
  // A thread id may be reused after the join, and a stale one would make an unrelated thread pass
  // for a worker.
  for (int32_t i = 0; i < GetNumberOfWorkers(); ++i)
    workerIds_[std::size_t(i)].store(std::thread::id(), std::memory_order_relaxed);
  std::lock_guard<std::mutex> park(parkLock_);
  // All threads have been joined and so have seen the flag; left set, it would end the workers of
  // a later run at once.
  closing_ = false;
  polledClosing_.store(false, std::memory_order_relaxed);
}

void GaMultithreadingAlgorithm::StopSolving() { requests_->RequestStop(); }
void GaMultithreadingAlgorithm::PauseSolving() { requests_->Pause(); }
void GaMultithreadingAlgorithm::ResumeSolving() { requests_->Resume(); }
bool GaMultithreadingAlgorithm::WaitWhilePaused() { return requests_->WaitWhilePaused(); }
void GaMultithreadingAlgorithm::ReleasePausedWorkers() { requests_->Release(); }

// Neither sets runPending_ nor raises the run number, so kept workers do not wake for this run and
// WaitForThreads does not finish it.
void GaMultithreadingAlgorithm::BeginDrivenRun(bool continueSolving) {
  PrepareRun(continueSolving);
  SetState(GAS_RUNNING);
}

// An exception that left a thread's function would terminate the program. Holding it here also
// lets a kept worker go on to LeaveKeptRun, without which the join would wait for ever.
void GaMultithreadingAlgorithm::RunGuarded(int32_t index) {
  try {
    RunWorker(index);
  } catch (...) {
    std::lock_guard<std::mutex> lock(errorLock_);
    if (!error_) error_ = std::current_exception();
  }
}

void GaMultithreadingAlgorithm::WorkerMain(int32_t index) {
  workerIds_[std::size_t(index)].store(std::this_thread::get_id(), std::memory_order_relaxed);
  RunGuarded(index);
}

void GaMultithreadingAlgorithm::KeptWorkerMain(int32_t index, uint64_t done) {
  workerIds_[std::size_t(index)].store(std::this_thread::get_id(), std::memory_order_relaxed);
  for (;;) {
    // Spinning only shortens the wait: whether to run or close is decided again under parkLock_.
    GaSpinFor(
        [&] {
          return polledClosing_.load(std::memory_order_acquire) ||
                 polledRunNumber_.load(std::memory_order_acquire) != done;
        },
        kPollBeforeSleep);
    {
      std::unique_lock<std::mutex> park(parkLock_);
      // A run whose caller does this worker's part passes it by.
      parkChanged_.wait(park, [&] { return closing_ || (runNumber_ != done && index >= firstWoken_); });
      if (closing_) return;
      // Numbers may be skipped: a worker 0 that last ran in run 4, while callers did its part in 5
      // and 6, goes straight to 7.
      done = runNumber_;
    }
    RunGuarded(index);
    LeaveKeptRun();
  }
}

bool GaMultithreadingAlgorithm::WaitForThreads() {
  // A worker that waited for its own run to end would never return.
  if (OnWorkerThread()) return false;
  std::lock_guard<std::mutex> lock(control_);
  if (!runPending_) return false;
  JoinLocked();
  std::exception_ptr error;
  {
    std::lock_guard<std::mutex> errorLock(errorLock_);
    // Taken out as it is read, so a failure is thrown to one waiter only.
    error = std::exchange(error_, nullptr);
  }
  if (error) std::rethrow_exception(error);
  return true;
}

void GaMultithreadingAlgorithm::JoinLocked() {
  if (!runPending_) return;
  if (GetKeepWorkers()) {
    GaSpinFor([this] { return polledWorkersInRun_.load(std::memory_order_acquire) == 0; }, kPollBeforeSleep);
    std::unique_lock<std::mutex> park(parkLock_);
    parkChanged_.wait(park, [this] { return workersInRun_ == 0; });
  } else {
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    liveWorkers_.store(0, std::memory_order_release);
    for (int32_t i = 0; i < GetNumberOfWorkers(); ++i)
      workerIds_[std::size_t(i)].store(std::thread::id(), std::memory_order_relaxed);
  }
  // Cleared before FinishRun, so that the run is not finished a second time should that throw.
  runPending_ = false;
  FinishRun();
}

// May be called again: a second call finds no pending run and no threads. A worker's exception is
// dropped, as nothing may leave a noexcept function.
void GaMultithreadingAlgorithm::StopAndJoin() noexcept {
  StopSolving();
  try {
    WaitForThreads();
  } catch (...) {
  }
  std::lock_guard<std::mutex> lock(control_);
  if (GetKeepWorkers()) EndKeptWorkers();
}
