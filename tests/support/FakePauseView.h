// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pause as the window shows it, from the session's value drawn last.

#include "support/FakeSessionView.h"

namespace TestSupport {

struct PauseShown {
  bool offered = false;
  bool paused = false;
  bool operator==(const PauseShown&) const = default;
};

class FakePauseView {
 public:
  explicit FakePauseView(const FakeSessionView& session) : session_(session) {}

  PauseShown Shown() const {
    const Game::SessionState state = session_.Shown();
    return {state.PauseOffered(), state.Paused()};
  }

 private:
  const FakeSessionView& session_;
};

}  // namespace TestSupport
