// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/DrawnNumbers.h"
#include "game/StrengthLevel.h"

namespace Game {

// The best expression of a search and its value.
struct SolveOutcome {
  int32_t value = 0;
  std::string expression;  // text form of the expression tree
};

// The computer player as the game driver sees it.
class Solver {
 public:
  virtual ~Solver() = default;
  // Runs one search for the drawn numbers at the strength level and returns when it
  // has ended (its own time limit, an exact hit, or a stop request). Given the distance
  // to the target of the best possible answer, the search also ends once its best is as
  // close: more search could not change its result. One search at a time.
  virtual void Solve(const DrawnNumbers& numbers, StrengthLevel level,
                     std::optional<int64_t> bestPossibleDistance) = 0;
  // Any thread, never waits: ends the running search after its current step. The
  // request is sticky: a search that starts after it ends at once, until
  // ClearStopRequest().
  virtual void StopSolving() = 0;
  virtual void ClearStopRequest() = 0;
  // Any thread, never waits: the running search stands still after its current step,
  // and its time limit counts only the time it runs, until ResumeSolving(). Sticky like
  // the stop request: a search that starts while paused starts paused. A stop request
  // ends a paused search at once.
  virtual void PauseSolving() = 0;
  virtual void ResumeSolving() = 0;
  // The result of the last search that ended (0 and empty before the first).
  virtual SolveOutcome Best() const = 0;
};

}  // namespace Game
