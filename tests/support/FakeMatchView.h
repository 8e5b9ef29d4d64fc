// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's view of the match as a recorder: each game it is told of, and how many
// results dialogs had been shown by then. Window thread only, as the port is.

#include <cstddef>
#include <vector>

#include "game/Ports.h"
#include "game/Scoreboard.h"
#include "support/FakeDialogHost.h"

namespace TestSupport {

class FakeMatchView : public Game::MatchViewPort {
 public:
  explicit FakeMatchView(const FakeDialogHost& host) : host_(host) {}

  void GameRecorded(const Game::RecordedGame& recorded) override {
    recorded_.push_back(recorded);
    resultsShownBefore_.push_back(host_.Results().size());
  }

  // Read on the window thread, or once the game threads have ended.
  const std::vector<Game::RecordedGame>& Recorded() const { return recorded_; }
  const std::vector<std::size_t>& ResultsShownBefore() const { return resultsShownBefore_; }

 private:
  const FakeDialogHost& host_;
  std::vector<Game::RecordedGame> recorded_;
  std::vector<std::size_t> resultsShownBefore_;
};

}  // namespace TestSupport
