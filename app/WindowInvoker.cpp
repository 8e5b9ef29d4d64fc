// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowInvoker.h"

#include <QMetaObject>
#include <QObject>

#include "app/InvokerPump.h"
#include "engine/GaSyncPoint.h"

namespace App {

WindowInvoker::WindowInvoker(QObject& context)
    : windowThread_(std::this_thread::get_id()), shared_(std::make_shared<Shared>()) {
  shared_->pump = new InvokerPump(context, shared_);  // owned by the context
}

WindowInvoker::~WindowInvoker() {
  Stop();
  InvokerPump* pump = nullptr;
  {
    std::lock_guard<std::mutex> guard(shared_->lock);
    pump = shared_->pump;
  }
  delete pump;  // window thread, like the context; drops its pending wake-ups
}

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
  call->work = &work;
  std::unique_lock<std::mutex> lock(shared->lock);
  if (shared->stopped || !shared->pump) {
    return false;
  }
  shared->queue.push_back(call);
  // Under the lock, so that the receiver cannot go away meanwhile; posting only
  // queues an event.
  QMetaObject::invokeMethod(shared->pump, "RunQueued", Qt::QueuedConnection);
  lock.unlock();
  GA_SYNC_POINT("WindowInvoker::Run:Queued");

  lock.lock();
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
