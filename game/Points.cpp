#include "game/Points.h"

namespace Game {

int32_t PointsForDistance(int32_t distance) {
  if (distance == 0) return 10;
  if (distance >= 1 && distance <= 5) return 7;
  if (distance >= 6 && distance <= 10) return 5;
  return 0;
}

bool PlayerAnswerCounts(const GameResult& result) { return result.valid && result.reported == result.value; }

GamePoints ScoreGame(const GameResult& result) {
  const int32_t cpuMiss = Distance(result.cpuValue, result.target);
  GamePoints points;
  if (!PlayerAnswerCounts(result)) {
    points.cpu = PointsForDistance(cpuMiss);
    return points;
  }
  const int32_t playerMiss = Distance(result.value, result.target);
  if (playerMiss <= cpuMiss) points.player = PointsForDistance(playerMiss);
  if (cpuMiss <= playerMiss) points.cpu = PointsForDistance(cpuMiss);
  return points;
}

}  // namespace Game
