// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Session.h"

#include <utility>

#include "engine/GaSyncPoint.h"

namespace Game {

// Keeps the session's state behind one lock and sends copies of it to the port. The mutators end
// in Change, which refreshes the choices, applies the caller's function, enforces the rules on
// Closing and watched, numbers the result and pushes it once the lock is released.
Session::Session(SessionPort* port, ChoicesReader readChoices)
    : port_(port), readChoices_(std::move(readChoices)) {
  readChoices_(state_.next);
  state_.game.level = state_.next.level;
}

SessionState Session::Get() const {
  std::lock_guard<std::mutex> lock(lock_);
  SessionState state = state_;
  readChoices_(state.next);
  return state;
}

Phase Session::CurrentPhase() const {
  std::lock_guard<std::mutex> lock(lock_);
  return state_.phase;
}

// Both change and the choices reader run under lock_, which is not recursive, so neither may call
// back into this session.
void Session::Change(const std::function<void(SessionState&)>& change) {
  SessionState changed;
  uint64_t version = 0;
  {
    std::lock_guard<std::mutex> lock(lock_);
    const Phase before = state_.phase;
    readChoices_(state_.next);
    change(state_);
    if (before == Phase::Closing) state_.phase = Phase::Closing;
    // The one place every change passes: a countdown with the solutions in view is watched.
    if (solutionsShown_ && state_.phase == Phase::CountingDown && !state_.game.Practice()) state_.game.watched = true;
    changed = state_;
    version = ++version_;
  }
  Push(changed, version);
}

void Session::SetPhase(Phase phase) {
  Change([phase](SessionState& s) { s.phase = phase; });
}

// Test and move share one hold of the lock, so no other thread can change the phase between them.
// A move that does not happen still pushes the state.
bool Session::MovePhase(Phase from, Phase to) {
  bool moved = false;
  Change([&](SessionState& s) {
    moved = s.phase == from;
    if (moved) s.phase = to;
  });
  return moved;
}

void Session::Publish() {
  Change([](SessionState&) {});
}

void Session::SetSolutionsShown(bool shown) {
  {
    std::lock_guard<std::mutex> lock(lock_);
    solutionsShown_ = shown;
  }
  // Change takes lock_ itself, so the block above must have released it; it also marks a countdown
  // already running as watched.
  Publish();
}

void Session::Push(const SessionState& state, uint64_t version) {
  GA_SYNC_POINT_ARG("Session::Push:Changed", const_cast<SessionState*>(&state));
  if (port_) port_->SessionChanged(state, version);
}

}  // namespace Game
