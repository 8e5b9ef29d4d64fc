// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Verdict.h"

namespace Game {

PlayerMiss MissOf(const GameResult& result) {
  if (!result.valid) return {PlayerMiss::Kind::Error, 0};
  // Checked second: the value of an expression that did not evaluate is not compared.
  if (result.reported != result.value) return {PlayerMiss::Kind::Mismatch, 0};
  return {PlayerMiss::Kind::Distance, Distance(result.value, result.target)};
}

Verdict Judge(const GameResult& result) {
  const int32_t userMiss = Distance(result.value, result.target);
  const int32_t cpuMiss = Distance(result.cpuValue, result.target);

  Verdict verdict;
  verdict.game = result;
  verdict.cpuMiss = cpuMiss;
  // Must be set, along with cpuMiss, before AnswerCounts() and EquallyNear() are asked below,
  // which read these fields.
  verdict.playerMiss = MissOf(result);

  if (!verdict.AnswerCounts()) {
    verdict.winner = Winner::Cpu;
    verdict.points.cpu = PointsForDistance(cpuMiss);
    // A mismatch gets no explanation, since its expression is valid.
    if (!result.valid && result.problem != Parsing::InputProblem::None) {
      verdict.explanation = InputMessage({false, 0, result.problem, result.problemDetail});
    }
    return verdict;
  }
  const bool playerNearer = userMiss < cpuMiss;
  // With target 100 and answers 98 and 102 both miss by 2, so playerDrew alone picks the winner,
  // while both <= tests below hold and each side gets 7 points.
  verdict.winner = playerNearer || (verdict.EquallyNear() && result.playerDrew) ? Winner::Player : Winner::Cpu;
  if (verdict.EquallyNear()) {
    verdict.explanation = Message{result.playerDrew ? MessageKind::TieNamesPlayer : MessageKind::TieNamesCpu, 0};
  }
  if (userMiss <= cpuMiss) verdict.points.player = PointsForDistance(userMiss);
  if (cpuMiss <= userMiss) verdict.points.cpu = PointsForDistance(cpuMiss);
  return verdict;
}

}  // namespace Game
