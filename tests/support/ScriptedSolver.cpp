#include "support/ScriptedSolver.h"

#include <stdexcept>

#include "support/RealTimeLimit.h"

namespace TestSupport {

void ScriptedSolver::Script(std::initializer_list<SearchScript> searches) {
  std::lock_guard<std::mutex> lock(lock_);
  script_.insert(script_.end(), searches.begin(), searches.end());
}

void ScriptedSolver::Otherwise(const SearchScript& search) {
  std::lock_guard<std::mutex> lock(lock_);
  otherwise_ = search;
}

bool ScriptedSolver::Run(const SearchScript& search, uint32_t startMs, uint32_t& endMs) {
  endMs = startMs;
  if (search.finishAfterMs == 0u) return !stop_.load();
  if (!clock_) {
    if (search.finishAfterMs) FailHard("ScriptedSolver: a timed search needs a TestClock");
    // Until stopped: StopSolving() wakes us.
    std::unique_lock<std::mutex> lock(lock_);
    changed_.wait(lock, [&] { return stop_.load(); });
    return false;
  }
  uint32_t deadline = TestClock::kForever;
  if (search.finishAfterMs) {
    const uint64_t finish = uint64_t(startMs) + *search.finishAfterMs;
    deadline = finish >= TestClock::kForever ? TestClock::kForever - 1 : uint32_t(finish);
  }
  return clock_->SleepUntil(deadline, &stop_, &endMs);
}

void ScriptedSolver::Solve(const Game::DrawnNumbers& numbers, Game::StrengthLevel level) {
  SearchScript search;
  std::size_t index;
  const uint32_t startMs = Now();
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (active_ > 0) ++overlaps_;
    ++active_;
    if (!script_.empty()) {
      search = script_.front();
      script_.pop_front();
    } else {
      search = otherwise_;
    }
    index = searches_.size();
    searches_.push_back({numbers, startMs, std::nullopt, false, level});
  }
  changed_.notify_all();

  uint32_t endMs = startMs;
  const bool reached = Run(search, startMs, endMs);

  {
    std::lock_guard<std::mutex> lock(lock_);
    best_ = search.outcome;
    if (search.hitsTarget) best_.value = numbers[Game::kTargetIndex];
    searches_[index].endMs = endMs;
    searches_[index].stopped = !reached;
    --active_;
  }
  changed_.notify_all();
  if (search.throws) throw std::runtime_error("the engine could not start");
}

void ScriptedSolver::StopSolving() {
  {
    // Under the lock, so that a search waiting on the real clock cannot miss it.
    std::lock_guard<std::mutex> lock(lock_);
    stop_.store(true);
  }
  ++stopRequests_;
  changed_.notify_all();
  if (clock_) clock_->WakeAll();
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
