#include "game/GameResult.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace Game {

int32_t Distance(int32_t a, int32_t b) {
  int64_t d = std::llabs(int64_t(a) - int64_t(b));
  return d > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(d);
}

bool PlayerWins(const GameResult& result) {
  if (!result.valid) return false;
  if (result.reported != result.value) return false;
  const int32_t userMiss = Distance(result.value, result.target);
  const int32_t cpuMiss = Distance(result.cpuValue, result.target);
  if (cpuMiss < userMiss) return false;
  if (cpuMiss == userMiss && !result.playerDrew) return false;
  return true;
}

ResultsItems Judge(const GameResult& result) {
  const int32_t userMiss = Distance(result.value, result.target);
  const int32_t cpuMiss = Distance(result.cpuValue, result.target);

  ResultsItems items;
  items.target = result.target;
  items.reported = result.reported;
  items.evaluated = result.valid ? std::to_string(result.value) : "Error!";
  items.cpuExpression = result.cpuText;
  items.cpuResult = result.cpuValue;
  if (!result.valid) {
    items.playerMiss = "Error!";
  } else if (result.reported == result.value) {
    items.playerMiss = std::to_string(userMiss);
  } else {
    items.playerMiss = "Mismatch!";
  }
  items.cpuMiss = cpuMiss;
  items.winner = PlayerWins(result) ? "YOU" : "CPU";
  return items;
}

}  // namespace Game
