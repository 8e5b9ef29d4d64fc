// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PracticeVerdict.h"

namespace Game {

PracticeVerdict JudgePractice(const GameResult& result) {
  PracticeVerdict verdict;
  verdict.target = result.target;
  verdict.numbers = result.numbers;
  verdict.playerExpression = result.playerText;
  verdict.reported = result.reported;
  verdict.bestExpression = result.bestText;
  verdict.bestValue = result.bestValue;
  verdict.bestDistance = Distance(result.bestValue, result.target);
  verdict.bestSteps = SolutionSteps(result.bestText).value_or(std::vector<SolutionStep>{});
  if (result.valid) {
    verdict.evaluated = result.value;
    verdict.distance = Distance(result.value, result.target);
  }

  if (!result.valid) {
    verdict.outcome = PracticeOutcome::Error;
  } else if (result.playerText.empty()) {
    verdict.outcome = PracticeOutcome::NoAnswer;
  } else if (result.reported != result.value) {
    verdict.outcome = PracticeOutcome::Mismatch;
  } else {
    // The exhaustive search cannot be beaten; a nearer answer would mean the best
    // given was not the best, and still counts as Best.
    verdict.outcome = verdict.distance <= verdict.bestDistance ? PracticeOutcome::Best : PracticeOutcome::Short;
  }
  return verdict;
}

}  // namespace Game
