// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The countdown's bar, which also tells the player what the game waits for once they
// have pressed Done and the computer still searches: "Waiting for the computer… N s"
// on the game's status line, N the seconds left, each step of the countdown.
//
// The flags are the game's; any thread may call. Without a status line it only
// passes the bar's calls on.

#include <atomic>
#include <cstdint>

#include "game/Ports.h"

namespace Game {

class WaitingBar final : public ProgressBarPort {
 public:
  WaitingBar(ProgressBarPort& bar, LabelPort* status, const std::atomic<bool>& playerDone,
             const std::atomic<bool>& cpuFinished)
      : bar_(bar), status_(status), playerDone_(playerDone), cpuFinished_(cpuFinished) {}

  void SetRange(int minimum, int maximum) override { bar_.SetRange(minimum, maximum); }
  void SetPosition(int position) override;
  void ShowNoLimit() override { bar_.ShowNoLimit(); }

  // The wait begins (Done, with the search still running) with this much time left.
  void ShowWait(int32_t secondsLeft);
  // The wait is over: the search has returned, or the game has ended.
  void EndWait();

 private:
  bool Waiting() const { return playerDone_.load() && !cpuFinished_.load(); }

  ProgressBarPort& bar_;
  LabelPort* status_;
  const std::atomic<bool>& playerDone_;
  const std::atomic<bool>& cpuFinished_;
};

}  // namespace Game
