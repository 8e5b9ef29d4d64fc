// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PracticeSession.h"

#include <algorithm>

namespace Game {

// Keeps a practice draw's worked steps in steps_ and publishes only the part asked for through the
// session's hint. Reset empties both, Prepare fills steps_ and announces how many there are, and
// ShowSteps then copies a growing prefix into the hint.
void PracticeSession::Reset() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    steps_.clear();
  }
  left_ = false;
  session_.Change([](SessionState& s) { s.hint = PracticeHint{}; });
}

void PracticeSession::Prepare(const std::string& best, int32_t bestValue, int32_t target) {
  std::size_t total = 0;
  {
    std::lock_guard<std::mutex> lock(lock_);
    steps_ = SolutionSteps(best).value_or(std::vector<SolutionStep>{});
    total = steps_.size();
  }
  session_.Change([&](SessionState& s) {
    s.hint = PracticeHint{};
    s.hint.ready = true;
    s.hint.total = total;
    s.hint.bestValue = bestValue;
    s.hint.target = target;
  });
}

void PracticeSession::ShowSteps(std::size_t count) {
  std::lock_guard<std::mutex> lock(lock_);
  session_.Change([&](SessionState& s) {
    if (!s.HintsOffered()) return;
    // Capped at the steps left: with 3 steps, 2 shown and a count of 5, this is 2 + min(5, 1) = 3,
    // and the hint is complete.
    const std::size_t shown = s.hint.shown.size() + std::min(count, steps_.size() - s.hint.shown.size());
    s.hint.shown.assign(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(shown));
    s.hint.complete = shown == steps_.size();
  });
}

bool PracticeSession::Leave() {
  if (left_) return false;
  left_ = true;
  return true;
}

}  // namespace Game
