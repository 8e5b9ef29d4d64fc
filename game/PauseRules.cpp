// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PauseRules.h"

namespace Game {

void PauseRules::Pause() {
  bool paused = false;
  // The phase moves under the session's lock, so that the game thread, ending the
  // countdown at the same moment, either sees the pause or has ended it first.
  session_.Change([&](SessionState& s) {
    if (s.Paused() || !s.PauseOffered()) return;
    s.phase = Phase::Paused;
    paused = true;
  });
  if (!paused) return;
  countdown_.Pause();
  search_.PauseSolving();
  input_.SetEnabled(false);
}

void PauseRules::Resume() {
  if (!session_.MovePhase(Phase::Paused, Phase::CountingDown)) return;
  countdown_.Resume();
  search_.ResumeSolving();
  input_.SetEnabled(true);
}

void PauseRules::EndPause() {
  if (!countdown_.Paused()) return;
  countdown_.Resume();
  search_.ResumeSolving();
}

}  // namespace Game
