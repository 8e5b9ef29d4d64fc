// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for the window thread: one thread that runs queued tasks in order,
// the way a window system's event loop does.
//
// - The test hands it work with Run (waits until done) or Post (does not wait).
// - Worker threads make their window calls with Call: the call runs on this thread
//   and the caller waits until it has run, like a synchronous window call. After
//   StopDelivery() a call returns at once without running; a call still queued when
//   StopDelivery() is called is released and never runs, while one that has started
//   is waited for, as with the window's own invoker.
// - RunNestedUntil runs queued tasks from inside a task, like the nested event loop
//   of a modal dialog.
//

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace TestSupport {

class FakeWindowThread {
 public:
  FakeWindowThread();
  // Runs what is queued, then joins the thread.
  ~FakeWindowThread();
  FakeWindowThread(const FakeWindowThread&) = delete;
  FakeWindowThread& operator=(const FakeWindowThread&) = delete;

  // Test side. Run on the window thread itself runs fn directly.
  void Run(std::function<void()> fn);
  void Post(std::function<void()> fn);

  // Worker side: a synchronous window call (see above). On the window thread
  // itself, fn runs directly unless delivery has stopped.
  void Call(std::function<void()> fn);
  void StopDelivery();
  bool DeliveryStopped() const;

  // Window thread: runs queued tasks until done() holds. done is evaluated with the
  // queue's lock held, so it must only read atomics; Wake() makes it look again.
  void RunNestedUntil(const std::function<bool()>& done);
  void Wake();

  bool OnWindowThread() const { return std::this_thread::get_id() == thread_.get_id(); }
  // Worker calls that are waiting for this thread (queued or running).
  std::size_t WaitingCalls() const;
  void WaitForWaitingCalls(std::size_t n) const;
  // Waits until every task queued so far has run.
  void Drain();

 private:
  struct CallState {
    bool started = false;
    bool done = false;
  };
  struct Task {
    std::function<void()> fn;
    std::shared_ptr<CallState> call;  // null for the test's tasks
  };

  void Loop();
  // With lock held: takes and runs one task. Returns false when none is queued.
  bool RunOne(std::unique_lock<std::mutex>& lock);

  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  std::deque<Task> queue_;
  std::size_t waitingCalls_ = 0;
  bool stopped_ = false;  // delivery stopped
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace TestSupport
