// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The countdown's bar, which also carries the seconds left into the session's state
// while the game waits for the computer after Done (SessionState::waitLeft), each step
// of the countdown, so that the window's waiting line follows them.
//
// Any thread may call. A step outside a wait changes nothing in the session.

#include <atomic>
#include <cstdint>

#include "game/Ports.h"
#include "game/Session.h"

namespace Game {

class WaitingBar final : public ProgressBarPort {
 public:
  WaitingBar(ProgressBarPort& bar, Session& session, const std::atomic<bool>& playerDone,
             const std::atomic<bool>& cpuFinished)
      : bar_(bar), session_(session), playerDone_(playerDone), cpuFinished_(cpuFinished) {}

  void SetRange(int minimum, int maximum) override { bar_.SetRange(minimum, maximum); }
  void SetPosition(int position) override;
  void ShowNoLimit() override { bar_.ShowNoLimit(); }

  // The wait begins (Done, with the search still running) with this much time left:
  // applied to the state by the change that commits the answer.
  void BeginWait(SessionState& state, int32_t secondsLeft) const;
  // The wait is over: the search has returned, or the game has ended.
  void EndWait();

 private:
  bool Waiting() const { return playerDone_.load() && !cpuFinished_.load(); }

  ProgressBarPort& bar_;
  Session& session_;
  const std::atomic<bool>& playerDone_;
  const std::atomic<bool>& cpuFinished_;
};

}  // namespace Game
