#pragma once
// Runs window work on the window thread for callers on any thread.
//
// A call from another thread is queued to the window thread and the caller waits
// until it has run, as a synchronous window call would. On the window thread the
// work runs directly. Stop() ends delivery: from then on every call returns at once
// without running, and callers already waiting whose work has not started are
// released. Work that has started is always allowed to finish first, so it never
// outlives the caller's data it refers to.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

namespace App {

class WindowInvoker {
 public:
  // context lives on the window thread (the thread that constructs the invoker) and
  // outlives every call.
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

 private:
  struct Shared {
    mutable std::mutex lock;
    std::condition_variable changed;
    bool stopped = false;
  };

  QObject& context_;
  std::thread::id windowThread_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace App
