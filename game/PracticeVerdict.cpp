// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PracticeVerdict.h"

#include "game/Verdict.h"

namespace Game {

PracticeVerdict JudgePractice(const GameResult& result) {
  PracticeVerdict verdict;
  verdict.game = result;
  verdict.bestDistance = Distance(result.bestValue, result.target);
  verdict.bestSteps = SolutionSteps(result.bestText).value_or(std::vector<SolutionStep>{});
  if (result.valid) verdict.distance = Distance(result.value, result.target);

  // The answer counts as in a game; an empty one is no answer, whatever was reported.
  const PlayerMiss miss = MissOf(result);
  if (miss.kind == PlayerMiss::Kind::Error) {
    verdict.outcome = PracticeOutcome::Error;
    if (result.problem != Parsing::InputProblem::None) {
      verdict.errorReason = InputMessage({false, 0, result.problem, result.problemDetail});
    }
  } else if (!result.Answered()) {
    verdict.outcome = PracticeOutcome::NoAnswer;
  } else if (miss.kind == PlayerMiss::Kind::Mismatch) {
    verdict.outcome = PracticeOutcome::Mismatch;
  } else {
    // The exhaustive search cannot be beaten; a nearer answer would mean the best
    // given was not the best, and still counts as Best.
    verdict.outcome = miss.distance <= verdict.bestDistance ? PracticeOutcome::Best : PracticeOutcome::Short;
  }
  return verdict;
}

}  // namespace Game
