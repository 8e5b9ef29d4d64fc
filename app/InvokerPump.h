// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window thread's end of WindowInvoker: a child of the invoker's context that Qt
// wakes (a queued call of RunQueued) whenever a worker has queued a call.

#include <QObject>
#include <memory>

#include "app/WindowInvoker.h"

namespace App {

class InvokerPump final : public QObject {
  Q_OBJECT

 public:
  InvokerPump(QObject& context, std::shared_ptr<WindowInvoker::Shared> shared);
  // Releases the callers whose calls are still queued, unrun.
  ~InvokerPump() override;

  // Runs the oldest queued call (one queued after Stop() is dropped).
  Q_INVOKABLE void RunQueued();

 private:
  std::shared_ptr<WindowInvoker::Shared> shared_;
};

}  // namespace App
