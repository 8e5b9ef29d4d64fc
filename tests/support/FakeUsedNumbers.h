// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The used marks on the number buttons, as the window would show them: the last flags
// it was given, and how often it was told. Any thread.

#include <array>
#include <mutex>

#include "game/Ports.h"

namespace TestSupport {

class FakeUsedNumbers final : public Game::UsedNumbersPort {
 public:
  void ShowUsed(const std::array<bool, 6>& used) override {
    std::lock_guard<std::mutex> lock(lock_);
    used_ = used;
  }
  std::array<bool, 6> Used() const {
    std::lock_guard<std::mutex> lock(lock_);
    return used_;
  }

 private:
  mutable std::mutex lock_;
  std::array<bool, 6> used_{};
};

}  // namespace TestSupport
