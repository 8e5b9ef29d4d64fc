// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's two ports without a window: the list is dropped, and the
// status label notes when the search started and ended. A watcher, if there is one,
// hears of the generations and of each better best while the search runs.

#include <chrono>
#include <string>
#include <vector>

#include "game/CpuPlayer.h"
#include "game/Ports.h"
#include "game/SteadyClock.h"

namespace Cli {

// Called on the engine's threads, one notification at a time.
class SearchWatcher {
 public:
  virtual void OnGenerations(int64_t generations) = 0;
  // The expression of the best member of a block the player shows.
  virtual void OnBest(const std::string& expression) = 0;

 protected:
  ~SearchWatcher() = default;
};

class DiscardingList : public Game::ListPort {
 public:
  explicit DiscardingList(SearchWatcher* watcher = nullptr) : watcher_(watcher) {}
  void DeleteAllRows() override {}
  void InsertBlockAtTop(const Game::ListBlock& block) override {
    if (watcher_ && !block.members.empty()) watcher_->OnBest(block.members.front().chromosome);
  }

 private:
  SearchWatcher* watcher_;
};

class TimingLabel : public Game::LabelPort {
 public:
  using Clock = std::chrono::steady_clock;

  explicit TimingLabel(SearchWatcher* watcher = nullptr) : watcher_(watcher) {}
  void Show(const Game::Message& message) override {
    if (message.kind == Game::MessageKind::CpuSolving) started_ = Clock::now();
    if (message.kind == Game::MessageKind::CpuReady) ended_ = Clock::now();
    if (watcher_ && message.kind == Game::MessageKind::CpuGenerations) watcher_->OnGenerations(message.number);
  }
  // Valid once the search has ended (the player's Solve has returned).
  Clock::time_point Started() const { return started_; }
  Clock::time_point Ended() const { return ended_; }

 private:
  SearchWatcher* watcher_;
  // Written by the engine's threads, read after Solve has joined them.
  Clock::time_point started_{};
  Clock::time_point ended_{};
};

// The computer player on these ports and the real clock, as the commands run it.
struct HeadlessPlayer {
  explicit HeadlessPlayer(const Game::CpuPlayerSettings& settings, SearchWatcher* watcher = nullptr)
      : status(watcher), solutions(watcher), player(status, solutions, clock, settings) {}

  TimingLabel status;
  DiscardingList solutions;
  Game::SteadyClock clock;
  Game::CpuPlayer player;
};

}  // namespace Cli
