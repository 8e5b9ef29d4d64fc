// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedSolver.h"

#include <stdexcept>

#include "support/RealTimeLimit.h"

namespace TestSupport {

// Plays a computer player whose searches last as long, and find what, a script says. Solve takes
// an entry and opens a record under the lock, lets Run wait the search out with the lock released,
// then stores the outcome and completes the record. Stop and pause requests raise their flag
// together with wake, which ends the clock's sleep, and Run then checks the flags to learn why it
// woke. Script, flags and records sit in one shared State, so copies act as one solver.
ScriptedSolver::ScriptedSolver() : state_(std::make_shared<State>()) {}

ScriptedSolver::ScriptedSolver(TestClock& clock) : clock_(&clock), state_(std::make_shared<State>()) {}

// Appends, so entries not yet played stay ahead of the new ones.
void ScriptedSolver::Script(std::initializer_list<SearchScript> searches) {
  std::lock_guard<std::mutex> lock(state_->lock);
  state_->script.insert(state_->script.end(), searches.begin(), searches.end());
}

void ScriptedSolver::Otherwise(const SearchScript& search) {
  std::lock_guard<std::mutex> lock(state_->lock);
  state_->otherwise = search;
}

bool ScriptedSolver::Run(const SearchScript& search, uint32_t startMs, uint32_t& endMs) {
  endMs = startMs;
  // An empty finishAfterMs does not equal 0, so an unlimited search goes on from here. A pending
  // stop marks even an instant search as stopped.
  if (search.finishAfterMs == 0u) return !state_->stop.load();
  if (!clock_) {
    if (search.finishAfterMs) FailHard("ScriptedSolver: a timed search needs a TestClock");
    // Until stopped: StopSolving() wakes us.
    std::unique_lock<std::mutex> lock(state_->lock);
    state_->changed.wait(lock, [&] { return state_->stop.load(); });
    return false;
  }
  uint32_t deadline = TestClock::kForever;
  if (search.finishAfterMs) {
    const uint64_t finish = uint64_t(startMs) + *search.finishAfterMs;
    // The 64-bit sum cannot wrap, and the cap one below kForever keeps a very late finish distinct
    // from no finish at all.
    deadline = finish >= TestClock::kForever ? TestClock::kForever - 1 : uint32_t(finish);
  }
  for (;;) {
    if (clock_->SleepUntil(deadline, &state_->wake, &endMs)) return true;
    if (state_->stop.load()) return false;
    // Paused at endMs: the deadline moves on by the time until the resume.
    const uint32_t pausedAt = endMs;
    {
      std::unique_lock<std::mutex> lock(state_->lock);
      state_->changed.wait(lock, [&] { return state_->stop.load() || !state_->paused.load(); });
    }
    // endMs still holds the time the pause began, and that becomes the recorded end.
    if (state_->stop.load()) return false;
    if (deadline != TestClock::kForever) {
      // With a deadline of 6000, a pause at 3000 and a resume at 4500, the deadline becomes 7500,
      // so 3000 ms are still left to run.
      const uint64_t moved = uint64_t(deadline) + (clock_->NowMs() - pausedAt);
      deadline = moved >= TestClock::kForever ? TestClock::kForever - 1 : uint32_t(moved);
    }
  }
}

void ScriptedSolver::Solve(const Game::DrawnNumbers& numbers, Game::StrengthLevel level,
                           std::optional<int64_t> bestPossibleDistance) {
  SearchScript search;
  std::size_t index;
  const uint32_t startMs = Now();
  {
    std::lock_guard<std::mutex> lock(state_->lock);
    if (state_->active > 0) ++state_->overlaps;
    ++state_->active;
    if (!state_->script.empty()) {
      search = state_->script.front();
      state_->script.pop_front();
    } else {
      search = state_->otherwise;
    }
    // An index stays good if an overlapping Solve grows the vector, where a reference might not.
    index = state_->searches.size();
    state_->searches.push_back({numbers, startMs, std::nullopt, false, level, bestPossibleDistance});
  }
  state_->changed.notify_all();

  uint32_t endMs = startMs;
  const bool reached = Run(search, startMs, endMs);

  {
    std::lock_guard<std::mutex> lock(state_->lock);
    state_->best = search.outcome;
    if (search.hitsTarget) state_->best.value = numbers[Game::kTargetIndex];
    state_->searches[index].endMs = endMs;
    state_->searches[index].stopped = !reached;
    --state_->active;
  }
  state_->changed.notify_all();
  // Thrown last, so the record is complete and active is back down before the caller sees the
  // exception.
  if (search.throws) throw std::runtime_error("the engine could not start");
}

void ScriptedSolver::Request(std::atomic<bool>& flag, std::atomic<std::size_t>& requests) {
  {
    // Under the lock, so that a search waiting on the real clock cannot miss it.
    std::lock_guard<std::mutex> lock(state_->lock);
    flag.store(true);
    state_->wake.store(true);
  }
  ++requests;
  state_->changed.notify_all();
  if (clock_) clock_->WakeAll();
}

void ScriptedSolver::StopSolving() { Request(state_->stop, state_->stopRequests); }

void ScriptedSolver::ClearStopRequest() {
  std::lock_guard<std::mutex> lock(state_->lock);
  state_->stop.store(false);
  // wake has to equal stop or paused. Clearing it outright during a pause would let the next
  // search sleep on as if it were not paused.
  state_->wake.store(state_->paused.load());
}

void ScriptedSolver::PauseSolving() { Request(state_->paused, state_->pauseRequests); }

void ScriptedSolver::ResumeSolving() {
  {
    std::lock_guard<std::mutex> lock(state_->lock);
    state_->paused.store(false);
    // A stop still pending keeps wake set, so the resumed search ends instead of sleeping again.
    state_->wake.store(state_->stop.load());
  }
  state_->changed.notify_all();
}

Game::SolveOutcome ScriptedSolver::Best() const {
  std::lock_guard<std::mutex> lock(state_->lock);
  return state_->best;
}

std::vector<SearchRecord> ScriptedSolver::Searches() const {
  std::lock_guard<std::mutex> lock(state_->lock);
  return state_->searches;
}

bool ScriptedSolver::Searching() const {
  std::lock_guard<std::mutex> lock(state_->lock);
  return state_->active > 0;
}

std::size_t ScriptedSolver::Overlaps() const {
  std::lock_guard<std::mutex> lock(state_->lock);
  return state_->overlaps;
}

void ScriptedSolver::WaitForSearches(std::size_t n) const {
  std::unique_lock<std::mutex> lock(state_->lock);
  // Records are added as a search starts, so this does not wait for any of them to finish.
  if (!state_->changed.wait_for(lock, kRealTimeLimit, [&] { return state_->searches.size() >= n; })) {
    FailHard("ScriptedSolver: waited for " + std::to_string(n) + " searches");
  }
}

}  // namespace TestSupport
