// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice as the window shows it, from the session's value drawn last, and the
// practice results, answered from a script (beyond it: No, which leaves practice).

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <vector>

#include "game/PracticePort.h"
#include "support/FakeSessionView.h"

namespace TestSupport {

struct PracticeShown {
  bool chosen = false;
  bool practising = false;
  bool hintsOffered = false;
  Game::PracticeHint hint;
  bool operator==(const PracticeShown&) const = default;
};

class FakePracticeView : public Game::PracticePort {
 public:
  explicit FakePracticeView(const FakeSessionView& session) : session_(session) {}
  void ScriptAnswers(std::initializer_list<Game::ResultsAnswer> answers) {
    std::lock_guard<std::mutex> lock(lock_);
    script_.assign(answers);
  }

  Game::ResultsAnswer ShowPracticeResults(const Game::PracticeVerdict& verdict) override {
    std::lock_guard<std::mutex> lock(lock_);
    results_.push_back(verdict);
    if (script_.empty()) return Game::ResultsAnswer::No;
    const Game::ResultsAnswer answer = script_.front();
    script_.pop_front();
    return answer;
  }

  PracticeShown Shown() const {
    const Game::SessionState state = session_.Shown();
    return {state.next.practice, state.game.Practice(), state.HintsOffered(), state.hint};
  }
  std::vector<Game::PracticeVerdict> Results() const {
    std::lock_guard<std::mutex> lock(lock_);
    return results_;
  }

 private:
  const FakeSessionView& session_;
  mutable std::mutex lock_;
  std::deque<Game::ResultsAnswer> script_;
  std::vector<Game::PracticeVerdict> results_;
};

}  // namespace TestSupport
