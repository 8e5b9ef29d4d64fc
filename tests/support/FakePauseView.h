// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's Pause item and panel as a recorder: on each call it asks the driver, on
// the window thread as the real window does, whether a pause is offered and whether
// the game is paused, and keeps what it would show.

#include <mutex>

#include "game/GameDriver.h"
#include "game/Ports.h"
#include "support/FakeWindowThread.h"

namespace TestSupport {

struct PauseShown {
  bool offered = false;
  bool paused = false;
  bool operator==(const PauseShown&) const = default;
};

class FakePauseView : public Game::PausePort {
 public:
  explicit FakePauseView(FakeWindowThread& window) : window_(window) {}
  // The driver to ask; set before its first game.
  void Watch(const Game::GameDriver& driver) { driver_ = &driver; }

  void PauseChanged() override {
    window_.Call([this] {
      std::lock_guard<std::mutex> lock(lock_);
      shown_ = {driver_->PauseOffered(), driver_->Paused()};
    });
  }

  PauseShown Shown() const {
    std::lock_guard<std::mutex> lock(lock_);
    return shown_;
  }

 private:
  FakeWindowThread& window_;
  const Game::GameDriver* driver_ = nullptr;
  mutable std::mutex lock_;
  PauseShown shown_;
};

}  // namespace TestSupport
