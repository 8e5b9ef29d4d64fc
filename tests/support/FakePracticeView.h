// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's practice item, hint buttons and practice results as a recorder: on each
// change it asks the driver, on the window thread as the real window does, what to
// show; the results are answered from a script (beyond it: No, which leaves practice).

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <vector>

#include "game/GameDriver.h"
#include "game/PracticePort.h"
#include "support/FakeWindowThread.h"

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
  explicit FakePracticeView(FakeWindowThread& window) : window_(window) {}
  // The driver to ask; set before its first game.
  void Watch(const Game::GameDriver& driver) { driver_ = &driver; }
  void ScriptAnswers(std::initializer_list<Game::ResultsAnswer> answers) {
    std::lock_guard<std::mutex> lock(lock_);
    script_.assign(answers);
  }

  void PracticeChanged() override {
    window_.Call([this] {
      std::lock_guard<std::mutex> lock(lock_);
      shown_ = {driver_->PracticeChosen(), driver_->Practising(), driver_->HintsOffered(), driver_->Hint()};
    });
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
    std::lock_guard<std::mutex> lock(lock_);
    return shown_;
  }
  std::vector<Game::PracticeVerdict> Results() const {
    std::lock_guard<std::mutex> lock(lock_);
    return results_;
  }

 private:
  FakeWindowThread& window_;
  const Game::GameDriver* driver_ = nullptr;
  mutable std::mutex lock_;
  PracticeShown shown_;
  std::deque<Game::ResultsAnswer> script_;
  std::vector<Game::PracticeVerdict> results_;
};

}  // namespace TestSupport
