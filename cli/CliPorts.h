// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's two ports without a window: the list is dropped, and the
// status label notes when the search started and ended.

#include <chrono>
#include <string>
#include <vector>

#include "game/CpuPlayer.h"
#include "game/Ports.h"
#include "game/SteadyClock.h"

namespace Cli {

class DiscardingList : public Game::ListPort {
 public:
  void DeleteAllRows() override {}
  void InsertBlockAtTop(const Game::ListBlock&) override {}
};

class TimingLabel : public Game::LabelPort {
 public:
  using Clock = std::chrono::steady_clock;

  void Show(const Game::Message& message) override {
    if (message.kind == Game::MessageKind::CpuSolving) started_ = Clock::now();
    if (message.kind == Game::MessageKind::CpuReady) ended_ = Clock::now();
  }
  // Valid once the search has ended (the player's Solve has returned).
  Clock::time_point Started() const { return started_; }
  Clock::time_point Ended() const { return ended_; }

 private:
  // Written by the engine's threads, read after Solve has joined them.
  Clock::time_point started_{};
  Clock::time_point ended_{};
};

// The computer player on these ports and the real clock, as the commands run it.
struct HeadlessPlayer {
  explicit HeadlessPlayer(const Game::CpuPlayerSettings& settings) : player(status, solutions, clock, settings) {}

  TimingLabel status;
  DiscardingList solutions;
  Game::SteadyClock clock;
  Game::CpuPlayer player;
};

}  // namespace Cli
