#include "support/ScriptedSolver.h"

#include "support/RealTimeLimit.h"

namespace TestSupport {

void ScriptedSolver::Script(std::initializer_list<SearchScript> searches) {
  std::lock_guard<std::mutex> lock(lock_);
  script_.insert(script_.end(), searches.begin(), searches.end());
}

void ScriptedSolver::Solve(const Game::DrawnNumbers& numbers, Game::StrengthLevel level) {
  SearchScript search;
  std::size_t index;
  uint32_t startMs = clock_.NowMs();
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (active_ > 0) ++overlaps_;
    ++active_;
    if (!script_.empty()) {
      search = script_.front();
      script_.pop_front();
    }
    index = searches_.size();
    searches_.push_back({numbers, startMs, std::nullopt, false, level});
  }
  changed_.notify_all();

  uint32_t deadline = TestClock::kForever;
  if (search.finishAfterMs) {
    uint64_t finish = uint64_t(startMs) + *search.finishAfterMs;
    deadline = finish >= TestClock::kForever ? TestClock::kForever - 1 : uint32_t(finish);
  }
  uint32_t endMs = startMs;
  const bool reached = clock_.SleepUntil(deadline, &stop_, &endMs);

  {
    std::lock_guard<std::mutex> lock(lock_);
    best_ = search.outcome;
    searches_[index].endMs = endMs;
    searches_[index].stopped = !reached;
    --active_;
  }
  changed_.notify_all();
}

void ScriptedSolver::StopSolving() {
  stop_.store(true);
  ++stopRequests_;
  clock_.WakeAll();
}

void ScriptedSolver::ClearStopRequest() { stop_.store(false); }

Game::SolveOutcome ScriptedSolver::Best() const {
  std::lock_guard<std::mutex> lock(lock_);
  return best_;
}

std::vector<SearchRecord> ScriptedSolver::Searches() const {
  std::lock_guard<std::mutex> lock(lock_);
  return searches_;
}

bool ScriptedSolver::Searching() const {
  std::lock_guard<std::mutex> lock(lock_);
  return active_ > 0;
}

std::size_t ScriptedSolver::Overlaps() const {
  std::lock_guard<std::mutex> lock(lock_);
  return overlaps_;
}

void ScriptedSolver::WaitForSearches(std::size_t n) const {
  std::unique_lock<std::mutex> lock(lock_);
  if (!changed_.wait_for(lock, kRealTimeLimit, [&] { return searches_.size() >= n; })) {
    FailHard("ScriptedSolver: waited for " + std::to_string(n) + " searches");
  }
}

}  // namespace TestSupport
