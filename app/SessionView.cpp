// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionView.h"

#include "app/WindowInvoker.h"

namespace App {

void SessionView::SessionChanged(const Game::SessionState& state, uint64_t version) {
  invoker_.Run([this, &state, version] {
    if (version <= drawn_) return;
    drawn_ = version;
    for (const Drawer& draw : drawers_) draw(state);
  });
}

}  // namespace App
