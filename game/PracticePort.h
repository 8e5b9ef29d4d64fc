// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window shows of practice beside the session's state: the practice results.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/Ports.h"
#include "game/PracticeVerdict.h"
#include "game/SolutionSteps.h"

namespace Game {

// The best answer as far as the player has asked for it.
struct PracticeHint {
  bool ready = false;               // the draw is complete and its best answer known
  std::vector<SolutionStep> shown;  // the steps shown so far, first to last
  std::size_t total = 0;            // the answer's steps (none for a lone number)
  bool complete = false;            // the whole answer is shown (asked for at least once)
  int32_t bestValue = 0;
  int32_t target = 0;

  bool operator==(const PracticeHint&) const = default;
};

class PracticePort {
 public:
  virtual ~PracticePort() = default;
  // Window thread: shows the verdict of a practice draw modally. Yes: another practice
  // draw; No: practice is left.
  virtual ResultsAnswer ShowPracticeResults(const PracticeVerdict& verdict) = 0;
};

}  // namespace Game
