// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs window work on the window thread for callers on any thread.
//
// A call from another thread is queued to the window thread and the caller waits
// until it has run, as a synchronous window call would. On the window thread the
// work runs directly. Stop() ends delivery: from then on every call returns at once
// without running, and callers already waiting whose work has not started are
// released. Work that has started is always allowed to finish first, so it never
// outlives the caller's data it refers to.
//
// The calls wait in a queue of the invoker's own, under its own lock; Qt only carries
// a wake-up to a small receiver on the window thread, which then runs what is queued.
// So everything the two threads share is ordered by that lock (which ThreadSanitizer
// sees), not only by Qt's event queue (which it does not).

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

namespace App {

class InvokerPump;

class WindowInvoker {
 public:
  // context lives on the window thread (the thread that constructs the invoker). If it
  // goes away first, the calls queued to it are released unrun.
  explicit WindowInvoker(QObject& context);
  ~WindowInvoker();
  WindowInvoker(const WindowInvoker&) = delete;
  WindowInvoker& operator=(const WindowInvoker&) = delete;

  // Returns whether the work ran.
  bool Run(const std::function<void()>& work);
  // Window thread. Idempotent.
  void Stop();
  bool Stopped() const;
  bool OnWindowThread() const { return std::this_thread::get_id() == windowThread_; }

  // One queued call, shared by the waiting caller and the window thread.
  struct PendingCall {
    const std::function<void()>* work = nullptr;
    bool started = false;
    bool finished = false;
    bool abandoned = false;  // dropped unrun: the receiver went away
  };
  struct Shared {
    mutable std::mutex lock;
    std::condition_variable changed;
    bool stopped = false;
    std::deque<std::shared_ptr<PendingCall>> queue;
    InvokerPump* pump = nullptr;  // null once it has gone away
  };

 private:
  std::thread::id windowThread_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace App
