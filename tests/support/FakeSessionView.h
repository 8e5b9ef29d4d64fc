// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's views of the session as a test sees them: the value drawn last, on the
// fake window thread, with a value overtaken on its way dropped as the window drops it.

#include <cstdint>
#include <mutex>
#include <vector>

#include "game/SessionState.h"
#include "support/FakeWindowThread.h"

namespace TestSupport {

class FakeSessionView : public Game::SessionPort {
 public:
  explicit FakeSessionView(FakeWindowThread& window) : window_(window) {}

  void SessionChanged(const Game::SessionState& state, uint64_t version) override {
    window_.Call([this, state, version] {
      std::lock_guard<std::mutex> lock(lock_);
      if (version <= version_) {
        ++dropped_;
        return;
      }
      version_ = version;
      shown_ = state;
      phases_.push_back(state.phase);
    });
  }

  Game::SessionState Shown() const {
    std::lock_guard<std::mutex> lock(lock_);
    return shown_;
  }
  // How many values came after a later one and were not drawn.
  int Dropped() const {
    std::lock_guard<std::mutex> lock(lock_);
    return dropped_;
  }
  // Every phase drawn, in order (one entry per change drawn).
  std::vector<Game::Phase> Phases() const {
    std::lock_guard<std::mutex> lock(lock_);
    return phases_;
  }

 private:
  FakeWindowThread& window_;
  mutable std::mutex lock_;
  uint64_t version_ = 0;
  int dropped_ = 0;
  Game::SessionState shown_;
  std::vector<Game::Phase> phases_;
};

}  // namespace TestSupport
