// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's end of the session port: every change of the session's state, from
// whichever thread, is drawn on the window thread by each of the window's views in
// turn (the pause cover, practice, the daily mark, the score line, the waiting line,
// the geometry, the keys' items). A value overtaken on its way by a later one is not
// drawn over it.
// Nothing here keeps the state: the views draw the value and forget it.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/SessionState.h"

namespace App {

class WindowInvoker;

class SessionView : public Game::SessionPort {
 public:
  using Drawer = std::function<void(const Game::SessionState&)>;

  explicit SessionView(WindowInvoker& invoker) : invoker_(invoker) {}

  // Window thread, before the first change.
  void AddDrawer(Drawer drawer) { drawers_.push_back(std::move(drawer)); }

  void SessionChanged(const Game::SessionState& state, uint64_t version) override;

 private:
  WindowInvoker& invoker_;
  std::vector<Drawer> drawers_;
  uint64_t drawn_ = 0;  // window thread: the version drawn last
};

}  // namespace App
