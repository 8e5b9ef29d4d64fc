// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WaitingBar.h"

namespace Game {

void WaitingBar::SetPosition(int position) {
  bar_.SetPosition(position);
  // The position doubles as the seconds left, so the status line follows each step while the wait
  // lasts.
  if (Waiting()) ShowWait(position);
}

void WaitingBar::ShowWait(int32_t secondsLeft) {
  if (status_) status_->Show({MessageKind::WaitingForComputer, secondsLeft});
}

void WaitingBar::EndWait() {
  // Replaces whatever message the line shows.
  if (status_) status_->Show({MessageKind::NoMessage, 0});
}

}  // namespace Game
