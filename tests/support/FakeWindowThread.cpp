// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeWindowThread.h"

#include <future>
#include <string>

#include "support/RealTimeLimit.h"

namespace TestSupport {

// Runs queued tasks one after another on a single thread, with one mutex over the queue and flags
// and one condition variable for each kind of wait, which is why changes are announced with
// notify_all. Run and Post queue plain tasks; Call adds a CallState, through which the caller and
// the thread agree whether the work has started and finished. RunOne takes one task for both the
// main loop and the nested one. The thread member is declared last, so the queue, lock and flags
// exist before Loop() touches them.
FakeWindowThread::FakeWindowThread() : thread_([this] { Loop(); }) {}

FakeWindowThread::~FakeWindowThread() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    quit_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void FakeWindowThread::Loop() {
  std::unique_lock<std::mutex> lock(lock_);
  for (;;) {
    changed_.wait(lock, [&] { return quit_ || !queue_.empty(); });
    // Quitting counts only once the queue is empty, so tasks queued before the destructor still
    // run.
    if (!RunOne(lock) && quit_) return;
  }
}

bool FakeWindowThread::RunOne(std::unique_lock<std::mutex>& lock) {
  if (queue_.empty()) return false;
  Task task = std::move(queue_.front());
  queue_.pop_front();
  if (task.call) {
    if (stopped_) return true;  // released, never runs
    // Set under the same lock as the check of stopped_: StopDelivery() either comes first and the
    // task is dropped, or finds it started and the caller waits for done.
    task.call->started = true;
  }
  // The mutex is not recursive, and a task may itself call Post or RunNestedUntil, so it must run
  // unlocked.
  lock.unlock();
  task.fn();
  task.fn = nullptr;  // its captures go now, not under the lock
  lock.lock();
  if (task.call) task.call->done = true;
  changed_.notify_all();
  return true;
}

void FakeWindowThread::Run(std::function<void()> fn) {
  if (OnWindowThread()) {
    fn();
    return;
  }
  // Shared because std::function needs a copyable callable and a promise can only be moved.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  Post([fn = std::move(fn), done] {
    fn();
    done->set_value();
  });
  if (finished.wait_for(kRealTimeLimit) != std::future_status::ready) {
    FailHard("FakeWindowThread: a task of the test did not finish");
  }
}

void FakeWindowThread::Post(std::function<void()> fn) {
  {
    std::lock_guard<std::mutex> lock(lock_);
    queue_.push_back(Task{std::move(fn), nullptr});
  }
  changed_.notify_all();
}

void FakeWindowThread::Call(std::function<void()> fn) {
  if (OnWindowThread()) {
    bool stopped;
    {
      std::lock_guard<std::mutex> lock(lock_);
      stopped = stopped_;
    }
    if (!stopped) fn();
    return;
  }
  std::unique_lock<std::mutex> lock(lock_);
  if (stopped_) return;
  auto call = std::make_shared<CallState>();
  queue_.push_back(Task{std::move(fn), call});
  ++waitingCalls_;
  changed_.notify_all();
  // Released by StopDelivery() unless it has started: a call that runs is waited for,
  // as the window's invoker does (its work may use the caller's stack).
  changed_.wait(lock, [&] { return call->done || (stopped_ && !call->started); });
  --waitingCalls_;
  changed_.notify_all();
}

void FakeWindowThread::StopDelivery() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    stopped_ = true;
  }
  changed_.notify_all();
}

bool FakeWindowThread::DeliveryStopped() const {
  std::lock_guard<std::mutex> lock(lock_);
  return stopped_;
}

void FakeWindowThread::RunNestedUntil(const std::function<bool()>& done) {
  std::unique_lock<std::mutex> lock(lock_);
  for (;;) {
    changed_.wait(lock, [&] { return done() || quit_ || !queue_.empty(); });
    // On quit a nested loop also empties the queue before it gives up.
    if (done() || (quit_ && queue_.empty())) return;
    RunOne(lock);
  }
}

// The empty locked block matters: without it the notification could fall between a waiter's check
// of done() and its going to sleep, and be lost.
void FakeWindowThread::Wake() {
  { std::lock_guard<std::mutex> lock(lock_); }
  changed_.notify_all();
}

std::size_t FakeWindowThread::WaitingCalls() const {
  std::lock_guard<std::mutex> lock(lock_);
  return waitingCalls_;
}

void FakeWindowThread::WaitForWaitingCalls(std::size_t n) const {
  std::unique_lock<std::mutex> lock(lock_);
  if (!changed_.wait_for(lock, kRealTimeLimit, [&] { return waitingCalls_ == n; })) {
    FailHard("FakeWindowThread: waited for " + std::to_string(n) + " waiting calls, there are " +
             std::to_string(waitingCalls_));
  }
}

// Queues an empty task behind the others and waits for it; on the window thread itself this
// returns at once.
void FakeWindowThread::Drain() { Run([] {}); }

}  // namespace TestSupport
