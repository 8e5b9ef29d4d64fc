#include "app/WindowInvoker.h"

#include <QMetaObject>
#include <QObject>

namespace App {
namespace {

// The state of one queued call, shared by the waiting caller and the queued functor.
struct PendingCall {
  bool started = false;
  bool finished = false;
  bool abandoned = false;  // the functor was destroyed without running
};

}  // namespace

WindowInvoker::WindowInvoker(QObject& context)
    : context_(context), windowThread_(std::this_thread::get_id()), shared_(std::make_shared<Shared>()) {}

WindowInvoker::~WindowInvoker() { Stop(); }

bool WindowInvoker::Run(const std::function<void()>& work) {
  if (OnWindowThread()) {
    if (Stopped()) {
      return false;
    }
    work();
    return true;
  }

  auto shared = shared_;
  auto call = std::make_shared<PendingCall>();
  {
    std::lock_guard<std::mutex> guard(shared->lock);
    if (shared->stopped) {
      return false;
    }
  }

  // Releases the caller if the queued functor is thrown away unrun (its receiver
  // destroyed, the event loop gone): the functor owns the only reference to it.
  struct AbandonGuard {
    std::shared_ptr<Shared> shared;
    std::shared_ptr<PendingCall> call;
    ~AbandonGuard() {
      {
        std::lock_guard<std::mutex> guard(shared->lock);
        if (call->finished) {
          return;
        }
        call->abandoned = true;
      }
      shared->changed.notify_all();
    }
  };
  auto abandon = std::shared_ptr<AbandonGuard>(new AbandonGuard{shared, call});  // built in place: a
  // temporary guard would release the caller as it dies
  const std::function<void()>* target = &work;

  QMetaObject::invokeMethod(
      &context_,
      [shared, call, abandon, target] {
        {
          std::lock_guard<std::mutex> guard(shared->lock);
          if (shared->stopped) {
            return;  // the caller has been released; target may be gone
          }
          call->started = true;
        }
        (*target)();
        {
          std::lock_guard<std::mutex> guard(shared->lock);
          call->finished = true;
        }
        shared->changed.notify_all();
      },
      Qt::QueuedConnection);
  abandon.reset();

  std::unique_lock<std::mutex> lock(shared->lock);
  shared->changed.wait(lock, [&] {
    return call->finished || call->abandoned || (shared->stopped && !call->started);
  });
  return call->finished;
}

void WindowInvoker::Stop() {
  {
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->stopped = true;
  }
  shared_->changed.notify_all();
}

bool WindowInvoker::Stopped() const {
  std::lock_guard<std::mutex> guard(shared_->lock);
  return shared_->stopped;
}

}  // namespace App
