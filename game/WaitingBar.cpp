// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WaitingBar.h"

namespace Game {

void WaitingBar::SetPosition(int position) {
  bar_.SetPosition(position);
  // The flags spare the session a change at each step of an ordinary countdown; the
  // state itself says whether a wait is under way.
  if (!Waiting()) return;
  session_.Change([position](SessionState& s) {
    if (s.waitLeft >= 0) s.waitLeft = position;
  });
}

void WaitingBar::BeginWait(SessionState& state, int32_t secondsLeft) const {
  // Read under the session's lock: a search that has returned has ended the wait
  // already (its flag is set before EndWait()), and the wait must not begin after it.
  if (!cpuFinished_.load()) state.waitLeft = secondsLeft;
}

void WaitingBar::EndWait() {
  if (session_.Get().waitLeft < 0) return;
  session_.Change([](SessionState& s) { s.waitLeft = -1; });
}

}  // namespace Game
