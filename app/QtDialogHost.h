// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's dialog host on Qt: delivers the end-of-game notification to the window
// thread, shows the results dialog and closes the main dialog by its quit path.

#include <functional>
#include <memory>

#include "app/KeyRestTimer.h"
#include "app/WindowInvoker.h"
#include "game/Ports.h"

class QWidget;

namespace App {

class QtDialogHost final : public Game::DialogHostPort {
 public:
  // parent: the main dialog, parent of the results dialog.
  QtDialogHost(QWidget& parent, WindowInvoker& invoker) : parent_(parent), invoker_(invoker) {}

  // The end-of-game handler (the game's OnGameEnded) and the quit path of the window.
  void SetGameEndedHandler(std::function<void()> handler) { gameEnded_ = std::move(handler); }
  void SetCloseHandler(std::function<void()> handler) { close_ = std::move(handler); }
  // The timer of each results dialog's key rest; none, the dialog's own (a QTimer).
  using KeyRestTimers = std::function<std::unique_ptr<KeyRestTimer>()>;
  void SetKeyRestTimers(KeyRestTimers make) { restTimers_ = std::move(make); }

  void DeliverGameEnded() override;
  // Answers No without showing anything once delivery has stopped.
  Game::ResultsAnswer ShowResults(const Game::Verdict& verdict) override;
  void CloseWindow() override;
  void StopDelivery() override;

  // Window thread: the end-of-game handler is running (perhaps in a nested event loop).
  bool Delivering() const { return deliveryDepth_ > 0; }

 private:
  QWidget& parent_;
  WindowInvoker& invoker_;
  std::function<void()> gameEnded_;
  std::function<void()> close_;
  KeyRestTimers restTimers_;
  int deliveryDepth_ = 0;  // window thread only
};

}  // namespace App
