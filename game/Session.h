// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keeper of the session's state (SessionState.h): the one place where the phase,
// this game's mode and level and the choices for the next game change, and from where
// every change goes to the window's views through the session port.
//
// Any thread may read or change it: the game thread moves the phase on as its game
// runs, the window thread does the rest. A change is made under the lock and pushed
// after it is released (the port waits for the window thread, which may itself be
// reading the state), with a version that orders the values on their way.
//
// Once a close request came the phase stays Closing: a game played out after it moves
// no phase on.

#include <cstdint>
#include <functional>
#include <mutex>

#include "game/SessionState.h"

namespace Game {

class Session {
 public:
  // Fills in the choices that another keeps (the match: the level and the daily
  // puzzle chosen for the next game) each time the state is read or changed; any
  // thread may call it.
  using ChoicesReader = std::function<void(NextGame& next)>;

  // port may be null (nothing shown); it outlives the session.
  Session(SessionPort* port, ChoicesReader readChoices);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  SessionState Get() const;
  Phase CurrentPhase() const;

  // Applies change to the state and pushes the result.
  void Change(const std::function<void(SessionState&)>& change);
  // Moves the phase on (not out of Closing), and pushes the change.
  void SetPhase(Phase phase);
  // Moves the phase from `from` to `to`, if it is `from`; returns whether it did.
  bool MovePhase(Phase from, Phase to);
  // Pushes the state as it is (a view that has just been attached).
  void Publish();
  // Whether the window shows the computer's solutions. While they show in the
  // countdown of a game against the computer, the game is watched (GameMode::watched),
  // whether they were shown then or were showing as the countdown began or resumed.
  void SetSolutionsShown(bool shown);

 private:
  void Push(const SessionState& state, uint64_t version);

  SessionPort* port_;
  ChoicesReader readChoices_;
  mutable std::mutex lock_;
  SessionState state_;  // under lock_
  bool solutionsShown_ = false;  // under lock_
  uint64_t version_ = 0;  // under lock_
};

}  // namespace Game
