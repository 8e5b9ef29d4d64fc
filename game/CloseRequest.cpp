// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CloseRequest.h"

#include "engine/GaSyncPoint.h"

namespace Game {

bool CloseRequest::Request() {
  if (requested_) return true;
  requested_ = true;
  // Whether this request ends the game is decided now: one during the draw lets the
  // game be played out, however late the close thread gets to run.
  const bool searchStarted = race_.Started();
  session_.SetPhase(Phase::Closing);
  // requested_ stays set, so this runs once and never overwrites a joinable thread.
  thread_ = std::thread([this, searchStarted] { CloseThread(searchStarted); });
  return false;
}

void CloseRequest::Finish() { session_.SetPhase(Phase::Closing); }

void CloseRequest::CloseThread(bool searchStarted) {
  GA_SYNC_POINT("GameDriver::CloseThread:Started");
  if (searchStarted) race_.StopStarted();
  GA_SYNC_POINT("GameDriver::CloseThread:Stopped");
}

void CloseRequest::Join() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace Game
