// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InvokerPump.h"

namespace App {

InvokerPump::InvokerPump(QObject& context, std::shared_ptr<WindowInvoker::Shared> shared)
    : QObject(&context), shared_(std::move(shared)) {}

InvokerPump::~InvokerPump() {
  {
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->pump = nullptr;
    for (const auto& call : shared_->queue) {
      call->abandoned = true;
    }
    shared_->queue.clear();
  }
  shared_->changed.notify_all();
}

void InvokerPump::RunQueued() {
  // One wake-up per queued call, so that the calls keep their place among the
  // window's other queued events.
  std::shared_ptr<WindowInvoker::PendingCall> call;
  {
    std::lock_guard<std::mutex> guard(shared_->lock);
    if (shared_->queue.empty()) {
      return;
    }
    call = std::move(shared_->queue.front());
    shared_->queue.pop_front();
    if (shared_->stopped) {
      return;  // its caller has been released; the work may be gone
    }
    call->started = true;
  }
  (*call->work)();
  {
    std::lock_guard<std::mutex> guard(shared_->lock);
    call->finished = true;
  }
  shared_->changed.notify_all();
}

}  // namespace App
