// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one fake computer player of the tests: its searches follow a script.
//
// Each Solve() takes the next SearchScript: the search "runs" until finishAfterMs of
// virtual time on the TestClock have passed since it started (0: it returns at once),
// or until it is stopped (finishAfterMs empty); then it stores its outcome as the
// best result and returns, or throws if the script says so. A Solve beyond the script
// follows the script set by Otherwise() (by default: runs until stopped and stores a
// zero outcome). The stop request is sticky, as Game::Solver requires: a search that
// starts after it ends at once. So is a pause: the time from PauseSolving() to
// ResumeSolving() does not count towards finishAfterMs, as it does not count towards
// the real search's limit, and a stop ends a paused search at once.
//
// Without a TestClock (the window's tests, on the real clock), a search either
// returns at once or runs until stopped. Every search is recorded (numbers, level,
// start and end times, whether it was stopped), and overlapping searches are counted
// as a fault. A copy shares the original's script and records: hand the game a copy
// and keep the original to look at, even after the game's copy is gone.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "game/DrawnNumbers.h"
#include "game/Solver.h"
#include "support/TestClock.h"

namespace TestSupport {

struct SearchScript {
  // Virtual milliseconds from the search's start until it returns by itself (0: at
  // once); nullopt: only a stop request ends it.
  std::optional<uint32_t> finishAfterMs;
  Game::SolveOutcome outcome;  // stored when the search ends, stopped or not
  bool hitsTarget = false;     // the stored value is the drawn target (with outcome's expression)
  bool throws = false;         // the search then throws std::runtime_error (the outcome stays the best)
};

struct SearchRecord {
  Game::DrawnNumbers numbers{};
  uint32_t startMs = 0;
  std::optional<uint32_t> endMs;  // empty while running
  bool stopped = false;           // ended by a stop request
  Game::StrengthLevel level = Game::StrengthLevel::Standard;  // the search's
  std::optional<int64_t> bestPossibleDistance;                // as given to the search
};

class ScriptedSolver : public Game::Solver {
 public:
  // On the real clock: searches return at once or run until stopped.
  ScriptedSolver();
  explicit ScriptedSolver(TestClock& clock);

  void Script(std::initializer_list<SearchScript> searches);
  // What every search beyond the script does.
  void Otherwise(const SearchScript& search);

  // Game::Solver
  void Solve(const Game::DrawnNumbers& numbers, Game::StrengthLevel level,
             std::optional<int64_t> bestPossibleDistance) override;
  void StopSolving() override;
  void ClearStopRequest() override;
  void PauseSolving() override;
  void ResumeSolving() override;
  Game::SolveOutcome Best() const override;

  std::vector<SearchRecord> Searches() const;
  std::size_t StopRequests() const { return state_->stopRequests.load(); }
  bool StopRequested() const { return state_->stop.load(); }
  bool Paused() const { return state_->paused.load(); }
  std::size_t PauseRequests() const { return state_->pauseRequests.load(); }
  bool Searching() const;
  // Solve calls that began while another was running (must stay 0).
  std::size_t Overlaps() const;
  // Real-time wait until n searches have started (FailHard on timeout).
  void WaitForSearches(std::size_t n) const;

 private:
  uint32_t Now() const { return clock_ ? clock_->NowMs() : 0; }
  // Runs the search; returns whether it ended by itself, and its end time.
  bool Run(const SearchScript& search, uint32_t startMs, uint32_t& endMs);
  // A stop or pause request: sets its flag and wakes the search from its sleep.
  void Request(std::atomic<bool>& flag, std::atomic<std::size_t>& requests);

  struct State {
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> stopRequests{0};
    std::atomic<bool> paused{false};
    std::atomic<std::size_t> pauseRequests{0};
    std::atomic<bool> wake{false};  // stopped or paused: ends the search's sleep
    std::mutex lock;
    std::condition_variable changed;
    std::deque<SearchScript> script;
    SearchScript otherwise;
    std::vector<SearchRecord> searches;
    Game::SolveOutcome best;
    std::size_t active = 0;
    std::size_t overlaps = 0;
  };

  TestClock* clock_ = nullptr;
  std::shared_ptr<State> state_;
};

}  // namespace TestSupport
