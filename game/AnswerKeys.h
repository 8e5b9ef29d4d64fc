// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When Enter may take the player's answer. Keys pressed by habit at the end of one
// game still arrive as the next one's input opens: for the first moment after it
// opens (kOpeningMs on the game's clock) Enter takes nothing. And an answer with both
// edits empty is never committed by Enter; clicking Done still gives up.
//
// The window thread marks a game's start and the game thread its input's opening,
// which comes a moment before the phase moves from the draw to the countdown: the
// first moment covers that step too. The window thread asks for the moment, which the
// key table turns into the keys' actions (KeyTable.h).

#include <atomic>
#include <cstdint>

#include "engine/GaClock.h"
#include "game/KeyTable.h"
#include "game/Ports.h"
#include "game/SessionState.h"

namespace Game {

class AnswerKeys {
 public:
  static constexpr uint32_t kOpeningMs = 700;

  // The clock and the edits outlive this object.
  AnswerKeys(const GaClock& clock, const EditPort& expression, const EditPort& reported)
      : clock_(clock), expression_(expression), reported_(reported) {}

  // Window thread, as a game starts: its input has not opened yet.
  void GameStarted() { opened_.store(false); }
  // Game thread: the input has just opened for a new answer.
  void InputOpened();
  // Window thread: the moment of the answer that a key comes in, in the phase given.
  KeyMoment Moment(Phase phase) const;

 private:
  const GaClock& clock_;
  const EditPort& expression_;
  const EditPort& reported_;
  std::atomic<bool> opened_{false};
  std::atomic<uint32_t> openedAtMs_{0};
};

}  // namespace Game
