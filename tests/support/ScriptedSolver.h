#pragma once
// A computer player whose searches follow a script, on a TestClock.
//
// Each Solve() takes the next SearchScript: the search "runs" (sleeps on the clock)
// until finishAfterMs of virtual time have passed since it started, or until it is
// stopped; then it stores its outcome as the best result and returns. The stop
// request is sticky, as Game::Solver requires: a search that starts after it ends at
// once. A Solve beyond the script runs until stopped and stores a zero outcome.
// Every search is recorded (numbers, start and end times, whether it was stopped),
// and overlapping searches are counted as a fault.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <vector>

#include "game/DrawnNumbers.h"
#include "game/Solver.h"
#include "support/TestClock.h"

namespace TestSupport {

struct SearchScript {
  // Virtual milliseconds from the search's start until it returns by itself;
  // nullopt: only a stop request ends it.
  std::optional<uint32_t> finishAfterMs;
  Game::SolveOutcome outcome;  // stored when the search ends, stopped or not
};

struct SearchRecord {
  Game::DrawnNumbers numbers{};
  uint32_t startMs = 0;
  std::optional<uint32_t> endMs;  // empty while running
  bool stopped = false;           // ended by a stop request
  Game::StrengthLevel level = Game::StrengthLevel::Standard;  // the search's
};

class ScriptedSolver : public Game::Solver {
 public:
  explicit ScriptedSolver(TestClock& clock) : clock_(clock) {}

  void Script(std::initializer_list<SearchScript> searches);

  // Game::Solver
  void Solve(const Game::DrawnNumbers& numbers, Game::StrengthLevel level) override;
  void StopSolving() override;
  void ClearStopRequest() override;
  Game::SolveOutcome Best() const override;

  std::vector<SearchRecord> Searches() const;
  std::size_t StopRequests() const { return stopRequests_.load(); }
  bool StopRequested() const { return stop_.load(); }
  bool Searching() const;
  // Solve calls that began while another was running (must stay 0).
  std::size_t Overlaps() const;
  // Real-time wait until n searches have started (FailHard on timeout).
  void WaitForSearches(std::size_t n) const;

 private:
  TestClock& clock_;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> stopRequests_{0};
  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  std::deque<SearchScript> script_;
  std::vector<SearchRecord> searches_;
  Game::SolveOutcome best_;
  std::size_t active_ = 0;
  std::size_t overlaps_ = 0;
};

}  // namespace TestSupport
