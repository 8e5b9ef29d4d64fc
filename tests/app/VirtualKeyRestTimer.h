// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key rest of a dialog on virtual time: the test moves time on, and the rest ends
// when time reaches it, with no real wait.

#include <chrono>

#include "app/KeyGuardedDialog.h"
#include "app/KeyRestTimer.h"

namespace App {

class VirtualKeyRestTimer final : public KeyRestTimer {
 public:
  explicit VirtualKeyRestTimer(std::chrono::milliseconds rest = KeyGuardedDialog::kKeyRest) : rest_(rest) {}

  void Restart() override {
    deadline_ = now_ + rest_;
    running_ = true;
  }
  void Stop() override { running_ = false; }
  bool Running() const override { return running_; }

  // Moves time on by ms; a rest whose end it reaches is over.
  void AdvanceBy(std::chrono::milliseconds ms) {
    now_ += ms;
    if (running_ && now_ >= deadline_) {
      running_ = false;
      Rested();
    }
  }

 private:
  std::chrono::milliseconds rest_;
  std::chrono::milliseconds now_{0};
  std::chrono::milliseconds deadline_{0};
  bool running_ = false;
};

}  // namespace App
